#pragma once
// The line every picture puzzle logs once its picture is finished.
namespace game {

inline constexpr const char* kPictureFinishedLog = "Ch�c m?ng! B?n ?� ho�n th�nh b?c tranh!";

}  // namespace game

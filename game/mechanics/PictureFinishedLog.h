#pragma once
// The line a level logs once its picture is finished (a puzzle, the tiles, the rings, a fan, a
// torn picture, a room...).
namespace game {

inline constexpr const char* kPictureFinishedLog = "Ch�c m?ng! B?n ?� ho�n th�nh b?c tranh!";

}  // namespace game

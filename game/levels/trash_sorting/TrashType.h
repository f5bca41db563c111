#pragma once
// TrashType: the kinds of trash of the trash sorting level; a bin takes the pieces of its kind.
namespace game {

enum class TrashType { Paper = 0, Plastic = 1, Organic = 2 };

}  // namespace game

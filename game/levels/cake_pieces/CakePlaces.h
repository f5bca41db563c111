#pragma once
// Which of its listed places a cake piece lands on when let go: the nearest one (x-y distance; a
// later place must be strictly nearer to win), when it lies closer than the snap distance. A place
// already taken by another piece is gone (no position).
#include <cstddef>
#include <optional>
#include <vector>

#include "engine/core/Vector2.h"

namespace game {

std::optional<size_t> PlaceToTake(engine::Vector2 piece, const std::vector<std::optional<engine::Vector2>>& places,
                                  float snapDistance);

}  // namespace game

/*
 * Finds the nearest free place in one pass, and returns its index in the full list because taken
 * places are skipped, not removed.
 */
#include "game/levels/cake_pieces/CakePlaces.h"

namespace game {

std::optional<size_t> PlaceToTake(engine::Vector2 piece, const std::vector<std::optional<engine::Vector2>>& places,
                                  float snapDistance) {
  std::optional<size_t> nearest;
  float nearestDistance = 0.0f;
  for (size_t i = 0; i < places.size(); ++i) {
    if (!places[i]) continue;
    const float distance = engine::Vector2::Distance(piece, *places[i]);
    if (!nearest || distance < nearestDistance) {
      nearest = i;
      nearestDistance = distance;
    }
  }
  // The limit is strict: at a snap distance of 0.5, a piece exactly 0.5 away misses.
  if (nearest && nearestDistance < snapDistance) return nearest;
  return std::nullopt;
}

}  // namespace game

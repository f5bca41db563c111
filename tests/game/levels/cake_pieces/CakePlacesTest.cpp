// Which listed place a dropped cake piece takes: the nearest free one, closer than the snap
// distance; a place taken by another piece is gone.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/levels/cake_pieces/CakePlaces.h"

namespace game::testing {
namespace {

using engine::Vector2;

TEST(CakePlaces, TheNearestFreePlaceInReachIsTaken) {
  const std::optional<Vector2> gone;
  struct Case {
    const char* what;
    std::vector<std::optional<Vector2>> places;  // the piece is dropped at (0, 0)
    std::optional<size_t> taken;
  };
  const std::vector<Case> cases = {
      {"one place in reach", {Vector2(0.3f, 0.3f)}, 0},
      {"one place just out of reach (0.5 is not below 0.5)", {Vector2(0.3f, 0.4f)}, std::nullopt},
      {"no places listed", {}, std::nullopt},
      {"the nearer of two in reach, 0.4 and 0.3 away", {Vector2(0.4f, 0.0f), Vector2(0.0f, -0.3f)}, 1},
      {"the nearest is out of reach, so nothing", {Vector2(0.0f, 0.6f), Vector2(2.0f, 0.0f)}, std::nullopt},
      {"a tie goes to the first listed", {Vector2(0.2f, 0.0f), Vector2(-0.2f, 0.0f)}, 0},
      {"a place taken by another piece is passed over", {gone, Vector2(0.0f, 0.45f)}, 1},
      {"every place taken: the piece can no longer land", {gone, gone}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(PlaceToTake(Vector2(0.0f, 0.0f), c.places, 0.5f), c.taken) << c.what;
}

}  // namespace
}  // namespace game::testing

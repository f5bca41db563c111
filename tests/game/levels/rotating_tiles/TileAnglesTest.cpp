// The angle rules of the rotating tile pictures: where a quarter turn ends, and when a reading
// stands at one of a tile's accepted angles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Mathf.h"
#include "game/levels/rotating_tiles/TileAngles.h"

namespace game {
namespace {

using engine::Mathf;

TEST(TileAngles, EachQuarterTurnClockwiseReadsBackNinetyDegreesLess) {
  struct Case {
    float from;
    float reading;  // after the turn, as the transform reads it back
  };
  const std::vector<Case> cases = {{90, 0}, {180, 90}, {270, 180}, {0, 270}, {-0.003f, 269.997f}, {45, 315}};
  for (const Case& c : cases) {
    EXPECT_NEAR(Mathf::EulerReadback(QuarterTurnClockwise(c.from)), c.reading, 1e-3) << "from " << c.from;
  }
  // Four turns from 270 come back upright, so every start at a multiple of 90 can be solved.
  float reading = 270.0f;
  for (int turn = 0; turn < 3; ++turn) reading = Mathf::EulerReadback(QuarterTurnClockwise(reading));
  EXPECT_TRUE(IsAtAcceptedAngle(reading, {0.0f}));
}

TEST(TileAngles, AReadingIsRightWithinADegreeOfAnAcceptedAngleTakenModuloAFullTurn) {
  struct Case {
    std::string what;
    float reading;
    std::vector<float> accepted;
    bool right;
  };
  const std::vector<Case> cases = {
      {"upright", 0.0f, {0}, true},
      {"half a degree on", 0.5f, {0}, true},
      {"a hair short of a full turn reads as a tiny negative angle", -0.0057f, {0}, true},
      {"half a degree short of a full turn", 359.5f, {0}, false},
      {"a degree off", 1.0f, {0}, false},
      {"a quarter turn off", 90.0f, {0}, false},
      {"any of several", 180.0f, {0, 90, 180, 270}, true},
      {"none of several", 45.0f, {0, 90, 180, 270}, false},
      {"an empty list accepts nothing", 0.0f, {}, false},
      {"360 is accepted like 0", 0.2f, {360}, true},
      {"720 is accepted like 0", 0.0f, {720}, true},
      // Written negative, as an editor may: the same angle as 270, not an angle no reading reaches.
      {"-90 is accepted like 270", 270.0f, {-90}, true},
      {"-180 is accepted like 180", 180.3f, {-180}, true},
      {"-90 does not accept 90", 90.0f, {-90}, false},
      {"-360 is accepted like 0", -0.003f, {-360}, true},
      {"a tiny negative entry is upright", 0.0f, {-0.0001f}, true},
  };
  for (const Case& c : cases) EXPECT_EQ(IsAtAcceptedAngle(c.reading, c.accepted), c.right) << c.what;
}

}  // namespace
}  // namespace game

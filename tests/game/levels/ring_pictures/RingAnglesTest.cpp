// The angle rules of the ring pictures: where a released ring settles on the 30 degree grid,
// when it locks, and when a ring counts as upright for its picture.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Mathf.h"
#include "game/levels/ring_pictures/RingAngles.h"

namespace game {
namespace {

TEST(RingAngles, AReleasedRingSettlesOnTheNearestMultipleOfItsStepAndLocksWhenThatIsUpright) {
  struct Case {
    float reading;
    float target;
    bool locks;
  };
  const std::vector<Case> cases = {
      {14, 0, true},      {15, 0, true},        // half a step rounds to the even multiple
      {16, 30, false},    {45, 60, false},      // 1.5 rounds to 2
      {75, 60, false},    {165, 180, false},    {195, 180, false},
      {344, 330, false},  {346, 360, true},     {350, 360, true},  // a whole turn is upright
      {-0.0057f, 0, true}, {0, 0, true},         {359.99f, 360, true},
  };
  for (const Case& c : cases) {
    const float target = SnapTarget(c.reading, 30.0f);
    EXPECT_FLOAT_EQ(target, c.target) << c.reading;
    EXPECT_EQ(SnapsUpright(target), c.locks) << c.reading;
  }
  EXPECT_FLOAT_EQ(SnapTarget(50.0f, 45.0f), 45.0f) << "the step is the ring's own";
  EXPECT_TRUE(SnapsUpright(-360.0f));
  EXPECT_TRUE(SnapsUpright(720.05f));
  EXPECT_FALSE(SnapsUpright(0.2f));
}

TEST(RingAngles, ARingIsUprightForItsPictureWithinOneDegreeInclusive) {
  struct Case {
    float reading;
    bool upright;
  };
  const std::vector<Case> cases = {{0, true},   {1, true},      {-0.0057f, true}, {0.99f, true},
                                   {1.01f, false}, {359.5f, false}, {30, false},     {180, false}};
  for (const Case& c : cases) EXPECT_EQ(IsRingUpright(c.reading), c.upright) << c.reading;
}

}  // namespace
}  // namespace game

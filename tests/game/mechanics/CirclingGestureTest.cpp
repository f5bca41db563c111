// The angle a circling pointer sweeps around a centre: its sign, the wrap of angles at ±180°,
// a pointer on the centre, and a whole circle followed frame by frame.
#include "game/mechanics/CirclingGesture.h"

#include <cmath>

#include <gtest/gtest.h>

namespace game::testing {
namespace {

using engine::Vector2;

// Angles run counter-clockwise from the positive x axis: around (2, -1) with radius 1, 90 degrees
// gives (2, 0).
Vector2 OnCircle(const Vector2& centre, float radius, float degrees) {
  const float radians = degrees * engine::Mathf::Deg2Rad;
  return {centre.x + radius * std::cos(radians), centre.y + radius * std::sin(radians)};
}

// The sweep is signed, positive counter-clockwise, and takes the short way round. From 170 to -170
// the plain difference is -340, yet the expected sweep is 20. A position on the centre has no
// direction, so it must give 0 and not a jump.
TEST(CirclingGestureTest, SweptAngleBetweenTwoPointerPositions) {
  const Vector2 centre(2.0f, -1.0f);
  const struct {
    const char* name;
    Vector2 from, to;
    float swept;
  } cases[] = {
      {"a quarter counter-clockwise", OnCircle(centre, 1, 0), OnCircle(centre, 1, 90), 90.0f},
      {"a quarter clockwise", OnCircle(centre, 1, 90), OnCircle(centre, 1, 0), -90.0f},
      {"the radius does not matter", OnCircle(centre, 0.5f, 0), OnCircle(centre, 3, 90), 90.0f},
      {"crossing the wrap counter-clockwise", OnCircle(centre, 1, 170), OnCircle(centre, 1, -170), 20.0f},
      {"crossing the wrap clockwise", OnCircle(centre, 1, -170), OnCircle(centre, 1, 170), -20.0f},
      {"a small sweep is not lost", OnCircle(centre, 1, 30), OnCircle(centre, 1, 30.5f), 0.5f},
      {"moving along the radius sweeps nothing", OnCircle(centre, 1, 45), OnCircle(centre, 2, 45), 0.0f},
      {"starting on the centre", centre, OnCircle(centre, 1, 45), 0.0f},
      {"ending on the centre", OnCircle(centre, 1, 45), centre, 0.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(CirclingGesture::SweptAngle(centre, c.from, c.to), c.swept, 1e-3f);
  }
}

// After two turns the pointer is back where it began, so comparing start and end would give 0; the
// sum of the small sweeps is what yields 720. Counter-clockwise, the steps after 8 and 44 leave
// 180 degrees, where a missed wrap would add -350 in place of 10.
TEST(CirclingGestureTest, ACircleFollowedFrameByFrameAddsUpToWholeTurns) {
  const Vector2 centre(0.0f, 0.0f);
  for (const float direction : {1.0f, -1.0f}) {
    SCOPED_TRACE(direction > 0 ? "counter-clockwise" : "clockwise");
    CirclingGesture gesture;
    // Sets the position that the first sweep is measured from, so step 1 already counts its 10
    // degrees.
    gesture.Begin(OnCircle(centre, 2, 100));
    float turned = 0.0f;
    for (int step = 1; step <= 72; ++step) {  // two turns, 10° a frame, through the wrap twice
      turned += gesture.Sweep(centre, OnCircle(centre, 2, 100 + direction * 10.0f * step));
    }
    EXPECT_NEAR(turned, direction * 720.0f, 0.01f);
  }
}

}  // namespace
}  // namespace game::testing

/*
 * Plays the bins level with one finger, built from presses, glides and releases aimed at a ball's
 * current position. PutInItsBin finds the bin by the ball's tag and goes through TakeOffItsShelf,
 * which puts the way off the shelf in front of the caller's stops and hands the whole path to
 * Carry. Flick bypasses that pacing. SetUp has to run first, because BinFor searches the bins of
 * the level it finds.
 */
#include "tests/game/levels/ball_bins/BallBinsFixture.h"

#include <cmath>
#include <stdexcept>

#include "engine/scene/Objects.h"

namespace game::testing {

using namespace engine;

namespace {
constexpr float kUnitsPerFrame = 0.25f;  // an easy carrying pace: half of the most a ball follows
constexpr float kHighShelfLift = 5.7f;   // clears the upper shelves' balls and lips
constexpr float kLowShelfLift = 2.7f;    // clears the lower shelves' balls and lips, under the upper shelves
constexpr float kAboveTheBins = -5.0f;
constexpr float kHighShelfTop = 3.8f;
}  // namespace

void BallBinsTest::SetUp() {
  OpenLevel("Lv30", "Lv31");
  level = Lv32_GameManager::Instance();
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->bins.size(), 3u);
}

CheckBall& BallBinsTest::BinFor(const std::string& tag) const {
  for (const Ref<CheckBall>& bin : level->bins) {
    if (bin && bin->ballTypeTag == tag) return *bin;
  }
  throw std::runtime_error("no bin for " + tag);
}

std::vector<GameObject*> BallBinsTest::BallsTagged(const std::string& tag) const { return FindGameObjectsWithTag(tag); }

bool BallBinsTest::InsideTheWorld(const GameObject& ball) {
  const Vector3 at = Where(ball);
  return std::abs(at.x) < kWorldHalfWidth && at.y > kFloor && at.y < kCeiling;
}

void BallBinsTest::Carry(GameObject& ball, const std::vector<Vector3>& stops) {
  Press(Where(ball));
  Vector3 finger = Where(ball);
  for (const Vector3& stop : stops) {
    // The leg's length sets its frame count: 3 units at 0.25 a frame take 12 frames, and a stop
    // where the finger already is still gets one.
    Glide(stop, std::max(1, static_cast<int>(std::ceil((stop - finger).magnitude() / kUnitsPerFrame))));
    finger = stop;
  }
  test.StepFrames(10);
  Release();
}

void BallBinsTest::TakeOffItsShelf(GameObject& ball, const std::vector<Vector3>& then) {
  const Vector3 from = Where(ball);
  // A ball above y = 3.8 is lifted to 5.7, a lower one only to 2.7.
  const float lift = from.y > kHighShelfTop ? kHighShelfLift : kLowShelfLift;
  std::vector<Vector3> stops = {Vector3(from.x, lift, 0), Vector3(0, lift, 0)};
  stops.insert(stops.end(), then.begin(), then.end());
  Carry(ball, stops);
}

void BallBinsTest::PutInItsBin(GameObject& ball) {
  CheckBall& bin = BinFor(ball.tag());
  // A bin's count starts at 0, so its four balls drop at -0.6, 0.6, -0.6 and 0.6 from its centre.
  const float side = (dropsInto_[&bin]++ % 2 == 0) ? -0.6f : 0.6f;
  const Vector3 over = bin.transform().position();
  TakeOffItsShelf(ball, {Vector3(0, kAboveTheBins + 1.0f, 0), Vector3(over.x + side, kAboveTheBins, 0)});
  test.StepSeconds(0.75);  // falls in
}

void BallBinsTest::Flick(GameObject& ball, Vector3 sweep) {
  Press(Where(ball));
  test.StepFrames(3);
  MoveTo(Where(ball) + sweep);
  MoveTo(Where(ball) + sweep * 2.0f);
  Release();
}

}  // namespace game::testing

// The to-and-fro obstacle: which way it glides, that it keeps gliding while game time is stopped
// (unscaled time) and that the level's pause holds it where it is.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/time/TimeState.h"
#include "game/levels/fish_ropes/MoveDotWeen.h"
#include "game/shell/GameStateChecker.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {
namespace {

using engine::Vector3;

class MoveDotWeenTest : public ::testing::Test {
 protected:
  MoveDotWeen& MakeObstacle(bool alongX, bool alongY) {
    engine::GameObject* object = engine::GameObject::Create("Obstacle");
    object->transform().SetPosition(Vector3(1.0f, 2.0f, 0.0f));
    auto* obstacle = object->AddComponent<MoveDotWeen>();
    obstacle->isMoveX = alongX;
    obstacle->isMoveY = alongY;
    return *obstacle;
  }
  Vector3 At(const MoveDotWeen& obstacle) const { return obstacle.transform().position(); }

  engine::testing::TestRuntime test{engine::testing::TestAssets()};
};

TEST_F(MoveDotWeenTest, GlidesToAndFroAlongItsAxisForEver) {
  const struct {
    const char* name;
    bool alongX, alongY;
    Vector3 at1s, at2s, at3s;  // 3 units over 2 s one way, linear
  } cases[] = {
      {"along x", true, false, {2.5f, 2, 0}, {4, 2, 0}, {2.5f, 2, 0}},
      {"x wins over y", true, true, {2.5f, 2, 0}, {4, 2, 0}, {2.5f, 2, 0}},
      {"along y", false, true, {1, 3.5f, 0}, {1, 5, 0}, {1, 3.5f, 0}},
      {"neither: it stays", false, false, {1, 2, 0}, {1, 2, 0}, {1, 2, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    MoveDotWeen& obstacle = MakeObstacle(c.alongX, c.alongY);
    test.Step(0.0f);  // its first frame starts the glide
    test.StepSeconds(1.0);
    EXPECT_NEAR(Vector3::Distance(At(obstacle), c.at1s), 0.0f, 0.03f);
    test.StepSeconds(1.0);
    EXPECT_NEAR(Vector3::Distance(At(obstacle), c.at2s), 0.0f, 0.03f);
    test.StepSeconds(1.0);
    EXPECT_NEAR(Vector3::Distance(At(obstacle), c.at3s), 0.0f, 0.03f) << "and back";
    engine::Destroy(&obstacle.gameObject());
    test.Step();
  }
}

TEST_F(MoveDotWeenTest, StoppedGameTimeDoesNotHoldItButTheLevelsPauseDoes) {
  auto* keeper = engine::GameObject::Create("GameStateChecker")->AddComponent<GameStateChecker>();
  MoveDotWeen& obstacle = MakeObstacle(true, false);
  test.Step(0.0f);
  test.runtime().time.timeScale = 0.0f;  // the level's time stops (a finale): the obstacle goes on
  test.StepSeconds(1.0);
  EXPECT_NEAR(At(obstacle).x, 2.5f, 0.03f);
  keeper->isPause = true;
  test.StepSeconds(1.0);
  EXPECT_NEAR(At(obstacle).x, 2.5f, 0.03f) << "held through the pause";
  keeper->isPause = false;
  test.StepSeconds(1.0);
  EXPECT_NEAR(At(obstacle).x, 4.0f, 0.05f) << "and on from where it was";
}

}  // namespace
}  // namespace game::testing

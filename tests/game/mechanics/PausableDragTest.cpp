// The one pause rule of every draggable: which steps of a press run as the pause comes and goes,
// and the rest a cancelled drag goes back to.
#include "game/mechanics/PausableDrag.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "game/shell/GameStateChecker.h"
#include "tests/game/mechanics/DragAndInteractFixture.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {
namespace {

using engine::Vector3;
using Ending = PausableDrag::Ending;

TEST(PausableDragTest, WhatEachStepOfAPressDoesAsThePauseComesAndGoes) {
  const struct {
    const char* name;
    bool pausedAtPress, pausedAtDrag, pausedAtRelease;
    bool taken, dragged;
    Ending ending;
  } cases[] = {
      {"no pause", false, false, false, true, true, Ending::Dropped},
      {"a press during the pause is refused with all that follows it", true, false, false, false, false, Ending::NotHeld},
      {"drag frames wait while paused", false, true, false, true, false, Ending::Dropped},
      {"a release during the pause cancels the drag", false, false, true, true, true, Ending::Cancelled},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine::testing::TestRuntime test;
    auto* keeper = engine::GameObject::Create("GameStateChecker")->AddComponent<GameStateChecker>();
    engine::Transform& object = engine::GameObject::Create("Piece")->transform();
    PausableDrag drag;
    keeper->isPause = c.pausedAtPress;
    EXPECT_EQ(drag.Press(object), c.taken);
    keeper->isPause = c.pausedAtDrag;
    EXPECT_EQ(drag.Drag(), c.dragged);
    keeper->isPause = c.pausedAtRelease;
    EXPECT_EQ(drag.Release(), c.ending);
    EXPECT_FALSE(drag.held()) << "the press is over";
    keeper->isPause = false;
    EXPECT_EQ(drag.Release(), Ending::NotHeld) << "one release per press";
  }
}

TEST(PausableDragTest, WithoutALevelKeeperNothingPauses) {
  engine::testing::TestRuntime test;
  engine::Transform& object = engine::GameObject::Create("Piece")->transform();
  PausableDrag drag;
  EXPECT_TRUE(drag.Press(object));
  EXPECT_TRUE(drag.Drag());
  EXPECT_EQ(drag.Release(), Ending::Dropped);
}

TEST(PausableDragTest, ACancelledDragGoesBackToWhereAndHowThePressTookItOnceTimeRunsAgain) {
  engine::testing::TestRuntime test;
  engine::Transform& object = engine::GameObject::Create("Piece")->transform();
  object.SetPosition(Vector3(3, -1, 2));
  object.SetEulerAngles(Vector3(0, 0, 25));  // lies tilted
  object.SetLocalScale(Vector3(2, 2, 1));
  PausableDrag drag;
  ASSERT_TRUE(drag.Press(object));
  object.SetPosition(Vector3(-4, 5, 2));  // carried
  object.SetEulerAngles(Vector3::zero());  // turned upright by its level
  object.SetLocalScale(Vector3(2.4f, 2.4f, 1));  // popped
  drag.Release();
  test.runtime().time.timeScale = 0.0f;  // a panel holds the game
  drag.ReturnToRest(object);
  test.StepSeconds(0.5);
  EXPECT_TRUE(Near(object.localScale(), Vector3(2, 2, 1))) << "shrinks back at once, on unscaled time";
  EXPECT_TRUE(Near(object.position(), Vector3(-4, 5, 2))) << "the move waits for the game's time";
  test.runtime().time.timeScale = 1.0f;
  test.StepSeconds(0.4);
  EXPECT_TRUE(Near(object.position(), Vector3(3, -1, 2)));
  EXPECT_NEAR(object.eulerAngles().z, 25.0f, 1e-3f) << "tilted as the press found it";
}

// A piece whose drag is the player turning it keeps the turn; and a next press that stops the way
// back stops its turn with its move.
TEST(PausableDragTest, AWayBackKeepsTheTurnWhenAskedAndStopsWholeWhenStopped) {
  engine::testing::TestRuntime test;
  engine::Transform& object = engine::GameObject::Create("Piece")->transform();
  PausableDrag drag;
  ASSERT_TRUE(drag.Press(object));
  object.SetPosition(Vector3(2, 0, 0));
  object.SetEulerAngles(Vector3(0, 0, 90));
  drag.Release();
  drag.ReturnToRest(object, PausableDrag::Turn::AsNow);
  test.StepSeconds(0.4);
  EXPECT_TRUE(Near(object.position(), Vector3::zero()));
  EXPECT_NEAR(object.eulerAngles().z, 90.0f, 1e-3f) << "the player's turn stays";

  ASSERT_TRUE(drag.Press(object));
  object.SetPosition(Vector3(2, 0, 0));
  object.SetEulerAngles(Vector3(0, 0, 40));
  drag.Release();
  engine::TweenHandle way = drag.ReturnToRest(object);
  test.StepFrames(3);
  way.Kill();  // the next press takes the piece on its way
  const Vector3 stoppedAt = object.position();
  const float stoppedTurn = object.eulerAngles().z;
  test.StepSeconds(0.4);
  EXPECT_TRUE(Near(object.position(), stoppedAt));
  EXPECT_NEAR(object.eulerAngles().z, stoppedTurn, 1e-3f) << "no turn goes on without its move";
}

}  // namespace
}  // namespace game::testing

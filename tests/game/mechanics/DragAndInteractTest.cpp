// DragAndInteract through the real pointer path: the offset kept at the press, the hooks and
// their flags, the pop and shrink on unscaled time, the return on scaled time, the pause, and a
// hook switched on that the subclass lacks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/runtime/Runtime.h"
#include "game/mechanics/DragAndInteract.h"
#include "tests/game/mechanics/DragAndInteractFixture.h"
#include "tests/support/Journal.h"

namespace game::testing {
namespace {

using engine::Vector3;
using engine::testing::Journal;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes each hook into the journal; it may hold itself still in its move hook (as the
// toothpaste does) or move itself away in its up hook (as a piece snapping onto a slot does).
class JournalTool : public DragAndInteract {
 public:
  JournalTool() { isInteractOnMouseDown = isInteractOnMouseUp = isInteractOnMouseMove = true; }
  bool holdStill = false;
  bool moveAwayOnUp = false;

 protected:
  void InteractOnMouseDown() override { Journal().push_back("Down"); }
  void InteractOnMouseMove() override {
    if (holdStill) isDragging = false;
    Journal().push_back("Move");
  }
  void InteractOnMouseUp() override {
    Journal().push_back("Up");
    if (moveAwayOnUp) transform().SetPosition(Vector3(-4, -4, 0));
  }
};

// Implements none of the hooks.
class BareTool : public DragAndInteract {};

class DragAndInteractBaseTest : public DragAndInteractTest {
 protected:
  void SetUp() override {
    DragAndInteractTest::SetUp();
    Journal().clear();
    AddShell();
    tool = &Make<JournalTool>("Tool", Vector3(1, 1, 0));
    tool->transform().SetLocalScale(Vector3(2, 2, 1));
    tool->originalScale = Vector3(2, 2, 1);
  }
  Vector3 Position() const { return tool->transform().position(); }
  float ScaleX() const { return tool->transform().localScale().x; }

  JournalTool* tool = nullptr;
};

TEST_F(DragAndInteractBaseTest, ThePressKeepsTheOffsetAndTheHooksComeInOrder) {
  Press(Vector3(1.5f, 0.8f, 0));
  EXPECT_EQ(Played("sfx19"), 1);
  MoveTo(Vector3(3, 2, 0));
  EXPECT_TRUE(Near(Position(), Vector3(2.5f, 2.2f, 0)));
  test.Step();  // held still: a drag frame all the same
  Release(Vector3(3, 2, 0));
  EXPECT_THAT(Journal(), ElementsAre("Down", "Move", "Move", "Up"));
  EXPECT_FALSE(tool->isDragging);
  EXPECT_EQ(Played("sfx19"), 1);
}

TEST_F(DragAndInteractBaseTest, ThePopAndShrinkRunOnUnscaledTimeAndTheReturnWaitsForScaledTime) {
  test.runtime().time.timeScale = 0.0f;
  Press(Vector3(1, 1, 0));
  test.StepSeconds(0.2);
  EXPECT_NEAR(ScaleX(), 2.2f, 1e-4f);
  MoveTo(Vector3(3, 1, 0));
  Release(Vector3(3, 1, 0));
  test.StepSeconds(0.2);
  EXPECT_NEAR(ScaleX(), 2.0f, 1e-4f);
  test.StepSeconds(1.0);
  EXPECT_NEAR(Position().x, 3.0f, 1e-4f) << "the return stands still at a time scale of 0";

  test.runtime().time.timeScale = 1.0f;
  test.StepSeconds(0.15);
  EXPECT_NEAR(Position().x, 2.0f, 0.12f) << "InOutQuad is halfway at half time";
  test.StepSeconds(0.2);
  EXPECT_TRUE(Near(Position(), Vector3(1, 1, 0)));
}

TEST_F(DragAndInteractBaseTest, TheFlagsSwitchThePopTheReturnAndEachHook) {
  const struct {
    const char* name;
    bool effectScale, goStart, down, move, up;
    std::set<std::string> hooks;  // the hooks that ran at all
    float scaleWhileHeld;
    Vector3 end;
  } cases[] = {
      {"everything on", true, true, true, true, true, {"Down", "Move", "Up"}, 2.2f, Vector3(1, 1, 0)},
      {"no pop, no return", false, false, true, true, true, {"Down", "Move", "Up"}, 2.0f, Vector3(3, 1, 0)},
      {"only the up hook", true, true, false, false, true, {"Up"}, 2.2f, Vector3(1, 1, 0)},
      {"only the move hook", true, false, false, true, false, {"Move"}, 2.2f, Vector3(3, 1, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Journal().clear();
    tool->transform().SetPosition(Vector3(1, 1, 0));
    tool->isEffectScale = c.effectScale;
    tool->isGoStart = c.goStart;
    tool->isInteractOnMouseDown = c.down;
    tool->isInteractOnMouseMove = c.move;
    tool->isInteractOnMouseUp = c.up;
    Press(Vector3(1, 1, 0));
    test.StepSeconds(0.2);
    EXPECT_NEAR(ScaleX(), c.scaleWhileHeld, 1e-4f);
    MoveTo(Vector3(3, 1, 0));
    Release(Vector3(3, 1, 0));
    test.StepSeconds(0.5);
    EXPECT_EQ(std::set<std::string>(Journal().begin(), Journal().end()), c.hooks);
    EXPECT_TRUE(Near(Position(), c.end));
    EXPECT_NEAR(ScaleX(), 2.0f, 1e-4f);
  }
}

TEST_F(DragAndInteractBaseTest, AMoveHookThatClearsDraggingHoldsTheObjectAndStillRunsEveryFrame) {
  tool->holdStill = true;
  tool->isGoStart = false;
  Press(Vector3(1, 1, 0));
  test.Step();  // the first drag frame, before the hook has cleared the flag, follows the finger
  for (float x : {1.5f, 2.0f, 2.5f}) MoveTo(Vector3(x, 1, 0));
  Release(Vector3(2.5f, 1, 0));
  EXPECT_THAT(Journal(), ElementsAre("Down", "Move", "Move", "Move", "Move", "Up"));
  EXPECT_TRUE(Near(Position(), Vector3(1, 1, 0)));
}

TEST_F(DragAndInteractBaseTest, WithGoStartOnTheReturnWinsOverAnUpHookThatMovedTheObject) {
  tool->moveAwayOnUp = true;
  Press(Vector3(1, 1, 0));
  MoveTo(Vector3(2, 3, 0));
  Release(Vector3(2, 3, 0));
  test.StepSeconds(0.4);
  EXPECT_TRUE(Near(Position(), Vector3(1, 1, 0)));
}

TEST_F(DragAndInteractBaseTest, TheStartIsRecordedOnceAndANewPressStopsTheReturn) {
  tool->transform().SetPosition(Vector3(0, -2, 0));  // a level moved it after it started
  Press(Vector3(0, -2, 0));
  MoveTo(Vector3(3, -2, 0));
  Release(Vector3(3, -2, 0));
  test.StepSeconds(0.1);  // on its way back to (1, 1), the start it recorded
  const Vector3 caught = Position();
  EXPECT_GT(caught.y, -2.0f);
  Press(caught);
  MoveTo(caught + Vector3(-1, 0, 0));
  for (int frame = 0; frame < 20; ++frame) {  // held: nothing pulls it home under the finger
    test.Step();
    ASSERT_TRUE(Near(Position(), caught + Vector3(-1, 0, 0))) << "frame " << frame;
  }
  Release(caught + Vector3(-1, 0, 0));
  test.StepSeconds(0.4);
  EXPECT_TRUE(Near(Position(), Vector3(1, 1, 0)));
}

TEST_F(DragAndInteractBaseTest, APressDuringThePauseIsRefusedForTheWholeTouch) {
  keeper->isPause = true;
  Press(Vector3(1, 1, 0));
  MoveTo(Vector3(2, 1, 0));
  keeper->isPause = false;  // the touch goes on after the pause
  MoveTo(Vector3(3, 1, 0));
  Release(Vector3(3, 1, 0));
  test.StepSeconds(0.4);
  EXPECT_THAT(Journal(), IsEmpty());
  EXPECT_EQ(Played("sfx19"), 0);
  EXPECT_TRUE(Near(Position(), Vector3(1, 1, 0)));
  EXPECT_NEAR(ScaleX(), 2.0f, 1e-4f);
  EXPECT_FALSE(tool->isDragging);
}

TEST_F(DragAndInteractBaseTest, AReleaseDuringThePauseCancelsTheDragWithoutTheUpHook) {
  tool->isGoStart = false;  // an up hook would place it; none runs, so it goes home all the same
  Press(Vector3(1, 1, 0));
  MoveTo(Vector3(2, 1, 0));
  keeper->isPause = true;
  MoveTo(Vector3(3, 2, 0));
  EXPECT_TRUE(Near(Position(), Vector3(2, 1, 0))) << "drag frames wait while paused";
  Release(Vector3(3, 2, 0));
  test.StepSeconds(0.4);
  EXPECT_THAT(Journal(), ElementsAre("Down", "Move"));
  EXPECT_FALSE(tool->isDragging);
  EXPECT_NEAR(ScaleX(), 2.0f, 1e-4f) << "not left enlarged";
  EXPECT_TRUE(Near(Position(), Vector3(1, 1, 0))) << "not left stranded";

  keeper->isPause = false;  // the next touch is an ordinary one
  Journal().clear();
  Press(Vector3(1, 1, 0));
  MoveTo(Vector3(2, 2, 0));
  Release(Vector3(2, 2, 0));
  EXPECT_THAT(Journal(), ElementsAre("Down", "Move", "Up"));
  EXPECT_TRUE(Near(Position(), Vector3(2, 2, 0)));
}

// An object that stays where it is dropped (isGoStart off) and pops itself in its press hook
// (the base's pop off): a cancelled drag puts it back where this press took it from, not at the
// start it recorded long ago, and undoes the press hook's pop too.
class SelfPoppingTool : public DragAndInteract {
 public:
  SelfPoppingTool() {
    isGoStart = false;
    isEffectScale = false;
    isInteractOnMouseDown = true;
  }

 protected:
  void InteractOnMouseDown() override { transform().SetLocalScale(transform().localScale() * 1.5f); }
};

TEST_F(DragAndInteractBaseTest, ACancelledDragReturnsToWhereThePressTookItFromAtItsScaleOfThen) {
  SelfPoppingTool& piece = Make<SelfPoppingTool>("Piece", Vector3(-3, -3, 0));
  Press(Vector3(-3, -3, 0));
  MoveTo(Vector3(-1, -4, 0));
  Release(Vector3(-1, -4, 0));  // dropped there: it stays
  test.StepSeconds(0.4);
  piece.transform().SetLocalScale(Vector3::one());
  Press(Vector3(-1, -4, 0));
  MoveTo(Vector3(2, -4, 0));
  keeper->isPause = true;
  Release(Vector3(2, -4, 0));
  test.StepSeconds(0.4);
  EXPECT_TRUE(Near(piece.transform().position(), Vector3(-1, -4, 0)));
  EXPECT_TRUE(Near(piece.transform().localScale(), Vector3::one()));
}

TEST_F(DragAndInteractBaseTest, AHookSwitchedOnThatTheSubclassLacksIsReportedOnceAndSwitchedOff) {
  BareTool& bare = Make<BareTool>("Bare", Vector3(-3, -3, 0));
  bare.isInteractOnMouseMove = true;
  bare.isGoStart = false;
  test.ClearLog();
  Press(Vector3(-3, -3, 0));
  MoveTo(Vector3(-2, -3, 0));
  MoveTo(Vector3(-1, -3, 0));
  Release(Vector3(-1, -3, 0));
  ASSERT_EQ(test.Errors().size(), 1u);
  EXPECT_THAT(test.Errors()[0], ::testing::HasSubstr("Bare"));
  EXPECT_THAT(test.Errors()[0], ::testing::HasSubstr("InteractOnMouseMove"));
  EXPECT_FALSE(bare.isInteractOnMouseMove);
  EXPECT_TRUE(Near(bare.transform().position(), Vector3(-1, -3, 0))) << "the drag itself went on";
}

TEST_F(DragAndInteractTest, WithoutTheShellNothingPausesAndNoSoundIsMissed) {
  JournalTool& tool = Make<JournalTool>("Tool", Vector3(0, 0, 0));
  Journal().clear();
  Press(Vector3(0, 0, 0));
  Release(Vector3(0, 0, 0));
  EXPECT_THAT(Journal(), ElementsAre("Down", "Up"));
  EXPECT_THAT(test.Errors(), IsEmpty());
  EXPECT_FALSE(tool.isDragging);
}

}  // namespace
}  // namespace game::testing

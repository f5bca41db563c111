// DragAndInteract_LockXYZ through the real pointer path: the locked axes, the jump back at the
// release, and what it leaves out (no pause test, no sound, no pop).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/mechanics/DragAndInteract_LockXYZ.h"
#include "tests/game/mechanics/DragAndInteractFixture.h"
#include "tests/support/Journal.h"

namespace game::testing {
namespace {

using engine::Vector3;
using engine::testing::Journal;
using ::testing::ElementsAre;

// Journals its move and up hooks and leaves the press hook off, so the expected lists begin at
// "Move" and hold no "Down".
class SlidingTool : public DragAndInteract_LockXYZ {
 public:
  SlidingTool() { isInteractOnMouseUp = isInteractOnMouseMove = true; }
  bool holdStill = false;

 protected:
  void InteractOnMouseMove() override {
    // Clearing the flag from inside the hook is how a tool holds itself still. The entry is
    // written either way, so the journal counts hook calls, not movement.
    if (holdStill) isDragging = false;
    Journal().push_back("Move");
  }
  void InteractOnMouseUp() override { Journal().push_back("Up"); }
};

class DragAndInteractLockXYZTest : public DragAndInteractTest {
 protected:
  void SetUp() override {
    DragAndInteractTest::SetUp();
    // The journal outlives a single test, so entries left by an earlier one would break the exact
    // lists compared below.
    Journal().clear();
  }
};

TEST_F(DragAndInteractLockXYZTest, ALockedAxisKeepsItsCoordinateAndAFreeOneFollowsTheFinger) {
  SlidingTool& tool = Make<SlidingTool>("Tool", Vector3(1, 1, 0));
  // With the return off, only the reset at the top of the loop brings the tool back to (1, 1)
  // between cases.
  tool.isGoStart = false;
  const struct {
    const char* name;
    bool lockX, lockY;
    Vector3 end;  // pressed at the object on (1, 1), dragged to (3, 2)
  } cases[] = {
      {"the defaults: y locked", false, true, Vector3(3, 1, 0)},
      {"x locked", true, false, Vector3(1, 2, 0)},
      {"nothing locked", false, false, Vector3(3, 2, 0)},
      {"both locked", true, true, Vector3(1, 1, 0)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tool.transform().SetPosition(Vector3(1, 1, 0));
    tool.lockX = c.lockX;
    tool.lockY = c.lockY;
    Press(Vector3(1, 1, 0));
    MoveTo(Vector3(3, 2, 0));
    // Read while the finger is still down, so it shows the drag and not the release. The press at
    // the centre leaves no offset: with y locked, a finger at (3, 2) gives (3, 1).
    EXPECT_TRUE(Near(tool.transform().position(), c.end));
    Release(Vector3(3, 2, 0));
  }
}

TEST_F(DragAndInteractLockXYZTest, AThreeDimensionalToolSlidesAtItsOwnHeightUnderAPerspectiveCamera) {
  camera->orthographic = false;
  // From (0, 8, -8), pitched down 45 degrees, the camera looks straight at the origin where the
  // tool stands. The view ray therefore meets the floor at a slant, and depth along z comes into
  // play.
  camera->transform().SetPosition(Vector3(0, 8, -8));
  camera->transform().SetEulerAngles(Vector3(45, 0, 0));
  SlidingTool& tool = Make<SlidingTool>("Scrubber", Vector3(0, 0, 0), /*prop3D=*/true);
  Press(Vector3(0, 0, 0));
  MoveTo(Vector3(2, 0, 1.5f));  // a point on the floor, at the tool's height
  const Vector3 at = tool.transform().position();
  EXPECT_NEAR(at.y, 0.0f, 1e-4f);
  // Loose lower bounds: they show that x and z follow the finger, while the locked y is held to
  // 1e-4.
  EXPECT_GT(at.x, 1.0f);
  EXPECT_GT(at.z, 0.5f);
  Release(Vector3(2, 0, 1.5f));
  EXPECT_TRUE(Near(tool.transform().position(), Vector3(0, 0, 0)));
}

TEST_F(DragAndInteractLockXYZTest, TheReleaseRunsTheUpHookAndPutsTheToolBackInTheSameFrame) {
  SlidingTool& tool = Make<SlidingTool>("Tool", Vector3(-1, 0, 0));
  Press(Vector3(-1, 0, 0));
  MoveTo(Vector3(2, 0, 0));
  EXPECT_TRUE(Near(tool.transform().position(), Vector3(2, 0, 0)));
  Release(Vector3(2, 0, 0));
  // No time is stepped between the release and this check, so a return spread over several frames
  // would fail here.
  EXPECT_TRUE(Near(tool.transform().position(), Vector3(-1, 0, 0)));
  EXPECT_THAT(Journal(), ElementsAre("Move", "Up"));
  EXPECT_FALSE(tool.isDragging);
}

TEST_F(DragAndInteractLockXYZTest, ItTakesInputThroughAPauseWithoutSoundOrPop) {
  AddShell();
  SlidingTool& tool = Make<SlidingTool>("Tool", Vector3(0, 0, 0));
  tool.isGoStart = false;
  // Set before the press and never cleared, so press, drag and release all happen while paused.
  keeper->isPause = true;
  Press(Vector3(0, 0, 0));
  test.StepSeconds(0.2);
  MoveTo(Vector3(2, 0, 0));
  Release(Vector3(2, 0, 0));
  EXPECT_TRUE(Near(tool.transform().position(), Vector3(2, 0, 0)));
  // Read straight after the release, with no wait for a pop to shrink back, so an enlarged scale
  // would still show.
  EXPECT_TRUE(Near(tool.transform().localScale(), Vector3(1, 1, 1)));
  EXPECT_EQ(Played("sfx19"), 0);
  // The 0.2 s hold adds a "Move" per frame, so only the last entry is compared, not the whole
  // list.
  EXPECT_EQ(Journal().back(), "Up");
}

TEST_F(DragAndInteractLockXYZTest, TheMoveHookRunsEveryFrameWhileTheToolHoldsItselfStill) {
  SlidingTool& tool = Make<SlidingTool>("Tool", Vector3(0, 0, 0));
  tool.holdStill = true;
  tool.isGoStart = false;
  Press(Vector3(0, 0, 0));
  test.Step();
  MoveTo(Vector3(1, 0, 0));
  MoveTo(Vector3(2, 0, 0));
  Release(Vector3(2, 0, 0));
  // One "Move" for the plain step and one for each of the two moves; the press itself adds none.
  EXPECT_THAT(Journal(), ElementsAre("Move", "Move", "Move", "Up"));
  // The first drag frame still follows the finger, but that is at the press point, so nothing
  // shifts before the hook clears the flag.
  EXPECT_TRUE(Near(tool.transform().position(), Vector3(0, 0, 0)));
}

}  // namespace
}  // namespace game::testing

// Snap-to-target items on an overlay canvas: which target a drag picks, when it sticks, what a
// stuck item still does, and the press pop of the draggable base.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "game/mechanics/SnapToTargetDraggable.h"
#include "tests/game/mechanics/MechanicsTestSupport.h"

namespace game::testing {
namespace {

using namespace engine;
using ::testing::ElementsAre;

// Pointer events drive one item, Peg, over four images that act as possible targets. The mechanics
// base supplies the canvas and the gesture helpers, and each test chooses which images count as
// targets.
class SnapToTargetDraggableTest : public MechanicsTest {
 protected:
  void SetUp() override {
    MechanicsTest::SetUp();
    outer = &MakeImage("Outer", canvas->transform(), Rect(500, 1000, 300, 300)).gameObject();
    // Inner lies inside Outer's rectangle, in the middle: (600..700, 1100..1200) on screen.
    inner = &MakeImage("Inner", outer->transform(), Rect(100, 100, 100, 100)).gameObject();
    back = &MakeImage("Back", canvas->transform(), Rect(100, 1000, 200, 200)).gameObject();
    // Made after Back, so it is the later sibling and lies in front. The two overlap in (150..300,
    // 1050..1200), so a pointer at (250, 1150) hits both.
    front = &MakeImage("Front", canvas->transform(), Rect(150, 1050, 200, 200)).gameObject();
    // Covers (100..200, 100..200), so a press at (150, 150) takes it by its centre and its
    // position then equals the pointer's.
    item = &MakeItem<SnapToTargetDraggable>("Peg", Rect(100, 100, 100, 100));
    item->onStickToTarget.AddListener([this] { ++sticks; });
    test.Step();  // the item's first frame takes its home
  }
  RectTransform* Rect_(GameObject* object) { return dynamic_cast<RectTransform*>(&object->transform()); }
  // Appends straight to the list, without AddValidTarget's check for nulls and repeats; the order
  // given is the priority order.
  void List(std::initializer_list<GameObject*> targets) {
    for (GameObject* target : targets) item->validTargets.emplace_back(Rect_(target));
  }

  GameObject* outer = nullptr;
  GameObject* inner = nullptr;
  GameObject* back = nullptr;
  GameObject* front = nullptr;
  SnapToTargetDraggable* item = nullptr;
  int sticks = 0;
};

// Targets are given by name because the parameters are built before SetUp has made any object.
struct TargetChoice {
  const char* name;
  std::vector<const char*> listed;  // in priority order
  Vector2 pointer;                  // where the drag ends
  const char* expected;             // nullptr: no stick
};
// GoogleTest finds this by argument lookup and prints the case's name instead of the struct's raw
// bytes.
void PrintTo(const TargetChoice& c, std::ostream* out) { *out << c.name; }

class SnapToTargetChoiceTest : public SnapToTargetDraggableTest, public ::testing::WithParamInterface<TargetChoice> {};

TEST_P(SnapToTargetChoiceTest, TheFrontMostHitUnderThePointerPicksTheEarliestListedTarget) {
  const TargetChoice& choice = GetParam();
  // Adding one name at a time keeps the case's own order; a single pass over the four objects
  // would lose it.
  for (const char* name : choice.listed) {
    for (GameObject* candidate : {outer, inner, back, front}) {
      if (candidate->name() == name) List({candidate});
    }
  }
  // No release follows: in the item's default mode the stick happens during the drag itself.
  DragTo(Vector2(150, 150), choice.pointer, 6);
  if (choice.expected) {
    ASSERT_TRUE(item->IsStuck());
    EXPECT_EQ(item->currentTarget->name(), choice.expected);
    // Sticking also moves the item under its target in the hierarchy.
    EXPECT_EQ(item->transform().parent()->gameObject().name(), choice.expected);
    EXPECT_EQ(sticks, 1);
  } else {
    EXPECT_FALSE(item->IsStuck());
    EXPECT_EQ(sticks, 0);
  }
}

// At (650, 1150) the front-most hit is Inner, a child of Outer, so it counts for both and the list
// order decides. At (550, 1050) the pointer is left of Inner, which starts at x = 600, so Outer
// wins although Inner is listed first. At (250, 1150) the order of the hits comes first: Front
// wins over an earlier listed Back, and Back is reached only when Front is not listed.
INSTANTIATE_TEST_SUITE_P(
    SnapToTargetChoices, SnapToTargetChoiceTest,
    ::testing::Values(
        TargetChoice{"ChildOfAListedTargetCounts", {"Outer"}, Vector2(650, 1150), "Outer"},
        TargetChoice{"NestedOuterListedFirstWins", {"Outer", "Inner"}, Vector2(650, 1150), "Outer"},
        TargetChoice{"NestedInnerListedFirstWins", {"Inner", "Outer"}, Vector2(650, 1150), "Inner"},
        TargetChoice{"OuterAloneWhereInnerIsNotUnder", {"Inner", "Outer"}, Vector2(550, 1050), "Outer"},
        TargetChoice{"FrontMostHitBeatsListOrder", {"Back", "Front"}, Vector2(250, 1150), "Front"},
        TargetChoice{"UnlistedFrontHitFallsToTheNextHit", {"Back"}, Vector2(250, 1150), "Back"},
        TargetChoice{"NothingListedUnderThePointer", {"Outer"}, Vector2(900, 600), nullptr},
        TargetChoice{"EmptyListNeverSticks", {}, Vector2(650, 1150), nullptr}),
    [](const ::testing::TestParamInfo<TargetChoice>& info) { return std::string(info.param.name); });

TEST_F(SnapToTargetDraggableTest, DuringADragItSticksWhereItIsAtTheFirstMoveOverATarget) {
  List({outer});
  Press(Vector2(150, 150));
  MoveTo(Vector2(300, 500));
  EXPECT_FALSE(item->IsStuck());
  MoveTo(Vector2(520, 1020));  // just inside Outer
  ASSERT_TRUE(item->IsStuck());
  // The item stays at the pointer's (520, 1020) and is not pulled to Outer's centre at (650,
  // 1150).
  const Vector3 stuckAt = item->transform().position();
  EXPECT_NEAR(stuckAt.x, 520.0f, 0.01f);
  EXPECT_NEAR(stuckAt.y, 1020.0f, 0.01f);
  // Sticking ends the drag by itself, before any release, and makes the item block raycasts again.
  EXPECT_FALSE(item->IsDragging());
  EXPECT_TRUE(item->canvasGroup->blocksRaycasts);

  MoveTo(Vector2(900, 1500));  // the rest of the gesture does nothing
  Release(Vector2(900, 1500));
  test.StepSeconds(0.5);
  EXPECT_EQ(item->transform().position(), stuckAt);
  EXPECT_EQ(sticks, 1);
  EXPECT_NEAR(item->transform().localScale().x, 1.0f, 1e-4f);  // the release still shrinks it
}

TEST_F(SnapToTargetDraggableTest, OnlyThePointerCountsNotTheItemsRectangle) {
  List({outer});
  Press(Vector2(105, 150));  // the item's left edge: its rectangle reaches 95 px to the right
  // The right edge is at 420 + 95 = 515, already 15 px inside Outer, so a test by rectangle would
  // stick here.
  MoveTo(Vector2(420, 1150));  // rectangle over Outer (from 500), pointer not
  EXPECT_FALSE(item->IsStuck());
  MoveTo(Vector2(505, 1150));  // now the pointer is over Outer
  EXPECT_TRUE(item->IsStuck());
}

TEST_F(SnapToTargetDraggableTest, OnReleaseItSticksWhereDroppedOrTweensHome) {
  item->snapMode = SnapMode::SnapOnRelease;
  List({outer});
  // The pointer ends inside Outer but is still held, so the next check sees the item over a target
  // before the drop.
  DragTo(Vector2(150, 150), Vector2(650, 1150));
  EXPECT_FALSE(item->IsStuck());  // passing over a target does not stick in this mode
  Release(Vector2(650, 1150));
  ASSERT_TRUE(item->IsStuck());
  // Long enough for a tween home to show, had the release started one as well as the stick.
  test.StepSeconds(0.5);
  EXPECT_NEAR(item->transform().position().x, 650.0f, 0.01f);
  EXPECT_EQ(sticks, 1);

  auto* other = &MakeItem<SnapToTargetDraggable>("Other", Rect(300, 100, 100, 100));
  other->snapMode = SnapMode::SnapOnRelease;
  other->validTargets.emplace_back(Rect_(outer));
  // The new item needs its own first frame before the drag, or it would have no home at (350, 150)
  // to return to.
  test.Step();
  // (900, 600) lies outside Outer, the one listed target, so the release has nothing to stick to.
  DragTo(Vector2(350, 150), Vector2(900, 600));
  Release(Vector2(900, 600));
  test.StepSeconds(0.5);
  EXPECT_FALSE(other->IsStuck());
  EXPECT_EQ(other->transform().parent(), &canvas->transform());
  EXPECT_NEAR(other->transform().position().x, 350.0f, 0.01f);
  EXPECT_NEAR(other->transform().position().y, 150.0f, 0.01f);
}

TEST_F(SnapToTargetDraggableTest, AStuckItemPopsAndSoundsWhenPressedButDoesNotDrag) {
  AddSoundPlayer({"Peg Up", "Peg Snap"});
  item->soundPickUp = "Peg Up";
  item->soundSnap = "Peg Snap";
  List({outer});
  // The press plays the pick-up sound and the stick plays the snap sound; the release adds none.
  DragTo(Vector2(150, 150), Vector2(650, 1150));
  Release(Vector2(650, 1150));
  test.StepSeconds(0.5);
  EXPECT_THAT(test.soundsPlayed(), ElementsAre("Peg Up", "Peg Snap"));

  const Vector3 stuckAt = item->transform().position();
  Press(Vector2(stuckAt.x, stuckAt.y));
  // Outlasts the 0.3 s pop, so the scale has settled at its full 1.1.
  test.StepSeconds(0.4);
  EXPECT_NEAR(item->transform().localScale().x, 1.1f, 1e-4f);
  EXPECT_THAT(test.soundsPlayed(), ElementsAre("Peg Up", "Peg Snap", "Peg Up"));
  // Moves 500 px in all, far enough that an item still able to drag would have left its place.
  for (int step = 1; step <= 5; ++step) MoveTo(Vector2(stuckAt.x + 100.0f * step, stuckAt.y));
  EXPECT_FALSE(item->IsDragging());
  EXPECT_EQ(item->transform().position(), stuckAt);
  EXPECT_EQ(sticks, 1);
}

TEST_F(SnapToTargetDraggableTest, AQuickDragCutsThePressPopShortAndTheReleaseShrinksItBack) {
  Press(Vector2(150, 150));
  // Linear growth to 1.1 would be at about 1 + 0.1 x 0.05 / 0.3 = 1.017 here. The bounds below are
  // loose and only show that the pop had begun and was not finished.
  test.StepFrames(3);  // 0.05 s of the 0.3 s pop
  MoveTo(Vector2(400, 600));
  const float dragScale = item->transform().localScale().x;
  EXPECT_GT(dragScale, 1.0f);
  EXPECT_LT(dragScale, 1.08f);
  MoveTo(Vector2(420, 650));
  // Longer than the whole pop, so a tween still running under the drag would have changed the
  // scale by now.
  test.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(item->transform().localScale().x, dragScale);  // nothing finished the pop
  Release(Vector2(420, 650));
  test.StepSeconds(0.5);
  EXPECT_NEAR(item->transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(item->transform().position().x, 150.0f, 0.01f);  // and it went home
}

TEST_F(SnapToTargetDraggableTest, WhileDraggedItIsTheCanvasesLastChildAndLetsTouchesThrough) {
  Press(Vector2(150, 150));
  MoveTo(Vector2(400, 600));
  // The last child is drawn over its siblings, so the dragged item stays visible above the
  // targets.
  EXPECT_EQ(canvas->transform().children().back(), &item->transform());
  // With the item under the pointer all the time, raycasts must pass through it to find the
  // targets below.
  EXPECT_FALSE(item->canvasGroup->blocksRaycasts);
  Release(Vector2(400, 600));
  EXPECT_TRUE(item->canvasGroup->blocksRaycasts);
  // The sibling index is back right after the release, with no extra time given for the tween
  // home.
  EXPECT_EQ(item->transform().GetSiblingIndex(), item->originalSiblingIndex);
}

TEST_F(SnapToTargetDraggableTest, TheTargetListIgnoresNullsAndRepeatsAndUnstickGoesHome) {
  item->AddValidTarget(nullptr);
  item->AddValidTarget(Rect_(outer));
  item->AddValidTarget(Rect_(outer));
  item->AddValidTarget(Rect_(back));
  item->RemoveValidTarget(nullptr);
  item->RemoveValidTarget(Rect_(back));
  // An assertion that stops the test, because the next line reads element 0.
  ASSERT_EQ(item->validTargets.size(), 1u);
  EXPECT_EQ(item->validTargets[0].Get(), Rect_(outer));

  DragTo(Vector2(150, 150), Vector2(650, 1150));
  Release(Vector2(650, 1150));
  EXPECT_TRUE(item->IsStuckTo(Rect_(outer)));
  EXPECT_FALSE(item->IsStuckTo(Rect_(back)));
  // Undoes the stick in two parts: the item goes back under the canvas and then tweens to its
  // home, which the half second allows for.
  item->Unstick();
  test.StepSeconds(0.5);
  EXPECT_FALSE(item->IsStuck());
  EXPECT_EQ(item->transform().parent(), &canvas->transform());
  EXPECT_NEAR(item->transform().position().x, 150.0f, 0.01f);
}

}  // namespace
}  // namespace game::testing

// The event system's pointer events: their order, the drag threshold, who receives them, and
// what the UI tells the world about the press.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "engine/ui/Button.h"
#include "engine/ui/ExecuteEvents.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Takes presses and clicks but no drags (as a button does).
class ClickOnly : public Behaviour, public IPointerDownHandler, public IPointerUpHandler, public IPointerClickHandler {
 public:
  void OnPointerDown(PointerEventData&) override { Journal().push_back(gameObject().name() + ".Down"); }
  void OnPointerUp(PointerEventData&) override { Journal().push_back(gameObject().name() + ".Up"); }
  void OnPointerClick(PointerEventData&) override { Journal().push_back(gameObject().name() + ".Click"); }
};

// Each test lays out named boxes on one canvas, plays touches against them and compares the
// journal, which the handlers append to in call order. An exact ElementsAre match therefore checks
// the order of the events and also that no further event arrived.
class PointerEventsTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = &MakeCanvas("Canvas");
  }
  // Returns the handler rather than the image, so that a test can relabel it, disable it or have
  // it cancel the drag.
  PointerJournal& MakeHandler(const std::string& name, Transform& parent, const Rect& area) {
    return *MakeImage(name, parent, area).gameObject().AddComponent<PointerJournal>();
  }
  Canvas* canvas = nullptr;
};

TEST_F(PointerEventsTest, ATapIsDownThenUpThenClick) {
  MakeHandler("Box", canvas->transform(), Rect(100, 100, 200, 200));
  Press(Vector2(150, 150));
  // The potential drag is announced on the press itself, before the pointer has moved at all.
  EXPECT_THAT(Journal(), ElementsAre("Box.Down", "Box.InitializePotentialDrag"));
  Release(Vector2(150, 150));
  EXPECT_THAT(Journal(), ElementsAre("Box.Down", "Box.InitializePotentialDrag", "Box.Up", "Box.Click"));
}

TEST_F(PointerEventsTest, ADragEndsWithUpBeforeEndDrag) {
  MakeHandler("Box", canvas->transform(), Rect(100, 100, 200, 200));
  Press(Vector2(150, 150));
  MoveTo(Vector2(180, 150));
  MoveTo(Vector2(400, 150));  // off the box: the drag goes on
  Release(Vector2(400, 150));
  // The first move gives both BeginDrag and a Drag, the second one more Drag. The release at x =
  // 400 is outside the box, which ends at 300, so there is no Click between Up and EndDrag.
  EXPECT_THAT(Journal(), ElementsAre("Box.Down", "Box.InitializePotentialDrag", "Box.BeginDrag", "Box.Drag",
                                     "Box.Drag", "Box.Up", "Box.EndDrag"));
}

TEST_F(PointerEventsTest, AReleaseOverThePressedObjectAfterADragIsStillAClick) {
  MakeHandler("Box", canvas->transform(), Rect(100, 100, 200, 200));
  Press(Vector2(150, 150));
  MoveTo(Vector2(200, 150));
  // Still inside the box, which spans 100 to 300, so the click comes although a drag took place,
  // and it comes before EndDrag.
  Release(Vector2(200, 150));
  EXPECT_THAT(Journal(), ElementsAre("Box.Down", "Box.InitializePotentialDrag", "Box.BeginDrag", "Box.Drag",
                                     "Box.Up", "Box.Click", "Box.EndDrag"));
}

TEST_F(PointerEventsTest, TheDragBeginsOnceThePointerHasMovedTheThresholdFromThePress) {
  struct Case {
    int threshold;
    Vector2 move;
    bool begins;
  };
  // The distance is measured in a straight line and reaching the threshold is enough: (6, 8) is
  // exactly 10 long and begins a drag, while (7, 7) is about 9.9 long and does not.
  const Case cases[] = {
      {10, {9, 0}, false}, {10, {10, 0}, true}, {10, {0, -10}, true}, {10, {7, 7}, false},
      {10, {6, 8}, true},  {20, {15, 0}, false}, {20, {12, 16}, true}, {0, {1, 0}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "threshold " << c.threshold << ", move (" << c.move.x << ", " << c.move.y << ")");
    // Each case has a runtime of its own, so the touches and steps below go through fresh and not
    // through the fixture's test.
    TestRuntime fresh{TestAssets()};
    // A BeginDrag left over from an earlier case would satisfy the search at the end of this one.
    Journal().clear();
    Canvas& own = MakeCanvas("Canvas");
    MakeHandler("Box", own.transform(), Rect(0, 0, 500, 500));
    events().pixelDragThreshold = c.threshold;
    fresh.input().Down(Vector2(200, 200));
    fresh.Step();
    fresh.input().Move(Vector2(200, 200) + c.move);
    fresh.Step();
    const bool began = std::find(Journal().begin(), Journal().end(), "Box.BeginDrag") != Journal().end();
    EXPECT_EQ(began, c.begins);
  }
}

TEST_F(PointerEventsTest, AMoveAndReleaseInOneFrameStillDragsBeforeTheRelease) {
  MakeHandler("Box", canvas->transform(), Rect(100, 100, 200, 200));
  Press(Vector2(150, 150));
  Journal().clear();
  // There is no step between the move and the release, so both arrive in the same frame. The drag
  // still has to begin and take one step before Up.
  test.input().Move(Vector2(190, 150));
  Release(Vector2(190, 150));
  EXPECT_THAT(Journal(), ElementsAre("Box.BeginDrag", "Box.Drag", "Box.Up", "Box.Click", "Box.EndDrag"));
}

TEST_F(PointerEventsTest, TheFirstObjectUpTheHierarchyWithAnEnabledHandlerGetsItOnEveryHandler) {
  PointerJournal& grandparent = MakeHandler("Grandparent", canvas->transform(), Rect(0, 0, 600, 600));
  RectTransform& parent = MakeRect("Parent", grandparent.transform(), Rect(0, 0, 400, 400));
  // Two handlers on one object would write the same name, so labels tell them apart in the
  // journal.
  auto* first = parent.gameObject().AddComponent<PointerJournal>();
  first->label = "ParentA";
  auto* second = parent.gameObject().AddComponent<PointerJournal>();
  second->label = "ParentB";
  auto* disabled = parent.gameObject().AddComponent<PointerJournal>();
  disabled->label = "ParentDisabled";
  // A disabled handler is passed over without stopping the event from reaching the enabled ones
  // beside it.
  disabled->SetEnabled(false);
  MakeImage("Child", parent, Rect(0, 0, 100, 100));  // hit, but has no handler

  // The hit falls on Child, and each event climbs from there to Parent, where both enabled
  // handlers get it in the order they were added. The climb ends there, so Grandparent records
  // nothing.
  Tap(Vector2(50, 50));
  EXPECT_THAT(Journal(), ElementsAre("ParentA.Down", "ParentB.Down", "ParentA.InitializePotentialDrag",
                                     "ParentB.InitializePotentialDrag", "ParentA.Up", "ParentB.Up",
                                     "ParentA.Click", "ParentB.Click"));

  // With every handler of the parent disabled, the grandparent is the first one up.
  Journal().clear();
  first->SetEnabled(false);
  second->SetEnabled(false);
  Tap(Vector2(50, 50));
  EXPECT_THAT(Journal(), ElementsAre("Grandparent.Down", "Grandparent.InitializePotentialDrag", "Grandparent.Up",
                                     "Grandparent.Click"));
}

TEST_F(PointerEventsTest, ABeginDragHandlerCanCancelTheDrag) {
  PointerJournal& box = MakeHandler("Box", canvas->transform(), Rect(100, 100, 200, 200));
  box.cancelDrag = true;
  Press(Vector2(150, 150));
  MoveTo(Vector2(200, 150));
  MoveTo(Vector2(250, 150));
  // The pointer is still over the box here, so the missing click comes from the cancelled drag and
  // not from where the release happened.
  Release(Vector2(250, 150));
  // The press ends with the drag: no drag steps, no end drag, no click.
  EXPECT_THAT(Journal(), ElementsAre("Box.Down", "Box.InitializePotentialDrag", "Box.BeginDrag", "Box.Up"));
}

TEST_F(PointerEventsTest, ADragTakenByAParentEndsTheChildsPressWithoutAClick) {
  PointerJournal& list = MakeHandler("List", canvas->transform(), Rect(0, 0, 600, 600));
  // The item takes the press and the list takes the drag, because ClickOnly has no drag handlers
  // and the search for one goes on to the parent.
  MakeImage("Item", list.transform(), Rect(100, 100, 100, 100)).gameObject().AddComponent<ClickOnly>();
  Press(Vector2(150, 150));
  MoveTo(Vector2(150, 200));
  Release(Vector2(150, 200));
  // Item.Up comes as soon as the list's drag has begun, ahead of its first Drag. The press is over
  // by then, so the release brings the item neither a second Up nor a Click.
  EXPECT_THAT(Journal(), ElementsAre("Item.Down", "List.InitializePotentialDrag", "List.BeginDrag", "Item.Up",
                                     "List.Drag", "List.EndDrag"));
}

TEST_F(PointerEventsTest, AReleaseAwayFromThePressIsNoClickAndACancelledTouchIsNone) {
  MakeImage("Item", canvas->transform(), Rect(100, 100, 100, 100)).gameObject().AddComponent<ClickOnly>();
  Press(Vector2(150, 150));
  test.input().Move(Vector2(500, 500));
  Release(Vector2(500, 500));
  // The press is still closed with an Up on the object that got the Down, although the pointer is
  // now far outside it.
  EXPECT_THAT(Journal(), ElementsAre("Item.Down", "Item.Up"));

  Journal().clear();
  Press(Vector2(150, 150));
  // The touch ends where it began, over the item, so position alone would allow a click.
  // Cancelling has to give the Up without it.
  test.input().Cancel();
  test.Step();
  EXPECT_THAT(Journal(), ElementsAre("Item.Down", "Item.Up"));
}

TEST_F(PointerEventsTest, EachFingerIsItsOwnPointer) {
  MakeHandler("Left", canvas->transform(), Rect(0, 0, 300, 300));
  MakeHandler("Right", canvas->transform(), Rect(600, 0, 300, 300));
  // The last argument is the finger. Both go down in one frame and are handled one after the
  // other, so Left's two entries precede Right's. They are lifted in the opposite order, and each
  // click must reach the object its own finger pressed.
  test.input().Down(Vector2(100, 100), 0);
  test.input().Down(Vector2(700, 100), 1);
  test.Step();
  test.input().Up(Vector2(700, 100), 1);
  test.Step();
  test.input().Up(Vector2(100, 100), 0);
  test.Step();
  EXPECT_THAT(Journal(), ElementsAre("Left.Down", "Left.InitializePotentialDrag", "Right.Down",
                                     "Right.InitializePotentialDrag", "Right.Up", "Right.Click", "Left.Up",
                                     "Left.Click"));
}

TEST_F(PointerEventsTest, APressedObjectDestroyedDuringTheGestureGetsNothingMore) {
  PointerJournal& box = MakeHandler("Box", canvas->transform(), Rect(100, 100, 200, 200));
  Press(Vector2(150, 150));
  // Starts the drag first, so that Drag, Up and EndDrag would all still be due to the box when it
  // is destroyed.
  MoveTo(Vector2(200, 150));
  Destroy(&box.gameObject());
  test.Step();
  // Drops what was recorded up to and including the frame of the destruction; just the events
  // after it are checked.
  Journal().clear();
  MoveTo(Vector2(250, 150));
  Release(Vector2(250, 150));
  EXPECT_THAT(Journal(), IsEmpty());
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(PointerEventsTest, EventsBuiltInCodeReachTheSameHandlers) {
  PointerJournal& box = MakeHandler("Box", canvas->transform(), Rect(100, 100, 200, 200));
  RectTransform& child = MakeRect("Child", box.transform(), Rect(0, 0, 10, 10));
  PointerEventData data;
  data.position = Vector2(150, 150);

  // Execute looks at the given object alone and returns whether a handler there took the event.
  // ExecuteHierarchy climbs from the object and returns the one that handled it, so the child,
  // which has no handler, gives false in the first form and the box in the second.
  EXPECT_TRUE(ExecuteEvents::Execute(&box.gameObject(), data, ExecuteEvents::endDragHandler));
  EXPECT_FALSE(ExecuteEvents::Execute(&child.gameObject(), data, ExecuteEvents::pointerUpHandler));
  EXPECT_EQ(ExecuteEvents::ExecuteHierarchy(&child.gameObject(), data, ExecuteEvents::pointerUpHandler),
            &box.gameObject());
  // To Execute, a disabled handler counts as none: the call returns false and leaves no third
  // entry in the journal.
  box.SetEnabled(false);
  EXPECT_FALSE(ExecuteEvents::Execute(&box.gameObject(), data, ExecuteEvents::pointerClickHandler));
  EXPECT_THAT(Journal(), ElementsAre("Box.EndDrag", "Box.Up"));
}

TEST_F(PointerEventsTest, PressingASelectableSelectsItAndPressingElsewhereClearsTheSelection) {
  Image& image = MakeImage("Button", canvas->transform(), Rect(100, 100, 200, 100));
  image.gameObject().AddComponent<Button>();
  // The backdrop can be hit but is not selectable, so a tap on it must clear the selection just as
  // a tap on nothing does.
  MakeImage("Backdrop", canvas->transform(), Rect(500, 500, 100, 100));

  Tap(Vector2(150, 150));
  EXPECT_EQ(events().currentSelectedGameObject(), &image.gameObject());
  // A repeated tap must keep the selection, not toggle it.
  Tap(Vector2(150, 150));
  EXPECT_EQ(events().currentSelectedGameObject(), &image.gameObject());
  Tap(Vector2(550, 550));
  EXPECT_EQ(events().currentSelectedGameObject(), nullptr);

  // The tap on the backdrop has cleared the selection, so it is set again from code to give the
  // next tap something to clear.
  events().SetSelectedGameObject(&image.gameObject());
  Tap(Vector2(900, 1500));  // nothing there
  EXPECT_EQ(events().currentSelectedGameObject(), nullptr);
}

TEST_F(PointerEventsTest, APressOnTheUiIsClaimedForThatFrameOnly) {
  MakeImage("Panel", canvas->transform(), Rect(0, 0, 400, 400));
  Press(Vector2(100, 100));
  EXPECT_TRUE(events().pointerDownClaimed());
  EXPECT_TRUE(events().IsPointerOverGameObject());
  EXPECT_TRUE(events().IsPointerOverGameObject(0));
  // The claim belongs to the frame of the press and is gone one frame later, whereas being over
  // the UI lasts for as long as the finger is held there.
  test.Step();  // held
  EXPECT_FALSE(events().pointerDownClaimed());
  EXPECT_TRUE(events().IsPointerOverGameObject());
  Release(Vector2(100, 100));

  Press(Vector2(800, 800));  // off the panel
  EXPECT_FALSE(events().pointerDownClaimed());
  EXPECT_FALSE(events().IsPointerOverGameObject());
  EXPECT_FALSE(events().IsPointerOverGameObject(0));
  Release(Vector2(800, 800));
}

}  // namespace
}  // namespace engine::testing

// Detachable items parked in a holder area: a drag inside the area goes home, leaving the area
// ends the drag at once and detaches the item for good.
#include <gtest/gtest.h>

#include "engine/ui/EventSystem.h"
#include "game/mechanics/DetachableDraggable.h"
#include "tests/game/mechanics/MechanicsTestSupport.h"

namespace game::testing {
namespace {

using namespace engine;

// Counts what the concrete item is asked to do once it is out.
class ParkedItem : public DetachableDraggable {
 public:
  int detachedActions = 0;
  void OnDetachedAction() override { ++detachedActions; }
};

class DetachableDraggableTest : public MechanicsTest {
 protected:
  void SetUp() override {
    MechanicsTest::SetUp();
    // Pivot at the bottom-left corner, so the item's offset from the area is its place in it.
    area = MakeImage("Holder", canvas->transform(), Rect(100, 100, 400, 400)).rectTransform();
    area->SetPivot(Vector2::zero());
    area->SetAnchoredPosition(Vector2(100, 100));
    item = &MakeItem<ParkedItem>("Wheel", Rect(250, 250, 100, 100));
    item->initialArea = area;
    item->onDetach.AddListener([this] { ++detaches; });
    test.Step();
  }
  RectTransform* area = nullptr;
  ParkedItem* item = nullptr;
  int detaches = 0;
};

TEST_F(DetachableDraggableTest, AtItsFirstFrameTheItemMovesIntoItsAreaKeepingItsOffset) {
  EXPECT_EQ(item->transform().parent(), area);
  EXPECT_EQ(item->positionInArea, Vector2(200, 200));
  EXPECT_EQ(item->rectTransform->anchoredPosition(), Vector2(200, 200));
  EXPECT_EQ(Centre(*item->rectTransform), Vector2(300, 300));
  EXPECT_EQ(item->currentArea.Get(), area);
}

TEST_F(DetachableDraggableTest, DraggedWithinTheAreaAndReleasedItTweensHome) {
  DragTo(Vector2(300, 300), Vector2(420, 420));
  Release(Vector2(420, 420));
  test.StepSeconds(0.5);
  EXPECT_FALSE(item->IsDetached());
  EXPECT_EQ(detaches, 0);
  EXPECT_EQ(item->transform().parent(), item->initialParent.Get());
  EXPECT_EQ(item->rectTransform->anchoredPosition(), item->originalAnchoredPosition);
}

TEST_F(DetachableDraggableTest, LeavingTheAreaEndsTheDragAtOnceAndLaterMovesDoNothing) {
  Press(Vector2(300, 300));
  MoveTo(Vector2(400, 300));
  EXPECT_TRUE(item->IsDragging());
  MoveTo(Vector2(700, 300));  // off the holder's graphic, the finger still down
  EXPECT_TRUE(item->IsDetached());
  EXPECT_FALSE(item->IsDragging());
  EXPECT_EQ(detaches, 1);
  EXPECT_EQ(item->detachedActions, 1);
  EXPECT_EQ(item->currentArea.Get(), nullptr);

  const Vector3 before = item->transform().position();
  test.StepSeconds(0.5);  // the tween home started by the hand-made drag end
  const Vector3 home = item->transform().position();
  EXPECT_NE(home, before);
  MoveTo(Vector2(900, 900));
  MoveTo(Vector2(950, 1000));
  Release(Vector2(950, 1000));
  test.StepSeconds(0.5);
  EXPECT_EQ(item->transform().position(), home);
  EXPECT_EQ(detaches, 1);

  DragTo(Vector2(home.x, home.y), Vector2(800, 800));  // detached: no drag starts
  EXPECT_FALSE(item->IsDragging());
  EXPECT_EQ(item->transform().position(), home);
}

TEST_F(DetachableDraggableTest, ResetToAreaParksADetachedItemAgain) {
  item->Detach();
  item->Detach();
  EXPECT_EQ(detaches, 1);
  item->ResetToArea();
  test.StepSeconds(0.5);
  EXPECT_FALSE(item->IsDetached());
  EXPECT_EQ(item->transform().parent(), area);
  EXPECT_EQ(item->rectTransform->anchoredPosition(), item->positionInArea);
}

TEST_F(DetachableDraggableTest, DisableInteractionsLetsTouchesThroughAndShrinksItAway) {
  item->DisableInteractions();
  test.StepSeconds(0.6);
  EXPECT_FALSE(item->canvasGroup->blocksRaycasts);
  EXPECT_FALSE(item->canvasGroup->interactable);
  EXPECT_NEAR(item->transform().localScale().x, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace game::testing

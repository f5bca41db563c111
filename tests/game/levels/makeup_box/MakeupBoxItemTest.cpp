// The makeup items, list and box on a small overlay canvas built here: the stick in each snap
// mode (the last turn wins), the drag bounds of a container with padding, the list's test for
// no items, and one box per scene.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "game/levels/makeup_box/MakeupBox.h"
#include "game/levels/makeup_box/MakeupBoxItem.h"
#include "game/levels/makeup_box/MakeupBoxListItem.h"
#include "tests/game/mechanics/MechanicsTestSupport.h"
#include "engine/core/RandomSource.h"

namespace game::testing {
namespace {

using namespace engine;

float Tilt(const Transform& transform) {
  const float z = transform.localEulerAngles().z;
  return z > 180.0f ? z - 360.0f : z;
}

class MakeupBoxItemTest : public MechanicsTest {
 protected:
  void SetUp() override {
    MechanicsTest::SetUp();
    place = &MakeImage("Place", canvas->transform(), Rect(600, 600, 120, 120));
    item = &MakeItem<MakeupBoxItem>("Item", Rect(100, 100, 80, 80));
    item->validTargets.emplace_back(place->rectTransform());
    test.Step();
  }
  void CarryToPlace() {
    DragTo(Centre(*item->rectTransform), Centre(*place->rectTransform()), 6);
    Release(Centre(*place->rectTransform()));
    test.StepSeconds(0.6);
  }

  Image* place = nullptr;
  MakeupBoxItem* item = nullptr;
};

TEST_F(MakeupBoxItemTest, SnappingOnReleaseTheItemEndsCentredAndUpright) {
  item->snapMode = SnapMode::SnapOnRelease;
  CarryToPlace();
  ASSERT_TRUE(item->IsStuck());
  EXPECT_EQ(item->rectTransform->anchoredPosition(), Vector2::zero());
  EXPECT_NEAR(Tilt(item->transform()), 0.0f, 0.01f);
  EXPECT_FALSE(item->image->raycastTarget);
}

// Stuck while the finger is down, the item gets the release's tilt after the stick's upright
// turn, and the later turn wins.
TEST_F(MakeupBoxItemTest, SnappingDuringTheDragTheReleaseTiltWins) {
  item->snapMode = SnapMode::SnapDuringDrag;
  test.runtime().random.Seed(7);  // a draw that is not 0
  CarryToPlace();
  ASSERT_TRUE(item->IsStuck());
  EXPECT_EQ(item->rectTransform->anchoredPosition(), Vector2::zero());
  const float tilt = Tilt(item->transform());
  EXPECT_GE(tilt, -30.01f);
  EXPECT_LE(tilt, 29.01f);
  EXPECT_GT(std::abs(tilt), 0.5f);
}

TEST_F(MakeupBoxItemTest, ADragStaysInsideTheCanvasLessThePadding) {
  // Anchored at the canvas's centre, as the level's items are, so the bounds match the screen.
  RectTransform& rect = *item->rectTransform;
  const Vector2 centre = Centre(rect);
  rect.SetAnchorMin(Vector2(0.5f, 0.5f));
  rect.SetAnchorMax(Vector2(0.5f, 0.5f));
  rect.SetAnchoredPosition(centre - Vector2(540, 960));
  item->boundsPadding = Vector2(30, 40);
  item->validTargets.clear();
  test.Step();
  DragTo(Centre(*item->rectTransform), Vector2(-500, -500), 6);
  // On the canvas (its own rectangle, pivot at its centre) the item stops at the corner.
  const Rect bounds = dynamic_cast<RectTransform&>(canvas->transform()).rect();
  EXPECT_NEAR(item->rectTransform->anchoredPosition().x, bounds.xMin() + 40 + 30, 0.5f);
  EXPECT_NEAR(item->rectTransform->anchoredPosition().y, bounds.yMin() + 40 + 40, 0.5f);
  item->enableDragBounds = false;
  MoveTo(Vector2(-600, -600));
  EXPECT_LT(item->rectTransform->anchoredPosition().x, bounds.xMin() + 40 + 30 - 50);
  Release(Vector2(-600, -600));
}

TEST_F(MakeupBoxItemTest, AListWithNoItemsHasThemAllInPlace) {
  GameObject* holder = GameObject::Create("Empty");
  auto* list = holder->AddComponent<MakeupBoxListItem>();
  EXPECT_TRUE(list->items.empty());
  EXPECT_TRUE(list->AllItemsStuck());
}

TEST_F(MakeupBoxItemTest, ASecondBoxRemovesItsWholeObject) {
  GameObject* first = GameObject::Create("Box");
  auto* box = first->AddComponent<MakeupBox>();
  GameObject* second = GameObject::Create("OtherBox");
  second->AddComponent<MakeupBox>();
  test.Step();
  EXPECT_EQ(MakeupBox::Instance(), box);
  EXPECT_EQ(Find("OtherBox"), nullptr);
  EXPECT_TRUE(test.Logged("Box: the makeup box has no _makeupBoxSpine, so it cannot be opened"));
}

}  // namespace
}  // namespace game::testing

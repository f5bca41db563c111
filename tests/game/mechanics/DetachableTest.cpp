// The pull-out element: held on the top layer, the threshold that sends it to its target, and
// its way back into its place when released earlier (also when pressed again on the way).
#include <gtest/gtest.h>

#include "game/mechanics/Detachable.h"
#include "tests/game/mechanics/MechanicsTestSupport.h"

namespace game::testing {
namespace {

using namespace engine;

// Lays out a canvas with a shelf, a neighbour, a target pocket and a top layer, then drives one
// sticker with a simulated finger. The tests step the clock and read the sticker's parent, sibling
// index, scale and position to tell which way it went. The closing step of the setup gives the
// sticker its first frame before a press arrives.
class DetachableTest : public MechanicsTest {
 protected:
  void SetUp() override {
    MechanicsTest::SetUp();
    shelf = &MakeRect("Shelf", canvas->transform(), Rect(0, 0, 1080, 1920));
    MakeImage("Neighbour", *shelf, Rect(700, 700, 100, 100));
    target = &MakeRect("Pocket", canvas->transform(), Rect(900, 1700, 100, 100));
    MakeRect("Top Layer", canvas->transform(), Rect(0, 0, 1080, 1920));
    element = &MakeItem<Detachable>("Sticker", Rect(250, 250, 100, 100), shelf);
    element->targetTransform = target;
    test.Step();
  }
  // Leaves the finger down at x = 300 + distance, so the caller can inspect the held element and
  // then release at that same point. A distance of 200 goes through 350, 400, 450 and 500.
  void Pull(float distance) {
    Press(Vector2(300, 300));
    for (int step = 1; step <= 4; ++step) MoveTo(Vector2(300 + distance * step / 4, 300));
  }

  RectTransform* shelf = nullptr;
  RectTransform* target = nullptr;
  Detachable* element = nullptr;
};

TEST_F(DetachableTest, HeldItIsLiftedOntoTheTopLayerAndPops) {
  Press(Vector2(300, 300));
  EXPECT_EQ(element->transform().parent(), element->topLayerContainer.Get());
  test.StepSeconds(0.3);
  EXPECT_NEAR(element->transform().localScale().x, 1.1f, 1e-4f);
}

TEST_F(DetachableTest, PulledLessThanTheThresholdItRejoinsItsPlaceWhereItWasDropped) {
  Pull(299.0f);
  EXPECT_FALSE(element->isHidden);
  Release(Vector2(599, 300));
  test.StepSeconds(0.3);
  EXPECT_EQ(element->transform().parent(), shelf);
  // Neighbour was made first and holds index 0, so 1 is the place the sticker had before it was
  // lifted.
  EXPECT_EQ(element->transform().GetSiblingIndex(), 1);
  EXPECT_NEAR(element->transform().localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(element->transform().position().x, 599.0f, 0.01f);
}

TEST_F(DetachableTest, PulledPastTheThresholdItFliesToItsTargetAndTakesNoMoreTouches) {
  Pull(301.0f);
  // Already set with the finger still down: the distance decides, not the release. 299 falls short
  // and 301 is enough.
  EXPECT_TRUE(element->isHidden);
  Release(Vector2(601, 300));
  test.StepSeconds(0.6);
  EXPECT_EQ(element->transform().position(), target->position());
  EXPECT_EQ(element->transform().parent(), element->topLayerContainer.Get());
  const Vector3 scale = element->transform().localScale();
  // This is the pocket's centre, where the element now lies, so the press would catch it if it
  // still took touches.
  Press(Vector2(950, 1750));
  MoveTo(Vector2(500, 1000));
  Release(Vector2(500, 1000));
  test.StepSeconds(0.5);
  EXPECT_EQ(element->transform().position(), target->position());
  EXPECT_EQ(element->transform().localScale(), scale);
}

TEST_F(DetachableTest, PressedAgainWhileShrinkingBackItStillEndsUnderItsOriginalParent) {
  Pull(200.0f);
  Release(Vector2(500, 300));
  test.StepSeconds(0.1);  // on its way back to 1, still on the top layer
  ASSERT_EQ(element->transform().parent(), element->topLayerContainer.Get());
  Press(Vector2(500, 300));
  Release(Vector2(500, 300));
  test.StepSeconds(0.3);
  EXPECT_EQ(element->transform().parent(), shelf);
  EXPECT_EQ(element->transform().GetSiblingIndex(), 1);
}

TEST(DetachableWithoutTopLayerTest, ItSaysWhatTheCanvasLacks) {
  engine::testing::TestRuntime test;
  RectTransform& root = RectTransform::CreateObject("Canvas");
  root.gameObject().AddComponent<Canvas>();
  RectTransform::CreateObject("Sticker", &root).gameObject().AddComponent<Detachable>();
  // No step has run since AddComponent, so the message must be logged while the component is being
  // added.
  EXPECT_TRUE(test.Logged("Sticker: the canvas has no direct child \"Top Layer\", so the element is not lifted while held"));
}

}  // namespace
}  // namespace game::testing

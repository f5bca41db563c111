// Fitting an element into its parent: one uniform scale, measured on the first frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/QRVUIFitInParent.h"
#include "tests/support/TestRuntime.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;
using engine::Vector3;

// The expected scale is the smaller of parent width over own width and parent height over own
// height, so the whole element stays inside its parent.
TEST(QRVUIFitInParentTest, TheElementTakesTheSmallerOfTheTwoRatiosOnAllAxes) {
  struct Case {
    Vector2 own, parent;
    float scale;
  };
  // The ratios are 0.5 and 1, 2 and 4, 6 and 2, then 1 and 1, so width decides in the first two
  // cases and height in the third.
  const Case cases[] = {
      {{400, 200}, {200, 200}, 0.5f},
      {{400, 200}, {800, 800}, 2.0f},
      {{100, 300}, {600, 600}, 2.0f},
      {{300, 300}, {300, 300}, 1.0f},
  };
  for (const Case& c : cases) {
    engine::testing::TestRuntime test;
    RectTransform& canvas = RectTransform::CreateObject("Canvas");
    canvas.gameObject().AddComponent<engine::Canvas>();
    RectTransform& parent = RectTransform::CreateObject("Parent", &canvas);
    parent.SetSizeDelta(c.parent);
    RectTransform& element = RectTransform::CreateObject("Element", &parent);
    element.SetSizeDelta(c.own);
    auto* fit = element.gameObject().AddComponent<QRVUIFitInParent>();
    test.Step();
    EXPECT_FLOAT_EQ(fit->delta, c.scale);
    EXPECT_EQ(element.localScale(), Vector3(c.scale, c.scale, c.scale));
    EXPECT_FLOAT_EQ(fit->w, c.own.x) << "the size before scaling";
    // A second fit against the doubled parent would give twice the scale, so an unchanged delta
    // after this step shows that the fit ran once.
    parent.SetSizeDelta(c.parent * 2.0f);
    test.Step();
    EXPECT_FLOAT_EQ(fit->delta, c.scale) << "fitted once, on the first frame";
  }
}

// Both failures are logged on the first frame in order of creation, which is why the checks can
// index the errors.
TEST(QRVUIFitInParentTest, AnEmptyElementOrOneWithoutARectangleParentIsLogged) {
  engine::testing::TestRuntime test;
  RectTransform& canvas = RectTransform::CreateObject("Canvas");
  RectTransform& empty = RectTransform::CreateObject("Empty", &canvas);
  empty.SetSizeDelta(Vector2(0, 100));
  empty.gameObject().AddComponent<QRVUIFitInParent>();
  engine::GameObject::Create("Plain")->AddComponent<QRVUIFitInParent>();
  test.Step();
  ASSERT_EQ(test.Errors().size(), 2u);
  EXPECT_THAT(test.Errors()[0], ::testing::HasSubstr("zero width or height"));
  EXPECT_THAT(test.Errors()[1], ::testing::HasSubstr("needs a RectTransform"));
  // The element that could not be fitted keeps its own scale, with no division by its zero width.
  EXPECT_EQ(empty.localScale(), Vector3(1, 1, 1));
}

}  // namespace
}  // namespace game

// The scroll view: dragging its content, the edges (clamped, elastic, unrestricted), inertia,
// the normalised position and drag handlers a derived view overrides.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class ScrollRectTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas& canvas = MakeCanvas("Canvas");
    // A 400 x 400 view at (100, 100) over a 400 x 1200 list whose top is at the view's top.
    Image& view = MakeImage("View", canvas.transform(), Rect(100, 100, 400, 400));
    view.gameObject().AddComponent<RectMask2D>();
    RectTransform& list = RectTransform::CreateObject("Content", &view.transform());
    list.SetAnchorMin(Vector2(0, 1));
    list.SetAnchorMax(Vector2(0, 1));
    list.SetPivot(Vector2(0, 1));
    list.SetSizeDelta(Vector2(400, 1200));
    list.gameObject().AddComponent<Image>();
    scroll = view.gameObject().AddComponent<ScrollRect>();
    scroll->content = &list;
    scroll->horizontal = false;
    content = &list;
  }

  // Presses in the view, crosses the drag threshold, then drags by `distance` up (negative:
  // down) in `steps` frames.
  void Drag(float distance, int steps = 1) {
    Press(Vector2(300, 300));
    MoveTo(Vector2(300, 320));  // the drag begins here
    for (int i = 1; i <= steps; ++i) MoveTo(Vector2(300, 320 + distance * static_cast<float>(i) / static_cast<float>(steps)));
  }
  float y() const { return content->anchoredPosition().y; }

  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
};

TEST_F(ScrollRectTest, TheEdgesHoldTheContentAsItsMovementTypeSays) {
  struct Case {
    const char* name;
    MovementType type;
    float drag;
    float whileHeldMin, whileHeldMax;  // the content's anchored y while still held
    float settled;                     // and a second after the release
  };
  const Case cases[] = {
      {"within the list", MovementType::Clamped, 200, 200, 200, 200},
      {"clamped above the top", MovementType::Clamped, -300, 0, 0, 0},
      {"clamped past the end", MovementType::Clamped, 1500, 800, 800, 800},
      {"elastic above the top", MovementType::Elastic, -300, -299, -1, 0},
      {"elastic past the end", MovementType::Elastic, 1500, 801, 1199, 800},
      {"unrestricted above the top", MovementType::Unrestricted, -300, -300, -300, -300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    content->SetAnchoredPosition(Vector2::zero());
    scroll->movementType = c.type;
    scroll->inertia = false;
    Drag(c.drag);
    EXPECT_GE(y(), c.whileHeldMin - 1e-3f);
    EXPECT_LE(y(), c.whileHeldMax + 1e-3f);
    Release(Vector2(300, 320 + c.drag));
    test.StepSeconds(1.0);
    EXPECT_NEAR(y(), c.settled, 0.5f);
  }
}

TEST_F(ScrollRectTest, AfterAFlingTheContentCoastsAndSlowsToAStop) {
  scroll->movementType = MovementType::Clamped;
  Drag(300, 10);  // 30 pixels a frame: 1800 per second
  Release(Vector2(300, 620));
  const float released = y();
  const float speed = scroll->velocity().y;
  EXPECT_GT(speed, 1000.0f);
  test.Step();
  EXPECT_GT(y(), released);
  EXPECT_LT(scroll->velocity().y, speed);
  test.StepSeconds(5.0);
  EXPECT_EQ(scroll->velocity(), Vector2::zero());
  EXPECT_LE(y(), 800.0f);  // clamped at the end even while coasting

  // A new press stops the coasting at once.
  content->SetAnchoredPosition(Vector2(0, 100));
  scroll->SetVelocity(Vector2(0, 500));
  Press(Vector2(300, 300));
  EXPECT_EQ(scroll->velocity(), Vector2::zero());
}

TEST_F(ScrollRectTest, TheNormalisedPositionRunsFromTheBottomEndToTheTop) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);  // the top is shown
  content->SetAnchoredPosition(Vector2(0, 800));
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.0f);
  scroll->SetVerticalNormalizedPosition(0.25f);
  EXPECT_FLOAT_EQ(y(), 600.0f);
  // A list shorter than the view cannot be scrolled.
  content->SetSizeDelta(Vector2(400, 100));
  content->SetAnchoredPosition(Vector2::zero());
  scroll->SetVerticalNormalizedPosition(0.0f);
  EXPECT_FLOAT_EQ(y(), 0.0f);
}

TEST_F(ScrollRectTest, OnlyTheAllowedAxisMoves) {
  scroll->movementType = MovementType::Unrestricted;
  scroll->inertia = false;
  Press(Vector2(300, 300));
  MoveTo(Vector2(320, 320));
  MoveTo(Vector2(420, 420));
  EXPECT_EQ(content->anchoredPosition(), Vector2(0, 100));
}

// Hands horizontal drags to the scroll view it sits in, as a nested list does.
class InnerList : public ScrollRect {
 public:
  ScrollRect* outer = nullptr;
  bool toOuter = false;
  void OnBeginDrag(PointerEventData& eventData) override {
    const Vector2 move = eventData.position - eventData.pressPosition;
    toOuter = std::abs(move.x) > std::abs(move.y);
    if (toOuter) outer->OnBeginDrag(eventData);
    else ScrollRect::OnBeginDrag(eventData);
  }
  void OnDrag(PointerEventData& eventData) override {
    if (toOuter) outer->OnDrag(eventData);
    else ScrollRect::OnDrag(eventData);
  }
  void OnEndDrag(PointerEventData& eventData) override {
    if (toOuter) outer->OnEndDrag(eventData);
    else ScrollRect::OnEndDrag(eventData);
  }
};

TEST_F(ScrollRectTest, ADerivedViewCanHandDragsToAnotherView) {
  // The outer view scrolls the whole list sideways; the inner one is the list itself.
  scroll->horizontal = true;
  scroll->vertical = false;
  scroll->movementType = MovementType::Unrestricted;
  scroll->inertia = false;
  auto* inner = content->gameObject().AddComponent<InnerList>();
  RectTransform& rows = RectTransform::CreateObject("Rows", content);
  rows.SetSizeDelta(Vector2(400, 3000));
  inner->content = &rows;
  inner->horizontal = false;
  inner->movementType = MovementType::Unrestricted;
  inner->inertia = false;
  inner->outer = scroll;

  Press(Vector2(300, 300));
  MoveTo(Vector2(330, 300));
  MoveTo(Vector2(380, 300));
  Release(Vector2(380, 300));
  EXPECT_EQ(content->anchoredPosition(), Vector2(50, 0));
  EXPECT_EQ(rows.anchoredPosition(), Vector2(0, 0));

  Press(Vector2(300, 300));
  MoveTo(Vector2(300, 330));
  MoveTo(Vector2(300, 380));
  Release(Vector2(300, 380));
  EXPECT_EQ(content->anchoredPosition(), Vector2(50, 0));
  EXPECT_EQ(rows.anchoredPosition(), Vector2(0, 50));
}

}  // namespace
}  // namespace engine::testing

// Nested scroll views: a swipe on a vertical list inside a horizontal pager goes to the view
// whose axis it follows, judged on its first step, through the real input path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/framework/QRVInnerScrollRect.h"
#include "tests/support/TestRuntime.h"

namespace game {
namespace {

using engine::RectTransform;
using engine::Vector2;

// A rectangle under `parent` with the given anchor, pivot, position and size.
RectTransform& Place(const std::string& name, engine::Transform& parent, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform& rect = RectTransform::CreateObject(name, &parent);
  rect.SetAnchorMin(anchor);
  rect.SetAnchorMax(anchor);
  // The anchor doubles as the pivot, so position (0, 0) puts that corner of the rectangle on the
  // same corner of its parent. With (0, 1) the content hangs from the top edge.
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

// Exactly one axis is on per view. Clamping and the lack of inertia mean content stays where the
// drag left it, so a non-zero offset can be put down to the swipe.
template <class View>
View& ScrollView(RectTransform& rect, RectTransform& content, bool horizontal) {
  auto* view = rect.gameObject().AddComponent<View>();
  view->content = &content;
  view->horizontal = horizontal;
  view->vertical = !horizontal;
  view->movementType = engine::MovementType::Clamped;
  view->inertia = false;
  return *view;
}

class QRVInnerScrollRectTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RectTransform& canvas = RectTransform::CreateObject("Canvas");
    canvas.gameObject().AddComponent<engine::Canvas>();
    RectTransform& pager = Place("Pager", canvas, Vector2(0, 0), Vector2(0, 0), Vector2(1080, 1920));
    // Three screens wide, 3 * 1080 = 3240, so the pages can move left from 0 but not right.
    pages = &Place("Pages", pager, Vector2(0, 0), Vector2(0, 0), Vector2(3240, 1920));
    outer = &ScrollView<engine::ScrollRect>(pager, *pages, true);
    RectTransform& list = Place("List", *pages, Vector2(0, 0), Vector2(0, 0), Vector2(1080, 1920));
    list.gameObject().AddComponent<engine::Image>();  // what the pointer hits
    // Three screens high, 3 * 1920 = 5760, and hung from the top, so the rows can move up from 0
    // but not down.
    rows = &Place("Rows", list, Vector2(0, 1), Vector2(0, 0), Vector2(1080, 5760));
    inner = &ScrollView<QRVInnerScrollRect>(list, *rows, false);
    test.Step();
  }
  void Swipe(Vector2 from, Vector2 to) {
    // The path goes on a quarter further in the same direction, so there is movement after the
    // step that picks the view. A move of (-200, 30) from (540, 960) passes (340, 990) and ends at
    // (290, 997.5).
    test.DragAlong({from, to, to + (to - from) * 0.25f}, 1);
    test.StepFrames(2);
  }

  engine::testing::TestRuntime test;
  engine::ScrollRect* outer = nullptr;
  QRVInnerScrollRect* inner = nullptr;
  RectTransform* pages = nullptr;
  RectTransform* rows = nullptr;
};

TEST_F(QRVInnerScrollRectTest, TheOuterViewIsTheNearestAncestorScrollView) {
  EXPECT_EQ(inner->outerScroll.Get(), outer);
}

TEST_F(QRVInnerScrollRectTest, ASwipeGoesToTheViewWhoseAxisItFollows) {
  struct Case {
    const char* name;
    Vector2 move;
    bool outerMoves;
  };
  // Each swipe heads where the clamped content has room, left or up, or the chosen view would stay
  // at 0 too. On a tie, 200 against 200, the inner list keeps the drag.
  const Case cases[] = {
      {"mostly horizontal", Vector2(-200, 30), true},
      {"mostly vertical", Vector2(30, 200), false},
      {"exactly 45 degrees", Vector2(-200, 200), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case left one view displaced, and the checks below compare with zero.
    pages->SetAnchoredPosition(Vector2(0, 0));
    rows->SetAnchoredPosition(Vector2(0, 0));
    Swipe(Vector2(540, 960), Vector2(540, 960) + c.move);
    EXPECT_EQ(pages->anchoredPosition().x != 0.0f, c.outerMoves) << pages->anchoredPosition().x;
    EXPECT_EQ(rows->anchoredPosition().y != 0.0f, !c.outerMoves) << rows->anchoredPosition().y;
    EXPECT_FALSE(inner->sendToOuter) << "cleared when the drag ends";
    EXPECT_FALSE(outer->isDragging());
    EXPECT_FALSE(inner->isDragging());
  }
}

TEST_F(QRVInnerScrollRectTest, ASecondaryButtonDragsNeitherView) {
  // The handlers are called directly with hand-made data. The pointer moves 300 - 540 = -240 along
  // x, which would suit the pager, so the button is what stops the drag.
  engine::PointerEventData data;
  data.button = engine::PointerButton::Right;
  data.pressPosition = Vector2(540, 960);
  data.position = Vector2(300, 960);
  inner->OnBeginDrag(data);
  inner->OnDrag(data);
  inner->OnEndDrag(data);
  EXPECT_FALSE(outer->isDragging());
  EXPECT_FALSE(inner->isDragging());
  EXPECT_EQ(pages->anchoredPosition(), Vector2(0, 0));
  EXPECT_EQ(rows->anchoredPosition(), Vector2(0, 0));
}

TEST_F(QRVInnerScrollRectTest, WithoutAnOuterViewItIsAPlainScrollView) {
  // The parent chain runs from the pages to the pager to the canvas, so the list ends up directly
  // under the canvas with no scroll view above it.
  inner->transform().SetParent(&pages->transform().parent()->parent()->gameObject().transform(), false);
  // Clearing the reference as well ensures that the swipe cannot be passed to the pager.
  inner->outerScroll.Reset();
  Swipe(Vector2(540, 960), Vector2(560, 1200));
  EXPECT_NE(rows->anchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace game

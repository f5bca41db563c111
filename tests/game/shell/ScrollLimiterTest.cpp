// The level list's limits: dragged or flung past them it stops at the limit in the same frame,
// the "to the top" button follows the scroll, and ScrollToTop glides back.
#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/ScrollLimiter.h"
#include "tests/game/shell/LevelButtonManagerFixture.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {
namespace {

using engine::RectTransform;
using engine::Vector2;

// The runtime is a member, so it is already up when SetUp creates objects and still there when the
// test body ends.
class ScrollLimiterTest : public ::testing::Test {
 protected:
  // A list 1000 units high over content 3000 high, limited to [0, maxY].
  void SetUp() override {
    RectTransform& canvas = RectTransform::CreateObject("Canvas");
    canvas.gameObject().AddComponent<engine::Canvas>();
    RectTransform& view = RectTransform::CreateObject("List", &canvas);
    view.SetSizeDelta(Vector2(1080.0f, 1000.0f));
    // Fully transparent: the image draws nothing but gives the pointer something to hit over the
    // whole list.
    view.gameObject().AddComponent<engine::Image>()->color = engine::Color(1, 1, 1, 0);
    content = &RectTransform::CreateObject("Content", &view);
    content->SetAnchorMin(Vector2(0.0f, 1.0f));
    content->SetAnchorMax(Vector2(1.0f, 1.0f));
    // Anchored and pivoted at the top, the content has y 0 when its top edge meets the view's, and
    // y grows as the list scrolls down. Its own range would be 3000 - 1000 = 2000, so with maxY at
    // 300 it is the limiter that stops the list, well before the content ends.
    content->SetPivot(Vector2(0.5f, 1.0f));
    content->SetSizeDelta(Vector2(0.0f, 3000.0f));
    scroll = view.gameObject().AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    limiter = view.gameObject().AddComponent<ScrollLimiter>();
    limiter->scrollRect = scroll;
    limiter->content = content;
    limiter->minY = 0.0f;
    limiter->maxY = 300.0f;
    RectTransform& top = RectTransform::CreateObject("ScrollTop", &canvas);
    top.SetAnchoredPosition(Vector2(400.0f, -800.0f));
    top.gameObject().AddComponent<engine::Image>();
    limiter->scrollTopButton = top.gameObject().AddComponent<engine::Button>();
    test.Step();
  }
  float ContentY() const { return content->anchoredPosition().y; }
  // A finger from the list's middle, moved by `dy` in `frames` equal steps, then lifted.
  void Drag(float dy, int frames, bool checkEachFrame = true) {
    const Vector2 start(540.0f, 960.0f);
    test.Press(start);
    for (int i = 1; i <= frames; ++i) {
      // Each position is worked out from the start, so no rounding adds up and the last move lands
      // exactly on dy. Drag(900, 12) moves 75 a frame.
      test.MoveTo(start + Vector2(0.0f, dy * i / frames));
      if (checkEachFrame) ExpectWithinLimits();
    }
    test.Release();
  }
  void ExpectWithinLimits() const {
    // The small tolerance allows for float rounding only; a visible overshoot still fails.
    EXPECT_GE(ContentY(), limiter->minY - 1e-3f);
    EXPECT_LE(ContentY(), limiter->maxY + 1e-3f);
  }

  engine::testing::TestRuntime test;
  RectTransform* content = nullptr;
  engine::ScrollRect* scroll = nullptr;
  ScrollLimiter* limiter = nullptr;
};

TEST_F(ScrollLimiterTest, AListDraggedPastItsLimitsStopsThereInTheSameFrameAndStandsStill) {
  // The second drag starts where the first one stopped, at 300, and 1200 down is far more than the
  // way back to 0. Swapping the two would leave the downward drag starting at its limit.
  for (const float dy : {900.0f, -1200.0f}) {
    SCOPED_TRACE(dy > 0 ? "up, past maxY" : "down, past minY");
    Drag(dy, 12);
    EXPECT_FLOAT_EQ(ContentY(), dy > 0 ? 300.0f : 0.0f);
    EXPECT_EQ(scroll->velocity(), Vector2::zero()) << "its motion stopped";
    test.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(ContentY(), dy > 0 ? 300.0f : 0.0f) << "no coasting or spring back afterwards";
  }
}

TEST_F(ScrollLimiterTest, AFlingThatCoastsPastTheLimitIsStoppedInTheFrameItCrosses) {
  // Raised so that the 700 drag ends inside the limit and only the coasting after the release can
  // reach it.
  limiter->maxY = 1200.0f;
  Drag(700.0f, 4, false);  // a fast swipe: the list coasts on after the release
  const float released = ContentY();
  ASSERT_LT(released, 1200.0f);
  for (int frame = 0; frame < 120; ++frame) {
    test.Step();
    ExpectWithinLimits();
  }
  // Keeps the loop above honest: a list that never moved after the release would pass every limit
  // check.
  EXPECT_GT(ContentY(), released) << "it coasted";
}

TEST_F(ScrollLimiterTest, TheToTopButtonShowsExactlyWhileTheListIsScrolledMoreThan500Down) {
  // With the usual maxY of 300 the limiter would pull the list back before it ever got to 501.
  limiter->maxY = 2000.0f;
  engine::GameObject& button = limiter->scrollTopButton->gameObject();
  // 500 itself still hides the button, as the list must be scrolled by more than that. The last
  // entry checks that the button goes away again after having been shown.
  for (const auto& [y, shown] : {std::pair{0.0f, false}, {500.0f, false}, {501.0f, true}, {1500.0f, true}, {20.0f, false}}) {
    content->SetAnchoredPosition(Vector2(0.0f, y));
    test.Step();
    EXPECT_EQ(button.activeSelf(), shown) << "at " << y;
  }
}

TEST_F(ScrollLimiterTest, ScrollToTopGlidesBackInFourTenthsOfASecond) {
  limiter->maxY = 2000.0f;
  content->SetAnchoredPosition(Vector2(0.0f, 1200.0f));
  test.Step();
  limiter->ScrollToTop();
  test.StepSeconds(0.2);
  EXPECT_GT(ContentY(), 0.0f);
  // At half time OutCubic has covered 1 - 0.5^3 = 0.875 of the way, leaving about 150 of the 1200.
  // An even glide would still be at 600, so the bound of 300 tells the two apart.
  EXPECT_LT(ContentY(), 300.0f) << "OutCubic: most of the way after half the time";
  // 0.45 s in all, just past the 0.4 s glide.
  test.StepSeconds(0.25);
  EXPECT_FLOAT_EQ(ContentY(), 0.0f);
}

// Runs on the real "Home" menu, so it checks the limits set in that scene and not the ones this
// file's fixture makes up.
TEST_F(HomeMenuTest, TheMenusListPulledDownPastItsTopStaysAtTheTopInEveryFrame) {
  OpenHome(NumberedCatalogue(12));
  // Cast by reference, so a parent that is no RectTransform throws and ends the test here.
  engine::RectTransform& list = dynamic_cast<engine::RectTransform&>(*grid->contentParent);
  const Vector2 start(540.0f, 1000.0f);
  test.input().Down(start);
  test.Step();
  for (int i = 1; i <= 10; ++i) {
    test.input().Move(start - Vector2(0.0f, 40.0f * i));
    test.Step();
    EXPECT_FLOAT_EQ(list.anchoredPosition().y, 0.0f) << "frame " << i;
  }
  // Lifted where the last move left it, so the release adds no motion. The half second after it
  // would show any spring or coasting.
  test.input().Up(start - Vector2(0.0f, 400.0f));
  test.StepSeconds(0.5);
  EXPECT_FLOAT_EQ(list.anchoredPosition().y, 0.0f);
}

}  // namespace
}  // namespace game::testing

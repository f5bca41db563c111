// The slider: its value from the pointer and from code, the fill and handle, and its event.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Slider.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class SliderTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    Canvas& canvas = MakeCanvas("Canvas");
    // A 400-wide track at x = 100 with a fill area and a handle area filling it.
    Image& background = MakeImage("Slider", canvas.transform(), Rect(100, 100, 400, 40));
    RectTransform& fillArea = MakeRect("Fill Area", background.transform(), Rect(0, 0, 400, 40));
    RectTransform& fill = MakeRect("Fill", fillArea, Rect(0, 0, 0, 0));
    fill.SetAnchorMax(Vector2(0, 1));  // full height; the slider sets the width
    fill.SetSizeDelta(Vector2::zero());
    RectTransform& handleArea = MakeRect("Handle Area", background.transform(), Rect(0, 0, 400, 40));
    RectTransform& handle = MakeRect("Handle", handleArea, Rect(0, 0, 20, 40));
    handle.SetPivot(Vector2(0.5f, 0.5f));
    handle.SetAnchoredPosition(Vector2::zero());
    slider = background.gameObject().AddComponent<Slider>();
    slider->fillRect = &fill;
    slider->handleRect = &handle;
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->onValueChanged.AddListener([](float value) { Journal().push_back("value " + std::to_string(value)); });
  }
  Slider* slider = nullptr;
};

TEST_F(SliderTest, PressingAndDraggingSetTheValueAlongTheTrack) {
  Press(Vector2(200, 120));  // a quarter of the way
  EXPECT_FLOAT_EQ(slider->value(), 2.5f);
  MoveTo(Vector2(400, 120));  // no threshold: the first move drags
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  MoveTo(Vector2(900, 120));  // past the end
  EXPECT_FLOAT_EQ(slider->value(), 10.0f);
  Release(Vector2(900, 120));
  EXPECT_THAT(Journal(), ElementsAre("value 2.500000", "value 7.500000", "value 10.000000"));
  // The fill spans up to the value and the handle sits on it.
  EXPECT_EQ(slider->fillRect->anchorMax(), Vector2(1, 1));
  EXPECT_EQ(slider->handleRect->anchorMin().x, 1.0f);
}

TEST_F(SliderTest, CodeSetsTheValueClampedAndRoundedAndNotifiesOnlyWhenAsked) {
  slider->wholeNumbers = true;
  slider->SetValue(3.6f);
  EXPECT_FLOAT_EQ(slider->value(), 4.0f);
  slider->SetValue(-5.0f);
  EXPECT_FLOAT_EQ(slider->value(), 0.0f);
  slider->SetValueWithoutNotify(6.0f);
  EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.6f);
  EXPECT_EQ(slider->handleRect->anchorMax().x, 0.6f);
  slider->SetValue(6.0f);  // no change, no event
  EXPECT_THAT(Journal(), ElementsAre("value 4.000000", "value 0.000000"));
}

TEST_F(SliderTest, AReversedSliderCountsFromItsFarEnd) {
  slider->direction = SliderDirection::RightToLeft;
  Press(Vector2(200, 120));
  EXPECT_FLOAT_EQ(slider->value(), 7.5f);
  EXPECT_EQ(slider->fillRect->anchorMin().x, 0.25f);
  EXPECT_EQ(slider->fillRect->anchorMax().x, 1.0f);
}

}  // namespace
}  // namespace engine::testing

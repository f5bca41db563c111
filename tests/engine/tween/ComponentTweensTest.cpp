// The shortcuts on drawing and interface components: what they drive, and that the component is
// their target.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

class ComponentTweensTest : public ::testing::Test {
 protected:
  template <class T>
  T& Make() {
    return *GameObject::Create("Thing")->AddComponent<T>();
  }
  // Half of a linear one-second tween, then a kill by target; returns what Kill found.
  int HalfWayThenKill(TweenHandle tween, Object& target) {
    // With a linear ease, half the time means half the change, so the expected values are plain
    // midpoints.
    tween.SetEase(Ease::Linear);
    test.StepSeconds(0.5, 0.25f);
    // A count of 1 proves that the component itself is the tween's target. The kill also freezes
    // the value there, so steps taken for later tweens do not move it.
    return Tween::KillAll(target);
  }
  TestRuntime test;
};

TEST_F(ComponentTweensTest, FadesChangeOnlyTheAlpha) {
  auto& sprite = Make<SpriteRenderer>();
  auto& text = Make<Text>();
  auto& group = Make<CanvasGroup>();
  // The sprite fades from 1 down to 0 and the text from 0 up to 1, so both directions meet at 0.5
  // with their red and green untouched.
  sprite.color = Color(1, 0, 0, 1);
  text.color = Color(0, 1, 0, 0);
  EXPECT_EQ(HalfWayThenKill(Tween::Fade(sprite, 0.0f, 1.0f), sprite), 1);
  EXPECT_EQ(HalfWayThenKill(Tween::Fade(text, 1.0f, 1.0f), text), 1);
  EXPECT_EQ(HalfWayThenKill(Tween::Fade(group, 0.0f, 1.0f), group), 1);
  EXPECT_EQ(sprite.color, Color(1, 0, 0, 0.5f));
  EXPECT_EQ(text.color, Color(0, 1, 0, 0.5f));
  EXPECT_FLOAT_EQ(group.alpha, 0.5f);
}

TEST_F(ComponentTweensTest, TintsBlendTheWholeColour) {
  auto& sprite = Make<SpriteRenderer>();
  auto& image = Make<Image>();
  EXPECT_EQ(HalfWayThenKill(Tween::Tint(sprite, Color::black(), 1.0f), sprite), 1);
  // Clear has zero in all four channels, so unlike the tint to black this one halves the alpha
  // too.
  EXPECT_EQ(HalfWayThenKill(Tween::Tint(image, Color::clear(), 1.0f), image), 1);
  EXPECT_EQ(sprite.color, Color(0.5f, 0.5f, 0.5f, 1.0f));
  EXPECT_EQ(image.color, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

TEST_F(ComponentTweensTest, CameraSizeAndAnchoredPositionFollowTheirTweens) {
  auto& camera = Make<Camera>();
  RectTransform& rect = RectTransform::CreateObject("Button");
  rect.SetAnchoredPosition(Vector2(100, 50));
  EXPECT_EQ(HalfWayThenKill(Tween::OrthoSize(camera, 11.5f, 1.0f), camera), 1);
  // Relative makes (10, 10) an offset: the end is (110, 60) and half way is (105, 55). As an
  // absolute target, half way would be (55, 30).
  EXPECT_EQ(HalfWayThenKill(Tween::AnchorPos(rect, Vector2(10, 10), 1.0f).SetRelative(), rect), 1);
  EXPECT_FLOAT_EQ(camera.orthographicSize, 8.25f);
  EXPECT_EQ(rect.anchoredPosition(), Vector2(105, 55));
}

TEST_F(ComponentTweensTest, DestroyingTheComponentEndsItsFade) {
  auto& sprite = Make<SpriteRenderer>();
  TweenHandle fade = Tween::Fade(sprite, 0.0f, 1.0f);
  // Destroys only the component and leaves its game object in place, so the fade must follow the
  // component's life.
  Destroy(&sprite);
  test.StepSeconds(0.5, 0.25f);
  EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace engine::testing

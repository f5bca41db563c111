// The panel effects: PanelScaler's grow and shrink on game time, and the endless attention
// pulse of UI_DoTweenEffects.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "game/shell/PanelScaler.h"
#include "game/shell/UI_DoTweenEffects.h"
#include "tests/support/TestRuntime.h"
#include "engine/time/TimeState.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;
using engine::testing::TestRuntime;

// One frame at 60 per second. Tests add two of them to a duration so that the last step of a
// change has surely run.
constexpr float kDt = 1.0f / 60.0f;
const Vector3 kNormal(1.0f, 1.0f, 1.0f);
const Vector3 kHidden(0.0f, 0.0f, 0.0f);

class PanelScalerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    panel = GameObject::Create("Panel");
    // The scaler sits on an object of its own because hiding deactivates the panel, and the scaler
    // has to go on working after that.
    scaler = GameObject::Create("Buttons")->AddComponent<PanelScaler>();
    scaler->panel = engine::Ref<GameObject>(panel);
    test.Step();  // it starts
  }
  Vector3 Scale() const { return panel->transform().localScale(); }
  void SetTimeScale(float scale) { test.runtime().time.timeScale = scale; }

  TestRuntime test;
  GameObject* panel = nullptr;
  PanelScaler* scaler = nullptr;
};

TEST_F(PanelScalerTest, ItStartsHiddenAtTheHiddenScale) {
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Scale(), kHidden);
}

TEST_F(PanelScalerTest, ShowGrowsThePanelInAFifthOfASecond) {
  scaler->ShowPanel();
  EXPECT_TRUE(panel->activeSelf());
  // Half of the fifth of a second, so the scale should be near 0.5; the bounds leave room for a
  // frame more or less.
  test.StepSeconds(0.1);
  EXPECT_GT(Scale().x, 0.4f);
  EXPECT_LT(Scale().x, 0.65f);
  test.StepSeconds(0.1 + 2 * kDt);
  // An exact comparison: the change has to end on the target scale itself and not merely close to
  // it.
  EXPECT_EQ(Scale(), kNormal);
}

TEST_F(PanelScalerTest, HideShrinksThePanelAndThenHidesIt) {
  scaler->ShowPanel();
  test.StepSeconds(0.3);
  scaler->HidePanel();
  test.StepSeconds(0.1);
  // Halfway through the shrink the panel must still be active, since it is switched off only once
  // the shrink is done.
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_LT(Scale().x, 0.65f);
  test.StepSeconds(0.1 + 2 * kDt);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Scale(), kHidden);
}

TEST_F(PanelScalerTest, AShowDuringAHideStopsTheHideSoThePanelStaysShown) {
  scaler->ShowPanel();
  test.StepSeconds(0.3);
  scaler->HidePanel();
  test.StepSeconds(0.1);
  scaler->ShowPanel();
  // The interrupted hide had about 0.1 s left. Waiting 0.5 s lets it finish if it were still
  // running, and it would then deactivate the panel.
  test.StepSeconds(0.5);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Scale(), kNormal);
}

TEST_F(PanelScalerTest, APanelShownAtTimeScaleZeroStaysAtTheHiddenScaleUntilTimeRuns) {
  SetTimeScale(0.0f);
  test.Step();  // a button press comes in a frame of time scale 0
  scaler->ShowPanel();
  // Five times the normal growing time passes here, so a scaler that ran on unscaled time would be
  // at full size by now.
  test.StepSeconds(1.0);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(Scale(), kHidden);
  SetTimeScale(1.0f);
  test.StepSeconds(0.25);
  EXPECT_EQ(Scale(), kNormal);
}

TEST_F(PanelScalerTest, TheScalesAndSpeedComeFromTheSceneData) {
  // Changed after the scaler has started, so ShowPanel must read the fields when it is called and
  // not use copies taken at start.
  scaler->hiddenScale = Vector3(0.5f, 0.5f, 1.0f);
  scaler->normalScale = Vector3(2.0f, 2.0f, 1.0f);
  scaler->scaleSpeed = 2.0f;  // half a second a change
  scaler->ShowPanel();
  test.StepSeconds(0.25);
  // After half of the half second the scale is midway between the two: 0.5 + (2.0 - 0.5) / 2 =
  // 1.25.
  EXPECT_NEAR(Scale().x, 1.25f, 0.1f);
  test.StepSeconds(0.3);
  EXPECT_EQ(Scale(), Vector3(2.0f, 2.0f, 1.0f));
}

TEST_F(PanelScalerTest, WithoutAPanelTheButtonsSayWhatToSet) {
  scaler->panel.Reset();
  scaler->ShowPanel();
  scaler->HidePanel();
  test.StepFrames(3);
  EXPECT_EQ(test.CountLogged("PanelScaler.ShowPanel needs its `panel` set"), 1);
  EXPECT_EQ(test.CountLogged("PanelScaler.HidePanel needs its `panel` set"), 1);
  EXPECT_TRUE(test.Errors().empty());
}

class UiDoTweenEffectsTest : public ::testing::Test {
 protected:
  // An element set up the way scene data sets it: fields first, then created (Awake).
  template <class Configure>
  UI_DoTweenEffects& Make(Configure configure, bool withImage = true) {
    GameObject* element = GameObject::Create("Badge");
    element->SetActive(false);
    // Added before the effects component, so the image is already on the element when the effects
    // wake and look for it.
    if (withImage) element->AddComponent<engine::Image>();
    auto* effects = element->AddComponent<UI_DoTweenEffects>();
    configure(*effects);
    element->SetActive(true);
    return *effects;
  }
  static Vector3 Scale(const UI_DoTweenEffects& e) { return e.transform().localScale(); }
  // Only for elements made with an image, as the component is used without a check.
  static float Alpha(const UI_DoTweenEffects& e) { return e.GetComponent<engine::Image>()->color.a; }

  TestRuntime test;
};

TEST_F(UiDoTweenEffectsTest, TheDefaultPulseScalesAndFadesThereAndBackForEver) {
  auto& effects = Make([](UI_DoTweenEffects&) {});
  const Vector3 rotation = effects.transform().eulerAngles();
  // One pass of the pulse takes 0.4 s, so odd passes end at scale 1.2 and alpha 0.3 and even
  // passes end back at 1. The 4.0 s below are ten passes, which end at the start value, and one
  // more pass then shows that the pulse is still running.
  test.StepSeconds(0.4);
  EXPECT_EQ(Scale(effects), Vector3(1.2f, 1.2f, 1.0f));
  EXPECT_NEAR(Alpha(effects), 0.3f, 1e-4f);
  test.StepSeconds(0.4);
  EXPECT_EQ(Scale(effects), Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_NEAR(Alpha(effects), 1.0f, 1e-4f);
  test.StepSeconds(4.0);
  EXPECT_EQ(Scale(effects), Vector3(1.0f, 1.0f, 1.0f)) << "still pulsing after ten passes";
  test.StepSeconds(0.4);
  EXPECT_EQ(Scale(effects), Vector3(1.2f, 1.2f, 1.0f));
  EXPECT_EQ(effects.transform().eulerAngles(), rotation) << "the rotation is off by default";
}

TEST_F(UiDoTweenEffectsTest, TheRotationTurnsBeyond360Degrees) {
  auto& effects = Make([](UI_DoTweenEffects& e) {
    e.scaleEffect = false;
    e.fadeEffect = false;
    e.rotateEffect = true;
    // Linear easing makes half the time equal half the angle, so the check at 0.2 s has a simple
    // expected value.
    e.ease = engine::Ease::Linear;
    // 390 degrees ends in the same pose as 30, so only the middle of the turn tells them apart:
    // 195 for the full turn, 15 for the shortest way.
    e.rotationAngle = Vector3(0.0f, 0.0f, 390.0f);
  });
  test.StepSeconds(0.2);
  EXPECT_NEAR(effects.transform().eulerAngles().z, 195.0f, 0.5f) << "half of 390, not half of 30";
  EXPECT_EQ(Scale(effects), Vector3(1.0f, 1.0f, 1.0f));
  EXPECT_NEAR(Alpha(effects), 1.0f, 1e-4f);
}

TEST_F(UiDoTweenEffectsTest, WithoutAnImageOnlyTheFadeIsLeftOut) {
  auto& effects = Make([](UI_DoTweenEffects&) {}, false);
  EXPECT_FALSE(effects.img);
  test.StepSeconds(0.4);
  EXPECT_EQ(Scale(effects), Vector3(1.2f, 1.2f, 1.0f));
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(UiDoTweenEffectsTest, ThePulseStandsStillAtTimeScaleZero) {
  auto& effects = Make([](UI_DoTweenEffects&) {});
  test.StepSeconds(0.2);
  // Taken halfway through a pass, where both a pulse that went on and one that jumped back to its
  // start would differ from it.
  const Vector3 held = Scale(effects);
  test.runtime().time.timeScale = 0.0f;
  test.StepSeconds(1.0);
  EXPECT_EQ(Scale(effects), held);
}

}  // namespace
}  // namespace game::testing

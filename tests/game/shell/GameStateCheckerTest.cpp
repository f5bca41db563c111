// The level state keeper on the real loading scene: the reset at every scene load, the hint
// nudge and its wiggle, the stars on the win panel, the correct-placement burst, the panel
// pop-ins, and the rotation shake.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Image.h"
#include "game/shell/PanelPopup.h"
#include "tests/game/shell/ShellSceneFixture.h"
#include "tests/game/shell/ShellTestLevel.h"
#include "engine/scene/SceneManager.h"

namespace game::testing {
namespace {

using ::testing::ElementsAreArray;

// Runs each test from the loading scene with the keeper alive in it, and keeps the hint button's
// transform plus the position it had before any nudge, which the wiggle checks measure against.
class GameStateCheckerTest : public ShellSceneTest {
 protected:
  void SetUp() override {
    LoadLoadingScene();
    // The cast has to succeed, since the next line reads through it: anchoredPosition belongs to
    // RectTransform, not to the plain transform the button returns.
    hint = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(&keeper().hintButton->transform()));
    rest = hint->anchoredPosition();
  }
  // The scene under play: a level that does not win by itself.
  void PlayLevel() {
    Load("Lv2");
    // Drops what the loading wrote, so a later Logged() can be satisfied only by a message from
    // play.
    test.ClearLog();
  }
  bool Wiggling() { return keeper().isHightLightHintButton; }

  engine::Ref<engine::RectTransform> hint;
  engine::Vector2 rest;
};

TEST_F(GameStateCheckerTest, EverySceneLoadResetsTheLevelStateBeforeTheLevelStarts) {
  // Each value set here differs from the one expected after the load (2 stars against 3, a hint
  // already used, an open panel, a stopped clock), so a reset that skipped one would show.
  keeper().stars = 2;
  keeper().isHint = true;
  keeper().pausePanel->SetActive(true);
  test.runtime().time.timeScale = 0.0f;
  Load("Lv2");  // its level script sets both flags while it is created
  test.Step();
  // The level noted the flags when it started. As its creation had set them, reading false means
  // the reset ran between creation and start.
  const ShellTestLevel& level = *engine::FindObjectOfType<ShellTestLevel>();
  EXPECT_FALSE(level.pauseAtStart);
  EXPECT_FALSE(level.timeStopAtStart);
  EXPECT_EQ(keeper().stars, 3);
  EXPECT_FALSE(keeper().isHint);
  EXPECT_FALSE(keeper().pausePanel->activeSelf());
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  EXPECT_EQ(keeper().timerText->text, "Endless");
}

TEST_F(GameStateCheckerTest, TheHintButtonWigglesAfterFiveSecondsWithoutProgress) {
  PlayLevel();
  // 4.9 s and then 5.1 s bracket the five-second delay without depending on the exact frame that
  // crosses it.
  test.StepSeconds(4.9);
  EXPECT_FALSE(Wiggling());
  test.StepSeconds(0.2);
  EXPECT_TRUE(Wiggling());
  EXPECT_TRUE(test.Logged("Watch Hint plsss"));
  // Gives the wiggle time to carry the button off its rest; the two bounds then allow between 1
  // and 10 units to the right.
  test.StepSeconds(0.15);
  EXPECT_GT(hint->anchoredPosition().x, rest.x + 1.0f) << "the button moves";
  EXPECT_LE(hint->anchoredPosition().x, rest.x + 10.0f);
}

TEST_F(GameStateCheckerTest, ProgressStopsTheWiggleAtRestAndRestartsTheClock) {
  PlayLevel();
  // A quarter second past the delay the wiggle is under way, so the kill has a moved button to put
  // back.
  test.StepSeconds(5.25);
  ASSERT_TRUE(Wiggling());
  keeper().KillHightlightHint();
  EXPECT_FALSE(Wiggling());
  EXPECT_EQ(hint->anchoredPosition(), rest) << "the button goes back to its rest";
  EXPECT_FLOAT_EQ(keeper().timeHighLightHint, 5.0f);
  // The count runs from the kill, not from the level's start: 4.9 s later there is still no nudge,
  // 5.1 s later there is.
  test.StepSeconds(4.9);
  EXPECT_FALSE(Wiggling());
  test.StepSeconds(0.2);
  EXPECT_TRUE(Wiggling());
  // Lets the button leave its rest again, otherwise the position check after the load would pass
  // without any work done.
  test.StepSeconds(0.15);
  Load("Lv1");
  EXPECT_FALSE(Wiggling());
  EXPECT_EQ(hint->anchoredPosition(), rest) << "a scene load puts it back too";
}

TEST_F(GameStateCheckerTest, KillingTheHintBeforeAnyWiggleOnlyRestartsTheClock) {
  PlayLevel();
  test.StepSeconds(3.0);
  keeper().KillHightlightHint();
  EXPECT_EQ(hint->anchoredPosition(), rest);
  // 3.0 + 4.9 = 7.9 s since the level began, well over the delay, so a still button shows that the
  // kill restarted the count even with no wiggle to stop.
  test.StepSeconds(4.9);
  EXPECT_FALSE(Wiggling());
}

TEST_F(GameStateCheckerTest, TheNudgeClockStandsStillWhileTheGameIsStopped) {
  PlayLevel();
  test.StepSeconds(3.0);
  test.runtime().time.timeScale = 0.0f;  // a popup holds the game
  // These ten seconds must count for nothing: 3.0 before and 1.9 after make 4.9 s of game time,
  // and the last 0.2 s take it over five.
  test.StepSeconds(10.0);
  EXPECT_FALSE(Wiggling());
  test.runtime().time.timeScale = 1.0f;
  test.StepSeconds(1.9);
  EXPECT_FALSE(Wiggling());
  test.StepSeconds(0.2);
  EXPECT_TRUE(Wiggling());
}

TEST_F(GameStateCheckerTest, TheHintNeverWigglesInTheMenu) {
  Load("Home");
  // Four times the usual delay, so the nudge is held back by the menu's state and not by a short
  // wait.
  test.StepSeconds(20.0);
  EXPECT_TRUE(keeper().timeStop);
  EXPECT_FALSE(Wiggling());
}

TEST_F(GameStateCheckerTest, ANudgeDelayOfZeroWigglesOnTheFirstFrameInEveryScene) {
  // Home is in the list on purpose: with the usual delay the nudge never comes there, but a delay
  // of zero is expected to trigger it even while timeStop is set.
  keeper().defautlTimeHighLightHint = 0.0f;
  for (const char* scene : {"Lv2", "Home"}) {
    Load(scene);
    test.Step();
    EXPECT_TRUE(Wiggling()) << scene;
  }
}

class ShowStarsTest : public GameStateCheckerTest, public ::testing::WithParamInterface<int> {};

TEST_P(ShowStarsTest, FilledThenEmpty) {
  keeper().stars = GetParam();
  keeper().ShowStars();
  std::vector<bool> filled, expected;
  for (int i = 0; i < 3; ++i) {
    const engine::Image& star = *keeper().starImages[size_t(i)];
    EXPECT_TRUE(star.gameObject().activeSelf());
    filled.push_back(star.sprite == keeper().filledStar);
    // Stars fill from the left: with 2 earned the expected row is true, true, false.
    expected.push_back(i < GetParam());
    // The filled flag alone would accept any other sprite on an unearned star, so this pins it to
    // the empty one.
    EXPECT_TRUE(star.sprite == keeper().filledStar || star.sprite == keeper().emptyStar);
  }
  EXPECT_THAT(filled, ElementsAreArray(expected));
}

INSTANTIATE_TEST_SUITE_P(Stars, ShowStarsTest, ::testing::Values(0, 2, 3));

// The order handed to EffectCorrect and the sorting orders expected from it: the burst's root
// renderer takes the layer itself, the remaining ones sit one below, so 6 gives 6 and 5.
struct BurstCase {
  int layer;
  int top;
  int others;
};
void PrintTo(const BurstCase& c, std::ostream* out) { *out << "layer " << c.layer; }

class EffectCorrectTest : public GameStateCheckerTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(EffectCorrectTest, DrawsAboveTheLevelAndLastsThreeSeconds) {
  PlayLevel();
  engine::Transform& target = engine::GameObject::Create("Target")->transform();
  // Position and rotation are both away from their defaults, so a burst that failed to copy either
  // would be noticed.
  target.SetPosition(engine::Vector3(1.5f, -2.0f, 0.0f));
  target.SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, 30.0f));
  keeper().EffectCorrect(target, GetParam().layer, 0.8f);

  std::vector<engine::GameObject*> roots = test.runtime().scenes.GetActiveScene().GetRootGameObjects();
  // The burst was created after the target, so it is the last root; the name check below confirms
  // it.
  engine::GameObject* burst = roots.back();
  // The reference turns false once the object is destroyed, which the raw pointer cannot tell;
  // after the three seconds only the reference may be used.
  const engine::Ref<engine::GameObject> burstRef = burst;
  EXPECT_EQ(burst->name(), "CorrectEffect(Clone)") << "a root of the level's scene";
  EXPECT_EQ(burst->transform().position(), target.position());
  EXPECT_EQ(burst->transform().rotation(), target.rotation());
  EXPECT_EQ(burst->transform().localScale(), engine::Vector3(0.8f, 0.8f, 0.8f));
  const engine::ParticleSystemRenderer* top = burst->GetComponent<engine::ParticleSystemRenderer>();
  EXPECT_EQ(top->sortingOrder, GetParam().top);
  const auto renderers = burst->GetComponentsInChildren<engine::ParticleSystemRenderer>(true);
  // With a single renderer the loop below would check nothing.
  ASSERT_GT(renderers.size(), 1u);
  for (const auto* renderer : renderers) {
    if (renderer != top) {
      EXPECT_EQ(renderer->sortingOrder, GetParam().others);
    }
  }
  test.StepSeconds(2.9);
  EXPECT_TRUE(burstRef);
  test.StepSeconds(0.2);
  EXPECT_FALSE(burstRef);
}

// Layer 0 shows that the lower order is not clamped: it goes to -1.
INSTANTIATE_TEST_SUITE_P(Orders, EffectCorrectTest,
                         ::testing::Values(BurstCase{0, 0, -1}, BurstCase{6, 6, 5}, BurstCase{11111, 11111, 11110}));

TEST_F(GameStateCheckerTest, ABurstWithoutItsTemplateIsOnlyLogged) {
  PlayLevel();
  keeper().correctEffectPrefab.Reset();
  keeper().EffectCorrect(engine::GameObject::Create("Target")->transform(), 5, 1.0f);
  EXPECT_TRUE(test.Logged("correctEffectPrefab chưa được gán!"));
}

// The pause panel is a full-screen dim with a card: the card pops, the dim fades to its own
// alpha (the screen does not grow from a point).
TEST_F(GameStateCheckerTest, APanelsCardPopsInOnUnscaledTimeAndHidingItKeepsTheGamePaused) {
  PlayLevel();
  engine::GameObject& panel = *keeper().pausePanel;
  PanelPopup& popup = *panel.GetComponent<PanelPopup>();
  ASSERT_TRUE(popup.card);
  const engine::Transform& card = *popup.card;
  const engine::Image& dim = *panel.GetComponent<engine::Image>();
  // Read before the first show, because the fade changes this very alpha.
  const float dimAlpha = dim.color.a;
  popup.ShowPanel();
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  EXPECT_TRUE(keeper().isPause);
  // Part way through the pop-in, so both the card and the dim are between their end values.
  test.StepSeconds(0.25);
  EXPECT_GT(card.localScale().x, 0.3f) << "the pop-in runs while the game stands";
  EXPECT_GT(dim.color.a, 0.0f);
  EXPECT_LT(dim.color.a, dimAlpha) << "the dim fades in";
  EXPECT_FLOAT_EQ(panel.transform().localScale().x, 1.0f) << "the dim covers the screen all along";
  popup.ShowPanel();  // shown again while popping in
  EXPECT_FLOAT_EQ(card.localScale().x, 0.0f) << "the pop-in restarts from nothing";
  test.StepSeconds(0.55);
  EXPECT_NEAR(card.localScale().x, 1.0f, 1e-4f);
  EXPECT_NEAR(dim.color.a, dimAlpha, 1e-4f);

  popup.HidePanel();
  test.StepSeconds(0.35);
  EXPECT_FALSE(panel.activeSelf());
  EXPECT_TRUE(keeper().isPause) << "hiding does not resume";
  EXPECT_FLOAT_EQ(timeScale(), 0.0f);
  // Resuming is a separate call: it clears the pause flag and restores the time scale, which
  // hiding left alone.
  popup.ResumeTime();
  EXPECT_FALSE(keeper().isPause);
  EXPECT_FLOAT_EQ(timeScale(), 1.0f);
  // After a hide has run on the dim, the fade must still aim at the original alpha and not at
  // whatever the hide left behind.
  popup.ShowPanel();
  test.StepSeconds(0.55);
  EXPECT_NEAR(dim.color.a, dimAlpha, 1e-4f) << "and fades back to the same alpha";
}

TEST_F(GameStateCheckerTest, TheVibrateShakeRunsUntilStoppedAndStopsUpright) {
  keeper().EffectVibrate();
  // This copy of the handle serves twice: to see that the second call kept the same tween, and to
  // ask that tween, after the stop, whether it has ended.
  const engine::TweenHandle shake = keeper().shakeTween;
  keeper().EffectVibrate();
  EXPECT_EQ(keeper().shakeTween, shake) << "a running shake is not started again";
  test.StepSeconds(0.05);
  // Proves the object is tilted before the stop, so the identity rotation below is a real return.
  EXPECT_GT(keeper().transform().eulerAngles().z, 0.5f);
  keeper().StopVibrate();
  EXPECT_FALSE(shake.IsActive());
  EXPECT_EQ(keeper().transform().rotation(), engine::Quaternion::identity());
}

}  // namespace
}  // namespace game::testing

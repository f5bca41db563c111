// The doll repair level played through on its real scene: the three cleaning steps with their
// tools and the hand-over between them, the seams in order, the pegs, and the one win 2 s after
// the last job with the progress it saves; then the gate in each order of the jobs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Objects.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/levels/doll_repair/ClothesPeg25.h"
#include "game/levels/doll_repair/SewingNeedle25.h"
#include "game/mechanics/SFXController.h"
#include "tests/game/levels/doll_repair/DollRepairFixture.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using namespace engine;

TEST_F(DollRepairTest, ThePlayerRepairsTheDollAndWinsOnce) {
  double met = -1.0;
  gate->onAllRequirementsMet.AddListener([&] { met = Now(); });
  auto& brush = Part<CleaningTool>("Canvas/Brush");
  auto& sponge = Part<CleaningTool>("Canvas/Sponge");
  auto& tap = Part<CleaningTool>("Canvas/WaterTap");
  GameObject& dust = Object("Canvas/Dust");
  GameObject& mud = Object("Canvas/Mud");
  GameObject& foam = Object("Canvas/Foam");
  const double start = Now();

  // Only the first step is on show; its tool comes 1 s in and can be dragged 0.56 s later.
  EXPECT_TRUE(dust.activeSelf());
  EXPECT_FALSE(mud.activeSelf());
  EXPECT_FALSE(foam.activeSelf());
  EXPECT_FALSE(brush.gameObject().activeSelf());
  StepUntil(start, 0.95);
  EXPECT_FALSE(brush.gameObject().activeSelf());
  StepUntil(start, 1.05);
  EXPECT_TRUE(brush.gameObject().activeSelf());
  StepUntil(start, 1.5);
  EXPECT_FALSE(brush.enabled());
  StepUntil(start, 1.6);
  EXPECT_TRUE(brush.enabled());
  EXPECT_TRUE(brush.canvasGroup->blocksRaycasts);
  EXPECT_NEAR(brush.transform().localScale().x, 1.0f, 1e-3f);

  // The dust, with the brush. The finger stays down when the step is clean.
  ASSERT_TRUE(Scrub("Canvas/Brush", "Canvas/Dust"));
  const double dustClean = Now();
  EXPECT_FALSE(dust.activeSelf());
  EXPECT_TRUE(mud.activeSelf());
  EXPECT_TRUE(SFXController::Instance()->winParticles->isPlaying());
  EXPECT_THAT(test.soundsPlayed(), ::testing::Contains("sparkle"));
  EXPECT_TRUE(brush.IsDragging());
  StepUntil(dustClean, 0.12);
  EXPECT_FALSE(brush.IsDragging());  // ended by hand although the finger is still down
  EXPECT_TRUE(test.Logged("Completed drag cycle for CleaningTool: Brush"));
  test.Step();
  EXPECT_FALSE(brush.enabled());
  EXPECT_FALSE(brush.canvasGroup->blocksRaycasts);
  StepUntil(dustClean, 1.05);
  EXPECT_TRUE(brush.gameObject().activeSelf());
  StepUntil(dustClean, 1.15);
  EXPECT_FALSE(brush.gameObject().activeSelf());
  EXPECT_EQ(brush.transform().localScale(), Vector3::one());
  EXPECT_EQ(brush.canvasGroup->alpha, 1.0f);
  StepUntil(dustClean, 1.35);
  EXPECT_FALSE(sponge.gameObject().activeSelf());
  StepUntil(dustClean, 1.45);
  EXPECT_TRUE(sponge.gameObject().activeSelf());
  StepUntil(dustClean, 1.9);
  EXPECT_FALSE(sponge.enabled());
  StepUntil(dustClean, 2.0);
  EXPECT_TRUE(sponge.enabled());
  Release();  // lifting the finger now reaches nobody
  EXPECT_FALSE(brush.gameObject().activeSelf());

  // The mud, with the sponge; the foam, with the tap, whose water runs while it is held.
  ASSERT_TRUE(Scrub("Canvas/Sponge", "Canvas/Mud"));
  Release();
  EXPECT_TRUE(foam.activeSelf());
  StepUntilEnabled(tap);
  GameObject& water = Object("Canvas/WaterTap/Water");
  EXPECT_FALSE(water.activeSelf());
  Press(ScreenOf("Canvas/WaterTap"));
  EXPECT_TRUE(water.activeSelf());
  Release();
  EXPECT_FALSE(water.activeSelf());
  EXPECT_FALSE(steps->IsAllCleaningCompleted());
  ASSERT_TRUE(Scrub("Canvas/WaterTap", "Canvas/Foam"));
  EXPECT_TRUE(steps->IsAllCleaningCompleted());
  EXPECT_TRUE(test.Logged("All cleaning steps completed!"));
  EXPECT_TRUE(Object("Canvas/CleanShine").activeSelf());
  EXPECT_TRUE(gate->_isCleaningComplete);
  StepUntil(Now(), 0.2);
  EXPECT_FALSE(water.activeSelf());  // the hand-made drag end lifted the tap's finger too
  Release();
  test.StepSeconds(2.0);
  EXPECT_FALSE(tap.gameObject().activeSelf());  // no tool follows the last step

  // The seams, in order: only the one being sewn shows.
  GameObject& seam1 = Object("Canvas/Seams/Seam1");
  GameObject& seam2 = Object("Canvas/Seams/Seam2");
  GameObject& seam3 = Object("Canvas/Seams/Seam3");
  EXPECT_TRUE(seam1.activeSelf());
  EXPECT_FALSE(seam2.activeSelf());
  EXPECT_FALSE(seam3.activeSelf());
  ASSERT_TRUE(Scrub("Canvas/Needle", "Canvas/Seams/Seam1"));
  EXPECT_FALSE(seam1.activeSelf());
  EXPECT_TRUE(seam2.activeSelf());
  EXPECT_FALSE(seam3.activeSelf());
  Release();
  test.StepSeconds(0.4);
  ASSERT_TRUE(Scrub("Canvas/Needle", "Canvas/Seams/Seam2"));
  EXPECT_TRUE(seam3.activeSelf());
  Release();
  test.StepSeconds(0.4);
  EXPECT_FALSE(gate->_isSewingComplete);
  ASSERT_TRUE(Scrub("Canvas/Needle", "Canvas/Seams/Seam3"));
  EXPECT_TRUE(Part<SewingNeedle25>("Canvas/Needle").IsSewingComplete());
  EXPECT_TRUE(test.Logged("All surfaces cleaned, marking sewing as complete"));
  EXPECT_TRUE(gate->_isSewingComplete);
  Release();
  test.StepSeconds(0.4);

  // The pegs: each sticks on its spot and slides onto the spot's contact point.
  auto& left = Part<ClothesPeg25>("Canvas/PegLeft");
  Clip("Canvas/PegLeft", "Canvas/PegSpotLeft");
  EXPECT_TRUE(left.IsStuck());
  EXPECT_FALSE(gate->_arePegsComplete);
  test.StepSeconds(0.4);
  EXPECT_EQ(left.transform().parent(), &Object("Canvas/PegSpotLeft").transform());
  EXPECT_EQ(left.transform().localPosition(), Vector3(0, -12, 0));
  EXPECT_NEAR(left.transform().localEulerAngles().z, 8.0f, 0.01f);
  EXPECT_FALSE(test.Logged("All requirements met! Mokri can now be moved."));
  Clip("Canvas/PegRight", "Canvas/PegSpotRight");
  EXPECT_TRUE(gate->_arePegsComplete);
  EXPECT_TRUE(test.Logged("All requirements met! Mokri can now be moved."));

  // The win: 2 s after the last job, once; then both flags, time stopped, progress saved.
  ASSERT_GE(met, 0.0);
  StepUntil(met, 1.95);
  EXPECT_FALSE(keeper->timeStop);
  EXPECT_EQ(test.runtime().time.timeScale, 1.0f);
  test.StepSeconds(0.1);  // the win stops the game clock, so these are unscaled seconds
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_TRUE(keeper->isPause);
  EXPECT_EQ(test.runtime().time.timeScale, 0.0f);
  EXPECT_EQ(test.runtime().prefs.GetInt("Lv25_Stars", 0), 3);
  EXPECT_EQ(test.runtime().prefs.GetInt("Lv26_Unlocked", 0), 1);
  EXPECT_EQ(test.runtime().prefs.GetString("JustUnlockedLevel", ""), "Lv26");
  test.StepSeconds(3.0);
  EXPECT_FALSE(test.Logged("GameWin: this level is won already"));
  EXPECT_TRUE(test.Errors().empty());

  // Every sound the scene names is in the loading scene's table.
  EXPECT_THAT(test.soundsPlayed(),
              ::testing::IsSupersetOf({"pick_up", "drop_in", "scrub_loop", "water_loop", "sew_loop", "snap"}));
  EXPECT_FALSE(test.Logged("is not found"));
}

class DollRepairDrawingTest : public DollRepairTest {
 protected:
  DollRepairDrawingTest() { drawMasks = true; }
};

// Each surface draws through a material of its own: its dirty picture where the mask is black,
// its clean picture (here: nothing, so the doll shows) where it is white.
TEST_F(DollRepairDrawingTest, TheDustShowsUntilItsMaskIsPaintedWhite) {
  auto& dust = Part<SurfaceCleaner>("Canvas/Dust");
  const Image& image = Part<Image>("Canvas/Dust");
  ASSERT_NE(image.material, nullptr);
  EXPECT_NE(image.material, Part<Image>("Canvas/Mud").material);
  const Vector2 head(0.5f, 0.7f);
  const Texture* drawn = image.material->Composite(image.sprite->texture().get());
  ASSERT_NE(drawn, nullptr);
  EXPECT_GT(drawn->GetPixelBilinear(head.x, head.y).a, 0.5f);
  dust.DrawBrush(*dust.maskRT, head);
  drawn = image.material->Composite(image.sprite->texture().get());
  EXPECT_EQ(drawn->GetPixelBilinear(head.x, head.y).a, 0.0f);
}

enum class LastJob { Cleaning, Sewing, Pegs };
const char* LastJobName(LastJob job) {
  switch (job) {
    case LastJob::Cleaning: return "CleaningLast";
    case LastJob::Sewing: return "SewingLast";
    case LastJob::Pegs: return "PegsLast";
  }
  return "";
}
void PrintTo(LastJob job, std::ostream* out) { *out << LastJobName(job); }

// The hand pressing on the brush shows until the player's first press on the level (the brush,
// on the level's own canvas); a pause and a resume on the HUD are not one.
TEST_F(DollRepairTest, TheHandOnTheBrushGoesAtTheFirstPressOnTheLevelNotAtAPauseOnTheHud) {
  // The HUD is an overlay canvas: its rectangles stand at their screen points.
  const auto tapHud = [&](const std::string& path) {
    const auto* button = Object(path).GetComponent<RectTransform>();
    Press(Vector2(button->TransformPoint(Vector3(button->rect().center()))));
    Release();
    test.StepFrames(3);
  };
  GameObject& hand = Object("Canvas/BrushPressGuide");
  StepUntil(Now(), 1.6);  // the brush can be dragged
  ASSERT_TRUE(hand.activeSelf());
  tapHud("GameStateChecker/HUD/PauseButton");
  ASSERT_TRUE(keeper->isPause);
  tapHud("GameStateChecker/HUD/PausePanel/Card/ResumeButton");
  ASSERT_FALSE(keeper->isPause);
  EXPECT_TRUE(hand.activeSelf()) << "the HUD is not the level";
  test.StepSeconds(1.0);  // the pause panel shrinks away
  Press(ScreenOf("Canvas/Brush"));
  test.StepFrames(2);
  EXPECT_FALSE(hand.activeSelf()) << "the press on the brush is the player starting";
  Release();
}

// A second play of the level, in the same run, starts from its first step: nothing of the first
// play (its jobs, its gate, its win) carries over.
TEST_F(DollRepairTest, ASecondPlayStartsFromTheFirstStepAndIsWonAgain) {
  ClipBothPegs();
  SewAllSeams();
  CleanAllSteps();
  test.StepSeconds(2.5);
  ASSERT_TRUE(keeper->timeStop) << "the first play is won";

  ASSERT_TRUE(test.LoadScene("Lv25"));
  test.Step();
  steps = FindObjectOfType<Mokri25>();
  gate = MokriFinal25::Instance();
  ASSERT_NE(gate, nullptr);
  EXPECT_FALSE(steps->IsAllCleaningCompleted());
  EXPECT_FALSE(Part<SewingNeedle25>("Canvas/Needle").IsSewingComplete());
  EXPECT_EQ(Part<SewingNeedle25>("Canvas/Needle").currentCleanerIndex, 0);
  EXPECT_FALSE(gate->_isCleaningComplete || gate->_isSewingComplete || gate->_arePegsComplete);
  EXPECT_FALSE(gate->_hasNotifiedCompletion);
  EXPECT_FALSE(keeper->timeStop);

  ClipBothPegs();
  SewAllSeams();
  CleanAllSteps();
  test.StepSeconds(2.5);
  EXPECT_TRUE(keeper->timeStop) << "the second play is won too";
  EXPECT_EQ(test.CountLogged("All requirements met! Mokri can now be moved."), 2);
  EXPECT_FALSE(test.Logged("GameWin: this level is won already"));
}

class DollRepairGateTest : public DollRepairTest, public ::testing::WithParamInterface<LastJob> {};

// Whichever job comes last, the win is scheduled by it and comes 2 s later, once.
TEST_P(DollRepairGateTest, TheLastJobSchedulesTheOneWin) {
  const LastJob last = GetParam();
  double met = -1.0;
  gate->onAllRequirementsMet.AddListener([&] { met = Now(); });
  if (last != LastJob::Pegs) ClipBothPegs();
  if (last != LastJob::Sewing) SewAllSeams();
  if (last != LastJob::Cleaning) CleanAllSteps();
  EXPECT_FALSE(gate->_hasNotifiedCompletion);
  switch (last) {
    case LastJob::Cleaning: CleanAllSteps(); break;
    case LastJob::Sewing: SewAllSeams(); break;
    case LastJob::Pegs: ClipBothPegs(); break;
  }
  ASSERT_TRUE(gate->_hasNotifiedCompletion);
  StepUntil(met, 1.9);
  EXPECT_FALSE(keeper->timeStop);
  test.StepSeconds(0.2);
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_EQ(test.runtime().prefs.GetInt("Lv25_Stars", 0), 3);
  test.StepSeconds(3.0);
  EXPECT_EQ(test.CountLogged("All requirements met! Mokri can now be moved."), 1);
  EXPECT_FALSE(test.Logged("GameWin: this level is won already"));
}

INSTANTIATE_TEST_SUITE_P(DollRepairGateOrders, DollRepairGateTest,
                         ::testing::Values(LastJob::Cleaning, LastJob::Sewing, LastJob::Pegs),
                         [](const ::testing::TestParamInfo<LastJob>& info) { return std::string(LastJobName(info.param)); });

}  // namespace
}  // namespace game::testing

// The whole doll grooming level on its real scene, from the loading scene to the saved win:
// every task in a natural order through the real input path, the doll's cheers, sound 27, the
// video, exactly one GameWin and the progress in the store.
#include <algorithm>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/input/InputScript.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/RawImage.h"
#include "game/levels/doll_grooming/Lv5_GameStateManager.h"
#include "game/shell/StickerManager.h"
#include "tests/game/levels/doll_grooming/DollGroomingFixture.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using ::testing::IsEmpty;

TEST_F(DollGroomingTest, EveryTaskInANaturalOrderThenTheVideoAndOneSavedWin) {
  WipeTheDirt();
  EXPECT_TRUE(manager->dirtSpots.empty());
  PutOnPlaster("BandAid1", "WoundLeft");
  PutOnPlaster("BandAid2", "WoundRight");
  test.Step();
  EXPECT_TRUE(manager->wounds.empty());
  ScrubTheStains();
  EXPECT_TRUE(manager->teethStains.empty());
  SqueezeThePaste();
  EXPECT_TRUE(manager->toothpasteApplied);
  EXPECT_NE(engine::Find("Paste"), nullptr) << "the paste shows on the teeth";
  BrushTheTeeth();
  EXPECT_TRUE(manager->brushingDone);
  EXPECT_EQ(engine::Find("Paste"), nullptr) << "and is brushed away";
  CutTheHairs();
  EXPECT_TRUE(manager->hairs.empty());
  EXPECT_FALSE(manager->isWin) << "the necklace is still to come";
  EXPECT_EQ(Played(Lv5_GameStateManager::kTasksDoneSound), 0);

  Carry("Necklace", {At("NecklacePlace")});
  EXPECT_TRUE(manager->necklaceWorn);
  test.StepFrames(2);
  ASSERT_TRUE(manager->isWin);
  EXPECT_EQ(Played(Lv5_GameStateManager::kTasksDoneSound), 1);
  // Cheers: the clean doll, two plasters, the clean teeth, the brushing, the haircut, the necklace.
  EXPECT_EQ(Cheers(), 7);

  // 2 frames into the finale. The tools stay in play meanwhile: the player keeps wiping.
  engine::VideoPlayer& video = Tool<engine::VideoPlayer>("FinaleVideo");
  Press(At("Sponge"));
  Glide(At("Sponge") + engine::Vector3(1, 3, 0), 80);  // to 1.4 s
  EXPECT_FALSE(video.isPlaying());
  Glide(At("Sponge") + engine::Vector3(-1, 3, 0), 20);  // to 1.75 s
  EXPECT_TRUE(video.isPlaying()) << "the video starts 1.5 s after the tasks";
  EXPECT_NEAR(Tool<engine::RawImage>("VideoSurface").color.a, 1.0f, 1e-4f);
  Release();
  test.StepSeconds(5.35);  // to 7.1 s: the surface has begun to fade out (at 7 s)
  ASSERT_NE(video.targetTexture, nullptr);
  const std::vector<engine::Color> lastFrame = video.targetTexture->GetPixels();
  EXPECT_TRUE(std::ranges::all_of(lastFrame, [](const engine::Color& c) { return c == engine::Color::white(); }))
      << "the video ends on its plain background, so the level fades back in under one doll, not two";
  test.StepSeconds(1.25);  // to 8.35 s
  EXPECT_FALSE(keeper->isPause) << "no win before 8.5 s";
  test.StepSeconds(0.3);
  EXPECT_TRUE(keeper->isPause) << "GameWin 8.5 s after the tasks";
  EXPECT_EQ(Played(1), 1) << "the win sound of GameWin";

  test.StepSeconds(3.0);
  EXPECT_EQ(Played(1), 1) << "exactly one GameWin";
  EXPECT_EQ(StickerManager::Instance()->GetSticker(), GameStateChecker::kWinStickers);
  EXPECT_EQ(test.runtime().prefs.GetInt("Lv1_Stars", 0), 3);
  EXPECT_EQ(test.runtime().prefs.GetInt("Lv2_Unlocked", 0), 1);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

// The scripted input that makes docs/screens/Lv1-finale.png (`--input`, world points) does
// every task too, on the real loading scene's heads-up display.
TEST_F(DollGroomingTest, TheFinaleScreenshotScriptDoesEveryTask) {
  std::optional<engine::InputScript> script =
      engine::InputScript::Load(TINYTASKS_SOURCE_DIR "/tests/game/levels/doll_grooming/Lv1-finale.input.json");
  ASSERT_TRUE(script);
  const auto worldToScreen = [](engine::Vector3 world) {
    return engine::Vector2(engine::Camera::main()->WorldToScreenPoint(world));
  };
  double elapsed = 0.0;
  while (!script->Finished() || elapsed < 17.0) {
    script->Feed(test.input(), elapsed, worldToScreen);
    test.Step();
    elapsed += engine::testing::TestRuntime::kFrame;
  }
  EXPECT_TRUE(manager->isWin);
  EXPECT_EQ(Cheers(), 7);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing

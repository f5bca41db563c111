// The cleaning surface: what one dab paints and counts, where a screen point lands on the mask,
// how the count and the read-back pace the progress, and that a surface completes once.
#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Objects.h"
#include "game/mechanics/SurfaceCleaner.h"
#include "tests/game/mechanics/MechanicsTestSupport.h"

namespace game::testing {
namespace {

using namespace engine;

// 512 x 512 screen pixels at (200, 400): two screen pixels a mask pixel.
constexpr Rect kSurfaceArea(200, 400, 512, 512);

class SurfaceCleanerTest : public MechanicsTest {
 protected:
  void SetUp() override {
    MechanicsTest::SetUp();
    surface = &MakeItem<SurfaceCleaner>("Mud", kSurfaceArea);
    // A plain material: the surface wires it all the same, and drawing its composite every frame
    // has no part in these tests (the level's drawing test covers it).
    surface->GetComponent<Image>()->material = std::make_shared<Material>();
    surface->brushMaterial = std::make_shared<Material>();
    surface->onCleaningComplete.AddListener([this] { ++completions; });
    test.Step();  // the surface's first frame makes its mask
  }
  int WhitePixels() const {
    const auto bytes = surface->maskRT->GetRawTextureData();
    return static_cast<int>(std::count(bytes.begin(), bytes.end(), uint8_t{255}));
  }
  Vector2 MaskUv(int x, int y) const { return Vector2((x + 0.5f) / 256.0f, (y + 0.5f) / 256.0f); }
  // `count` dabs at one mask pixel: a tiny share of the mask that the count takes for much more.
  void DabAt(int x, int y, int count) {
    for (int i = 0; i < count; ++i) surface->DrawBrush(*surface->maskRT, MaskUv(x, y));
  }
  // Frames until the surface's read-back timer has just requested (the answer comes next frame).
  void StepUntilReadbackRequested() {
    while (!surface->asyncReadbackPending) test.Step();
  }

  SurfaceCleaner* surface = nullptr;
  int completions = 0;
};

TEST_F(SurfaceCleanerTest, TheFirstFrameMakesABlackMaskAndWiresTheMaterial) {
  ASSERT_NE(surface->maskRT, nullptr);
  EXPECT_EQ(surface->maskRT->width(), 256);
  EXPECT_EQ(surface->maskRT->format(), TextureFormat::R8);
  EXPECT_EQ(WhitePixels(), 0);
  EXPECT_EQ(surface->totalPixels, 65536);
  const Material& material = *surface->GetComponent<Image>()->material;
  EXPECT_EQ(material.GetTexture("_Mask"), surface->maskRT);
  EXPECT_EQ(material.GetTexture("_Clean"), surface->transparentTexture);
  EXPECT_EQ(surface->transparentTexture->GetPixel(3, 3).a, 0.0f);
  EXPECT_EQ(material.color(), Color(1, 0, 0, 1));
  EXPECT_NE(surface->brushMaterial->GetTexture("_BrushTex"), nullptr);
}

struct Dab {
  const char* name;
  int brushSize;
  int x, y;         // the dab's centre, mask pixels
  int painted;      // mask pixels that turn white
  int counted;      // what the count adds
};
void PrintTo(const Dab& c, std::ostream* out) { *out << c.name; }

class SurfaceDabTest : public SurfaceCleanerTest, public ::testing::WithParamInterface<Dab> {};

TEST_P(SurfaceDabTest, ADiscIsPaintedAndItsFullAreaCounted) {
  const Dab& dab = GetParam();
  surface->brushSize = dab.brushSize;
  DabAt(dab.x, dab.y, 1);
  EXPECT_EQ(WhitePixels(), dab.painted);
  EXPECT_EQ(surface->pixelsCleaned, dab.counted);
  EXPECT_TRUE(surface->needsProgressUpdate);
  DabAt(dab.x, dab.y, 1);  // overlapping dabs paint nothing new but count again
  EXPECT_EQ(WhitePixels(), dab.painted);
  EXPECT_EQ(surface->pixelsCleaned, 2 * dab.counted);
}

INSTANTIATE_TEST_SUITE_P(SurfaceCleanerDabs, SurfaceDabTest,
                         ::testing::Values(Dab{"Radius10InTheMiddle", 10, 128, 128, 317, 314},
                                           Dab{"Radius10InACorner", 10, 0, 0, 90, 314},
                                           Dab{"Radius10OnTheRightEdge", 10, 255, 128, 169, 314},
                                           Dab{"Radius25", 25, 128, 128, 1961, 1963},
                                           Dab{"Radius3", 3, 50, 50, 29, 28},
                                           Dab{"Radius2RoundsUp", 2, 50, 50, 13, 13},
                                           Dab{"Radius1", 1, 50, 50, 5, 3},
                                           Dab{"Radius0", 0, 50, 50, 1, 0}),
                         [](const ::testing::TestParamInfo<Dab>& info) { return std::string(info.param.name); });

TEST_F(SurfaceCleanerTest, TheCountStopsAtTheMasksPixelCount) {
  DabAt(128, 128, 300);
  EXPECT_EQ(surface->pixelsCleaned, 65536);
}

TEST_F(SurfaceCleanerTest, AScreenPointMapsOntoTheMaskWithTheLeftAndBottomEdgesInside) {
  surface->CleanAtScreenPosition(Vector2(200, 400));  // bottom-left corner: mask (0, 0)
  EXPECT_EQ(surface->maskRT->GetPixel(0, 0).r, 1.0f);
  EXPECT_EQ(WhitePixels(), 90);
  surface->CleanAtScreenPosition(Vector2(712, 600));  // the right edge is outside
  surface->CleanAtScreenPosition(Vector2(400, 912));  // so is the top edge
  surface->CleanAtScreenPosition(Vector2(199, 600));
  EXPECT_EQ(WhitePixels(), 90);
  EXPECT_EQ(surface->pixelsCleaned, 314);
  surface->CleanAtScreenPosition(Vector2(457, 657));  // (257, 257) into the rectangle: mask (128, 128)
  EXPECT_EQ(surface->maskRT->GetPixel(128, 128).r, 1.0f);
  EXPECT_EQ(surface->maskRT->GetPixel(139, 128).r, 0.0f);
  EXPECT_EQ(surface->maskRT->GetPixel(138, 128).r, 1.0f);
}

// A swipe across the surface in one frame: screen (220, 420) is mask (10, 10), (690, 420) is (245, 10).
TEST_F(SurfaceCleanerTest, AFastStrokeLeavesABandBetweenItsDabsAndCountsOneDabAFrame) {
  surface->EnableCleaning();
  Press(Vector2(220, 420));
  MoveTo(Vector2(690, 420));  // the next frame
  for (int x = 10; x <= 245; x += 5) EXPECT_EQ(surface->maskRT->GetPixel(x, 10).r, 1.0f) << "mask x " << x;
  EXPECT_EQ(surface->maskRT->GetPixel(128, 25).r, 0.0f) << "the band is a brush wide";
  EXPECT_EQ(surface->pixelsCleaned, 2 * 314);
}

TEST_F(SurfaceCleanerTest, StrokesApartAreNotJoined) {
  surface->EnableCleaning();
  Press(Vector2(220, 420));
  test.Release();
  Press(Vector2(690, 420));  // a new stroke far away
  EXPECT_EQ(surface->maskRT->GetPixel(128, 10).r, 0.0f) << "a lifted finger ends the stroke";
  surface->CleanAtScreenPosition(Vector2(150, 420));  // off the surface: the stroke ends there too
  surface->CleanAtScreenPosition(Vector2(220, 420));
  EXPECT_EQ(surface->maskRT->GetPixel(128, 10).r, 0.0f);
  surface->DisableCleaning();
  surface->CleanAtScreenPosition(Vector2(690, 420));
  EXPECT_EQ(surface->maskRT->GetPixel(128, 10).r, 0.0f) << "disabling the surface ends the stroke";
}

TEST_F(SurfaceCleanerTest, WithoutABrushMaterialNothingIsEverPainted) {
  surface->brushMaterial = nullptr;
  DabAt(128, 128, 10);
  EXPECT_EQ(WhitePixels(), 0);
  EXPECT_EQ(surface->pixelsCleaned, 0);
}

TEST_F(SurfaceCleanerTest, AnEnabledSurfaceCleansEveryFrameWhileThePointerIsHeld) {
  surface->SetCleaningPosition(Vector2(457, 657));
  EXPECT_EQ(surface->pixelsCleaned, 314);
  test.StepFrames(3);  // enabled but the pointer is up: nothing
  EXPECT_EQ(surface->pixelsCleaned, 314);
  surface->EnableCleaning();
  Press(Vector2(900, 1500));  // held anywhere: the surface cleans at the tool's last point
  test.StepFrames(2);
  EXPECT_EQ(surface->pixelsCleaned, 4 * 314);
  surface->DisableCleaning();
  test.StepFrames(2);
  EXPECT_EQ(surface->pixelsCleaned, 4 * 314);
  EXPECT_FALSE(surface->useCustomPosition);
}

TEST_F(SurfaceCleanerTest, TheCountBecomesProgressHalfASecondAfterTheFirstDabOrAtRelease) {
  DabAt(128, 128, 100);  // 31,400 of 65,536 by count
  test.StepSeconds(0.45);
  EXPECT_EQ(surface->cleaningProgress, 0.0f);
  test.StepSeconds(0.1);
  EXPECT_FLOAT_EQ(surface->cleaningProgress, 31400.0f / 65536.0f * 100.0f);
  EXPECT_FALSE(surface->needsProgressUpdate);

  Press(Vector2(900, 1500));
  DabAt(128, 128, 10);
  test.Step();
  Release(Vector2(900, 1500));  // the release frame refreshes at once
  EXPECT_FLOAT_EQ(surface->cleaningProgress, 34540.0f / 65536.0f * 100.0f);
}

TEST_F(SurfaceCleanerTest, ByCountTheThresholdPassesAfter167DabsHoweverMuchTheyOverlap) {
  surface->asyncReadbackInterval = 100.0f;  // the count alone
  DabAt(128, 128, 166);
  test.StepSeconds(0.6);
  EXPECT_FALSE(surface->isCompletingCleaning);
  DabAt(128, 128, 1);  // 167 x 314 = 52,438 >= 80 % of 65,536
  test.StepSeconds(0.6);
  EXPECT_TRUE(surface->isCompletingCleaning);
  EXPECT_TRUE(test.Logged("Auto-completing cleaning 80.01404%"));
}

TEST_F(SurfaceCleanerTest, AReadBackEverySecondSamplesOneByteInSixteen) {
  DabAt(128, 128, 1);  // column 128 is sampled in rows 118..138: 21 of 4,096 samples
  test.StepSeconds(1.0);
  EXPECT_TRUE(surface->asyncReadbackPending);
  EXPECT_EQ(Rendering().readbacks().pendingCount(), 1);
  test.Step();
  EXPECT_FALSE(surface->asyncReadbackPending);
  EXPECT_FLOAT_EQ(surface->cleaningProgress, 21.0f / 4096.0f * 100.0f);
  EXPECT_EQ(surface->pixelsCleaned, 336);  // 0.5127 % of 65,536, rounded
  EXPECT_TRUE(test.Logged("Async cleaning progress: 0.5%"));
  test.StepSeconds(2.1);
  EXPECT_EQ(test.CountLogged("Async cleaning progress: 0.5%"), 3);
}

struct Pacing {
  const char* name;
  float frameSeconds;   // one frame: also how late the read-back answers
  bool dabBeforeReadback;  // the dabs come just before a read-back is requested
  bool completes;
};
void PrintTo(const Pacing& c, std::ostream* out) { *out << c.name; }

class SurfacePacingTest : public SurfaceCleanerTest, public ::testing::WithParamInterface<Pacing> {};

// 167 dabs on one spot: the count says 80 %, the mask holds half a percent. Whichever of the
// count's refresh and the read-back's answer comes first decides.
TEST_P(SurfacePacingTest, TheFirstOfCountRefreshAndReadBackAnswerDecides) {
  const Pacing& pacing = GetParam();
  if (pacing.dabBeforeReadback) {
    while (surface->asyncReadbackTimer + pacing.frameSeconds < surface->asyncReadbackInterval) test.Step(pacing.frameSeconds);
  }
  DabAt(128, 128, 167);
  test.StepSeconds(0.7, pacing.frameSeconds);
  EXPECT_EQ(surface->isCompletingCleaning, pacing.completes);
  if (!pacing.completes) {
    EXPECT_LT(surface->cleaningProgress, 1.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(SurfaceCleanerPacing, SurfacePacingTest,
                         ::testing::Values(Pacing{"CountFirstAt60Fps", 1.0f / 60.0f, false, true},
                                           Pacing{"ReadBackFirstAt60Fps", 1.0f / 60.0f, true, false},
                                           Pacing{"ReadBackFirstAt20Fps", 1.0f / 20.0f, true, false},
                                           Pacing{"CountFirstAt10Fps", 0.1f, false, true}),
                         [](const ::testing::TestParamInfo<Pacing>& info) { return std::string(info.param.name); });

TEST_F(SurfaceCleanerTest, AFailedReadBackIsDroppedAndTheNextComesASecondLater) {
  Rendering().readbacks().FailNext(1);
  StepUntilReadbackRequested();
  test.Step();
  EXPECT_FALSE(surface->asyncReadbackPending);
  EXPECT_FALSE(test.Logged("Async cleaning progress: 0.0%"));
  test.StepSeconds(0.95);
  EXPECT_FALSE(surface->asyncReadbackPending);
  test.StepSeconds(0.1);
  EXPECT_TRUE(test.Logged("Async cleaning progress: 0.0%"));
}

TEST_F(SurfaceCleanerTest, AReadBackAnsweredAfterItsSurfaceIsGoneDoesNothing) {
  StepUntilReadbackRequested();
  Destroy(&surface->gameObject());
  test.Step();  // the answer comes in this frame, before the surface is deleted at its end
  test.Step();
  EXPECT_EQ(Rendering().readbacks().pendingCount(), 0);
  EXPECT_FALSE(test.Logged("Async cleaning progress: 0.0%"));
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(SurfaceCleanerTest, TheCompletionFadeWhitensTheMaskIn1point5SecondsAndRaisesTheEventOnce) {
  DabAt(128, 128, 167);
  test.StepSeconds(0.55);
  ASSERT_TRUE(surface->isCompletingCleaning);
  const float fading = surface->maskRT->GetPixel(0, 0).r;  // a few frames in: on its way
  EXPECT_GT(fading, 0.0f);
  EXPECT_LT(fading, 1.0f);
  test.StepSeconds(0.75);
  EXPECT_EQ(completions, 0);
  EXPECT_GT(surface->maskRT->GetPixel(0, 0).r, fading);
  test.StepSeconds(0.8);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(surface->isCleaningComplete);
  EXPECT_FALSE(surface->isCompletingCleaning);
  EXPECT_EQ(WhitePixels(), 65536);
  EXPECT_EQ(surface->cleaningProgress, 100.0f);
  EXPECT_EQ(surface->pixelsCleaned, 65536);
  EXPECT_EQ(test.CountLogged("Cleaning completed"), 1);
}

TEST_F(SurfaceCleanerTest, AProgressThatJumpsStraightTo100StillCompletesOnce) {
  DabAt(128, 128, 300);  // the count is capped at 100 % before its first refresh
  test.StepSeconds(0.55);
  EXPECT_EQ(surface->cleaningProgress, 100.0f);
  EXPECT_TRUE(surface->isCompletingCleaning);
  test.StepSeconds(2.0);
  EXPECT_EQ(completions, 1);

  // Painting and all-white read-backs afterwards start nothing again.
  surface->EnableCleaning();
  Press(Vector2(457, 657));
  for (int frame = 0; frame < 180; ++frame) {
    DabAt(40, 40, 2);
    test.Step();
  }
  Release(Vector2(457, 657));
  test.StepSeconds(2.0);
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(test.CountLogged("Cleaning completed"), 1);
  EXPECT_EQ(test.CountLogged("Auto-completing cleaning 100%"), 1);
  EXPECT_TRUE(test.Logged("Async cleaning progress: 100.0%"));
}

TEST_F(SurfaceCleanerTest, ASecondCompletionRequestDuringTheFadeChangesNothing) {
  surface->CompleteCleaningFully();
  test.StepSeconds(0.5);
  surface->CompleteCleaningFully();
  test.StepSeconds(1.2);
  EXPECT_EQ(completions, 1);
  surface->CompleteCleaningFully();
  test.StepSeconds(2.0);
  EXPECT_EQ(completions, 1);
}

TEST_F(SurfaceCleanerTest, AThresholdOf100OrNoAutoCompletionNeverCompletesByItself) {
  surface->cleanThreshold = 100.0f;
  DabAt(128, 128, 300);
  test.StepSeconds(0.55);
  EXPECT_EQ(surface->cleaningProgress, 100.0f);
  test.StepSeconds(3.0);
  EXPECT_FALSE(surface->isCompletingCleaning);

  surface->cleanThreshold = 50.0f;
  surface->autoCompleteWhenThresholdReached = false;
  DabAt(128, 128, 1);
  test.StepSeconds(3.0);
  EXPECT_FALSE(surface->isCompletingCleaning);
  EXPECT_EQ(completions, 0);
}

TEST_F(SurfaceCleanerTest, TheToolCallbacksFollowEnableAndDisable) {
  std::vector<std::string> calls;
  surface->OnCorrectToolSelected = [&](SurfaceCleaner& s) { calls.push_back("selected " + s.name()); };
  surface->OnCorrectToolDeselected = [&](SurfaceCleaner& s) { calls.push_back("deselected " + s.name()); };
  surface->EnableCleaning();
  EXPECT_TRUE(surface->canClean);
  surface->DisableCleaning();
  EXPECT_FALSE(surface->canClean);
  EXPECT_THAT(calls, ::testing::ElementsAre("selected Mud", "deselected Mud"));
  EXPECT_TRUE(surface->RequiresTool("CleaningTool"));
  EXPECT_FALSE(surface->RequiresTool("cleaningtool"));
}

}  // namespace
}  // namespace game::testing

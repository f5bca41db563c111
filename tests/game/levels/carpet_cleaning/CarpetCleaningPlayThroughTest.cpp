// The carpet cleaning level "Lv6" on its real scene, played with real drags under its
// perspective camera: the hose wets the carpet, the bottle lays detergent, the machine turns it
// into suds and works up more, the hose rinses the suds away, the broom sweeps the dirt and fades
// the stain, and one saved win follows. Each tool works only in its own step, and the first mark
// of a tool is spaced from where the tool started, not from the world's origin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Quaternion.h"
#include "engine/render/DecalProjector.h"
#include "engine/scene/Objects.h"
#include "game/levels/carpet_cleaning/Lv6_BotGiat.h"
#include "game/levels/carpet_cleaning/Lv6_Choi.h"
#include "game/levels/carpet_cleaning/Lv6_GameManager.h"
#include "game/levels/carpet_cleaning/Lv6_MayChaTham.h"
#include "game/levels/carpet_cleaning/Lv6_VoiNuoc.h"
#include "game/mechanics/WaterPainter.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {

namespace {

using engine::GameObject;
using engine::Vector3;
using ::testing::IsEmpty;

constexpr float kToolHeight = 0.05f;
constexpr int kFramesPerLeg = 120;  // 2 s across the carpet
constexpr int kChunksPerLeg = 12;
constexpr int kMaxLegs = 60;

class CarpetCleaningTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv6", "Lv7");
    manager = Lv6_GameManager::Instance();
    ASSERT_NE(manager, nullptr);
  }

  // Takes `tool` by its picture and drags it to and fro across the carpet, row by row, until
  // `done` (tested every few frames; at most kMaxLegs legs), then lets go. The finger keeps to
  // where the picture stands over the tool's foot, so the foot goes over the rows.
  void Work(const std::string& tool, const std::function<bool()>& done) {
    const Vector3 grip = At(tool + "/Picture") - At(tool);
    Vector3 finger = At(tool) + grip;
    Press(finger);
    test.StepFrames(2);
    for (int leg = 0; leg < kMaxLegs && !done(); ++leg) {
      const float z = -3.1f + 1.3f * static_cast<float>(leg % 5);
      const Vector3 from = finger;
      const Vector3 to = Vector3(leg % 2 == 0 ? -2.7f : 2.7f, kToolHeight, z) + grip;
      for (int chunk = 1; chunk <= kChunksPerLeg && !done(); ++chunk) {
        finger = Vector3::Lerp(from, to, static_cast<float>(chunk) / kChunksPerLeg);
        Glide(finger, kFramesPerLeg / kChunksPerLeg);
      }
    }
    Release();
    test.StepFrames(2);
  }
  float StainFade() const { return Part<engine::DecalProjector>("Stain").fadeFactor(); }
  bool HeartShown() const { return manager->heart->activeSelf(); }
  // Goes to step 3 as the earlier steps would leave it, without doing them.
  void OpenScrubbing() {
    manager->step1 = false;
    manager->step3 = true;
  }

  Lv6_GameManager* manager = nullptr;
};

TEST_F(CarpetCleaningTest, WetSoapScrubRinseAndSweepThenOneSavedWin) {
  const int dirtSpots = static_cast<int>(manager->dirtSpots.size());
  ASSERT_EQ(dirtSpots, 4);
  const auto& hose = Part<Lv6_VoiNuoc>("Hose");
  bool jetsShown = false;
  Work("Hose", [&] {
    jetsShown = jetsShown || hose.particle->activeSelf();
    return manager->step2;
  });
  EXPECT_TRUE(jetsShown) << "the jets show while the hose wets";
  EXPECT_FALSE(hose.particle->activeSelf() || hose.particle2->activeSelf()) << "and stop at the release";
  EXPECT_FALSE(manager->step1);
  EXPECT_GE(manager->water.size(), 25u);
  EXPECT_EQ(test.CountLogged("sit nuoc"), static_cast<int>(manager->water.size()));
  EXPECT_GT(Played(Lv6_VoiNuoc::kLoopSound), 0);
  EXPECT_TRUE(HeartShown()) << "each finished step shows the heart";
  test.StepSeconds(1.1);
  EXPECT_FALSE(HeartShown()) << "for 1 s";
  const auto& wetMask = *Part<WaterPainter>("Carpet").wetMask;
  int wetTexels = 0;
  for (int y = 0; y < wetMask.height(); ++y) {
    for (int x = 0; x < wetMask.width(); ++x) wetTexels += wetMask.GetPixel(x, y).r > 0.5f ? 1 : 0;
  }
  EXPECT_GT(wetTexels, 25 * 100) << "25 discs of about 160 texels, some overlapping";

  const auto& bottle = Part<Lv6_BotGiat>("DetergentBottle");
  bool streamShown = false;
  Work("DetergentBottle", [&] {
    streamShown = streamShown || bottle.particle->activeSelf();
    return manager->step3;
  });
  EXPECT_TRUE(streamShown) << "the stream shows while the bottle lays detergent";
  EXPECT_GE(bottle.countSpawn, Lv6_BotGiat::kDetergentNeeded);
  EXPECT_EQ(static_cast<int>(manager->botgiat.size()), bottle.countSpawn);
  EXPECT_NEAR(manager->botgiat.front()->transform().position().y, 0.03f, 1e-4f) << "laid at the offset's height";

  Work("ScrubbingMachine", [&] { return manager->step4; });
  EXPECT_THAT(manager->botgiat, IsEmpty()) << "every detergent turned into suds";
  EXPECT_GE(manager->xabong.size(), Lv6_MayChaTham::kSudsNeeded);

  Work("Hose", [&] { return manager->step5; });
  test.StepSeconds(0.4);
  EXPECT_THAT(manager->xabong, IsEmpty());
  EXPECT_FALSE(keeper->isPause) << "no win while the dirt and the stain are there";

  Work("Broom", [&] { return manager->isWin; });
  EXPECT_THAT(manager->dirtSpots, IsEmpty());
  EXPECT_LE(StainFade(), 0.0f);
  EXPECT_GE(manager->water.size(), 25u) << "the wet marks stay and do not hold the win back";
  EXPECT_TRUE(test.Logged("lv6 win winwin"));
  test.StepSeconds(1.0);
  ExpectOneSavedWin("Lv6", "Lv7");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(CarpetCleaningTest, EachToolWorksOnlyInItsOwnStep) {
  // In step 1 only the hose works: the bottle lays nothing and shows no stream, the machine makes
  // no suds, the broom sweeps no dirt and fades no stain (though the machine's and the broom's
  // sounds play whenever they are dragged).
  bool streamShown = false;
  int checks = 0;  // Work tests its end every chunk of a leg
  Work("DetergentBottle", [&] {
    streamShown = streamShown || Part<Lv6_BotGiat>("DetergentBottle").particle->activeSelf();
    return ++checks > 3 * kChunksPerLeg;
  });
  checks = 0;
  Work("ScrubbingMachine", [&] { return ++checks > 3 * kChunksPerLeg; });
  checks = 0;
  Work("Broom", [&] { return ++checks > 3 * kChunksPerLeg; });
  EXPECT_FALSE(streamShown);
  EXPECT_EQ(Played(Lv6_BotGiat::kLoopSound), 0);
  EXPECT_GT(Played(Lv6_MayChaTham::kLoopSound), 0);
  EXPECT_GT(Played(Lv6_Choi::kLoopSound), 0);
  EXPECT_THAT(manager->botgiat, IsEmpty());
  EXPECT_THAT(manager->xabong, IsEmpty());
  EXPECT_EQ(manager->dirtSpots.size(), 4u);
  EXPECT_EQ(StainFade(), 1.0f);
  EXPECT_TRUE(manager->step1);
  EXPECT_EQ(At("Broom"), Part<Lv6_Choi>("Broom").startPosition) << "a released tool is back at its start";
}

TEST_F(CarpetCleaningTest, TheFirstMarkOfAToolIsSpacedFromWhereTheToolStarted) {
  // The hose and the machine set down on the carpet closer to the world's origin than the
  // spacing: the first wet mark and the first worked-up suds come at once, and no more follow
  // while they stay where they are.
  Object("Hose").transform().SetPosition(Vector3(0.2f, kToolHeight, 0.3f));
  test.StepSeconds(1.0);
  EXPECT_EQ(manager->water.size(), 1u);
  OpenScrubbing();
  Object("ScrubbingMachine").transform().SetPosition(Vector3(-0.3f, kToolHeight, -0.2f));
  test.StepSeconds(1.0);
  EXPECT_EQ(manager->xabong.size(), 1u);
}

TEST_F(CarpetCleaningTest, ScrubbingEndsOnlyOnceEveryDetergentIsSuds) {
  // Worked-up suds stop at 31, but while detergent lies the step stays open.
  OpenScrubbing();
  const GameObject* detergent = Part<Lv6_BotGiat>("DetergentBottle").objSpawn.Get();
  ASSERT_NE(detergent, nullptr);
  manager->botgiat.emplace_back(engine::Instantiate(*detergent, Vector3(0.0f, 0.03f, 6.0f), engine::Quaternion::Euler(90, 0, 0)));
  int checks = 0;  // Work tests its end every chunk of a leg
  Work("ScrubbingMachine", [&] { return ++checks > 14 * kChunksPerLeg; });
  EXPECT_EQ(manager->xabong.size(), Lv6_MayChaTham::kMaxWorkedUp + 1);
  EXPECT_TRUE(manager->step3) << "a detergent the machine never touched keeps the step open";
}

}  // namespace
}  // namespace game::testing

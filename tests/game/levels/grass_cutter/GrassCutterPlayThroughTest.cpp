// The grass cutter level "Lv23" on its real scene, driven with a held finger: the cutter follows
// the finger and faces it, each blade in reach is cut (one a frame, the cutter slowed a moment)
// and goes 3 s later, and the last blade's own win test ends the level (the doll fades in, one
// saved win) although its delayed destroy comes in the same frame; the pause, the release and a
// running object left unset.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/LayerNames.h"
#include "engine/core/Ref.h"
#include "engine/runtime/Runtime.h"
#include "game/levels/grass_cutter/Lv23_Cut.h"
#include "game/levels/grass_cutter/Lv23_GameManager.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using ::testing::IsEmpty;

constexpr int kMaxDriveFrames = 600;

class GrassCutterTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv23", "Lv25");
    manager = Lv23_GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    cutter = &Part<Lv23_Cut>("Mower");
    blades = manager->glass;
    ASSERT_EQ(blades.size(), 25u);
  }

  static bool IsCut(const GameObject& blade) { return blade.layer() != engine::Layers().NameToLayer("Grass"); }
  Vector3 CutterAt() const { return cutter->transform().position(); }

  // With the finger held, moves it onto `blade` and steps until the cutter has cut it.
  void DriveUntilCut(const Ref<GameObject>& blade) {
    MoveTo(blade->transform().position());
    for (int frame = 0; frame < kMaxDriveFrames && !IsCut(*blade); ++frame) test.Step();
    ASSERT_TRUE(IsCut(*blade)) << blade->name() << " never reached";
  }
  // Cuts every blade but the last of the list, then waits until the tests of those cuts are over.
  void MowAllButOne() {
    Press(CutterAt());
    for (size_t i = 0; i + 1 < blades.size(); ++i) {
      if (blades[i] && !IsCut(*blades[i])) DriveUntilCut(blades[i]);
    }
    test.StepSeconds(Lv23_Cut::kBladeLingerSeconds + 0.1);
    ASSERT_EQ(manager->glass.size(), 1u);
    ASSERT_FALSE(manager->isWin);
  }

  Lv23_GameManager* manager = nullptr;
  Lv23_Cut* cutter = nullptr;
  std::vector<Ref<GameObject>> blades;
};

TEST_F(GrassCutterTest, TheLastBladeEndsTheLevelThreeSecondsAfterItsCut) {
  MowAllButOne();
  const Ref<GameObject> last = blades.back();
  DriveUntilCut(last);
  Release();
  auto* picture = last->GetComponent<engine::SpriteRenderer>();
  EXPECT_EQ(picture->sortingOrder, Lv23_Cut::kCutBladeOrder);
  EXPECT_EQ(picture->sprite, cutter->_spriteGrassAfterCut->sprite) << "the cut picture";
  EXPECT_TRUE(Part<engine::ParticleSystem>("CutBurst").isPlaying());
  EXPECT_LT(Vector3::Distance(At("CutBurst"), CutterAt()), 0.1f) << "the burst plays on the cutter";

  test.StepSeconds(Lv23_Cut::kBladeLingerSeconds - 0.1);
  EXPECT_TRUE(last) << "the blade lingers 3 s";
  EXPECT_FALSE(manager->isWin) << "never before 3 s";
  const Vector3 mowerBeforeWin = CutterAt();
  const Vector3 mowerFacing = cutter->transform().up();
  test.StepSeconds(0.15);
  EXPECT_FALSE(last);
  ASSERT_TRUE(manager->isWin) << "the last blade's own test ends the level";
  EXPECT_TRUE(keeper->isPause);
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_TRUE(Part<engine::ParticleSystem>("WinConfetti").isPlaying());
  EXPECT_FALSE(Part<engine::Collider2D>("Mower").enabled());
  auto& doll = Part<engine::SpriteRenderer>("MokriUnderGrass");
  EXPECT_FALSE(doll.enabled());

  test.StepSeconds(1.5);
  EXPECT_LT(Vector3::Distance(CutterAt(), mowerBeforeWin + mowerFacing * Lv23_GameManager::kRunDistance), 0.05f)
      << "the mower drives off the way it faces";
  EXPECT_TRUE(doll.enabled()) << "the doll fades in from 1 s";
  test.StepSeconds(0.6);
  EXPECT_NEAR(doll.color.a, 1.0f, 1e-3);
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(1.0);
  EXPECT_TRUE(test.Logged("win winwin"));
  ExpectOneSavedWin("Lv23", "Lv25");
  test.StepSeconds(4.0);
  EXPECT_EQ(Played(kWinSound), 1);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(GrassCutterTest, TheCutterDrivesToTheHeldFingerFacingItAndStopsAtTheRelease) {
  const Vector3 start = CutterAt();
  const Vector3 right = start + Vector3(3.0f, 0.0f, 0.0f);  // below the lawn: nothing to cut
  Press(right);
  test.StepSeconds(0.5);
  EXPECT_NEAR(CutterAt().x - start.x, Lv23_Cut::kFullSpeed * 0.5f, 0.1f) << "3.5 units a second";
  EXPECT_NEAR(CutterAt().y, start.y, 1e-4);
  EXPECT_NEAR(cutter->transform().eulerAngles().z, 270.0f, 0.01f) << "its up side to the finger on its right";
  EXPECT_GE(Played(Lv23_Cut::kMotorSound), 1);

  test.StepSeconds(1.0);
  EXPECT_EQ(CutterAt(), right) << "a held finger at rest: the cutter stops on it";
  EXPECT_NEAR(cutter->transform().eulerAngles().z, 270.0f, 0.01f) << "sitting on the finger it keeps its facing";

  MoveTo(start + Vector3(0.0f, -1.0f, 0.0f));
  test.StepFrames(10);
  Release();
  const Vector3 released = CutterAt();
  EXPECT_NEAR(cutter->transform().eulerAngles().z, 108.43f, 0.05f) << "turned toward the finger down-left";
  test.StepSeconds(0.5);
  EXPECT_EQ(CutterAt(), released) << "the release stops it at once";
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(GrassCutterTest, ACutTakesOneBladeAFrameAndSlowsTheCutterForAMoment) {
  // A cluster of two blades below the lawn, the cutter beside them, the finger far to the right.
  const Vector3 spot(-3.0f, -8.4f, 0.0f);
  blades[10]->transform().SetPosition(spot);
  blades[11]->transform().SetPosition(spot + Vector3(0.3f, 0.0f, 0.0f));
  cutter->transform().SetPosition(spot + Vector3(-0.5f, 0.0f, 0.0f));
  Press(spot + Vector3(7.0f, 0.0f, 0.0f));
  EXPECT_EQ(static_cast<int>(IsCut(*blades[10])) + static_cast<int>(IsCut(*blades[11])), 1) << "one blade a frame";
  test.Step();
  EXPECT_TRUE(IsCut(*blades[10]) && IsCut(*blades[11])) << "the next one in the following frame";
  test.StepSeconds(0.25);
  EXPECT_NEAR(cutter->currentSpeed, Lv23_Cut::kSlowSpeed, 0.1f) << "eased down to 2 while slowed";
  test.StepSeconds(1.5);
  EXPECT_NEAR(cutter->currentSpeed, Lv23_Cut::kFullSpeed, 0.2f) << "back up to 3.5";
}

TEST_F(GrassCutterTest, PausedFramesDoNothingAndAReleaseDuringThePauseStillEndsTheDrive) {
  const Vector3 start = CutterAt();
  keeper->isPause = true;
  Press(start + Vector3(3.0f, 0.0f, 0.0f));
  test.StepSeconds(0.5);
  EXPECT_EQ(CutterAt(), start) << "a press during the pause is not taken";
  Release();
  keeper->isPause = false;
  Press(start + Vector3(3.0f, 0.0f, 0.0f));
  test.StepSeconds(0.2);
  keeper->isPause = true;
  const Vector3 paused = CutterAt();
  test.StepSeconds(0.3);
  EXPECT_EQ(CutterAt(), paused);
  Release();
  keeper->isPause = false;
  test.StepSeconds(0.5);
  EXPECT_EQ(CutterAt(), paused) << "the finger went during the pause: no drive after it";
}

TEST_F(GrassCutterTest, ARunningObjectLeftUnsetIsLoggedAndTheLevelStillWins) {
  manager->runningObject = {};
  MowAllButOne();
  DriveUntilCut(blades.back());
  Release();
  test.StepSeconds(Lv23_Cut::kBladeLingerSeconds + Lv23_GameManager::kWinDelay + 0.2);
  EXPECT_TRUE(test.Logged("no runningObject set"));
  ExpectOneSavedWin("Lv23", "Lv25");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing

// The jigsaw stage level "Lv22" on its real scene, from the loading scene to the saved win: the
// doll's picture put together piece by piece (one dropped wrong first), the hint wiggle of an
// idle stage, the lights, the dance, the video and the doll's growth, the shrink that hands over
// to the next stage, and the tap there that ends the level with exactly one GameWin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/anim/Skeleton.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/ui/VideoPlayer.h"
#include "game/levels/jigsaw_stage/Lv22_FinalStage.h"
#include "game/levels/jigsaw_stage/Lv22_PuzzleManager.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

class JigsawStageTest : public LevelPlayTest {
 protected:
  static constexpr int kPieces = 6;

  void SetUp() override {
    OpenLevel("Lv22", "Lv25");
    manager = engine::FindObjectOfType<Lv22_PuzzleManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->puzzlePieces.size(), static_cast<size_t>(kPieces));
  }

  Lv22_Puzzle& Piece(int n) { return *manager->puzzlePieces.at(static_cast<size_t>(n - 1)); }
  // Drags piece `n` so that it ends at `to` (it rides 0.3 above the finger) and lets go.
  void Carry(int n, Vector3 to) {
    Press(Piece(n).transform().position());
    Glide(to - Vector3(0.0f, 0.3f, 0.0f), 15);
    Release();
  }
  void CarryHome(int n) {
    Carry(n, Piece(n).correctPosition->position());
    test.StepSeconds(0.6);
  }
  float MokriScale() const { return manager->mokri->transform().localScale().x; }

  Lv22_PuzzleManager* manager = nullptr;
};

TEST_F(JigsawStageTest, ThePictureAssembledThenTheShowTheHandOverAndOneSavedWinOnTheNextStage) {
  Carry(1, Vector3(0.0f, -3.0f, 0.0f));  // nowhere near its spot
  EXPECT_FALSE(Piece(1).isPlacedCorrectly);
  EXPECT_EQ(Played(Lv22_Puzzle::kMissSound), 1);
  EXPECT_NEAR(Piece(1).transform().eulerAngles().z, Lv22_Puzzle::kMissTiltDegrees, 1e-3f) << "left where dropped, tilted";
  EXPECT_LT(engine::Vector3::Distance(Piece(1).transform().position(), Vector3(0.0f, -3.0f, 0.0f)), 0.05f);

  for (int n = 1; n <= kPieces; ++n) {
    CarryHome(n);
    EXPECT_TRUE(Piece(n).isPlacedCorrectly) << "piece " << n;
    EXPECT_FALSE(Piece(n).correctPosition->gameObject().activeSelf()) << "its spot's outline goes";
    EXPECT_EQ(Piece(n).sprite->sortingOrder, Piece(n).sortOther);
  }
  EXPECT_EQ(Played(Lv22_Puzzle::kPlacedSound), kPieces);

  // The show: lights, the dance, sound 24, timeStop, the video; the doll grows, then pulses.
  EXPECT_TRUE(manager->lights->activeSelf());
  EXPECT_EQ(manager->skeletonController->CurrentAnimationName(0), Lv22_PuzzleManager::kCharacterAnimation);
  EXPECT_EQ(Played(Lv22_PuzzleManager::kCompleteSound), 1);
  EXPECT_TRUE(keeper->timeStop);
  test.StepSeconds(1.2);
  EXPECT_TRUE(Part<engine::VideoPlayer>("FinaleCanvas/FinaleVideo").isPlaying());
  float low = 10.0f, high = 0.0f;
  for (int frame = 0; frame < 240; ++frame) {
    test.Step();
    low = std::min(low, MokriScale());
    high = std::max(high, MokriScale());
  }
  EXPECT_GE(low, manager->minScale - 1e-3f);
  EXPECT_LE(high, manager->maxScale + 1e-3f);
  EXPECT_GT(high - low, 0.15f) << "it pulses";

  // At 10 s the video fades out, at 11.5 s the stage shrinks, at 12.5 s the next stage shows.
  engine::GameObject& nextStage = *manager->nextLv;
  engine::GameObject& jigsawStage = manager->transform().parent()->gameObject();
  test.StepSeconds(7.0);
  EXPECT_FALSE(nextStage.activeSelf());
  test.StepSeconds(2.2);
  EXPECT_TRUE(nextStage.activeSelf());
  EXPECT_FALSE(jigsawStage.activeSelf());
  EXPECT_FALSE(keeper->isPause) << "the jigsaw stage never wins";

  Lv22_FinalStage& gift = Part<Lv22_FinalStage>("DollStage/Gift");
  Tap(gift.transform().position());
  Tap(gift.transform().position());  // a second tap opens nothing more
  EXPECT_EQ(Played(Lv22_FinalStage::kOpenSound), 1);
  test.StepSeconds(1.0);
  EXPECT_FALSE(keeper->isPause);
  test.StepSeconds(0.6);
  ExpectOneSavedWin("Lv22", "Lv25");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(JigsawStageTest, AnIdleStageWigglesAPieceNotYetPlacedAndADragPostponesIt) {
  for (int n = 1; n < kPieces; ++n) CarryHome(n);  // only piece 6 waits
  const auto wiggling = [this](int n) { return Piece(n).vibrateTween.IsActive() || Piece(n).scaleTween.IsActive(); };
  manager->vibrateTimer = 0.0f;
  test.StepSeconds(2.9);
  EXPECT_FALSE(wiggling(kPieces));
  test.StepSeconds(0.2);
  EXPECT_TRUE(wiggling(kPieces)) << "3 s without a drag";
  for (int n = 1; n < kPieces; ++n) EXPECT_FALSE(wiggling(n)) << "never a placed piece";
  test.StepSeconds(1.0);
  EXPECT_FALSE(wiggling(kPieces));
  EXPECT_NEAR(Piece(kPieces).transform().eulerAngles().z, 0.0f, 1e-3f) << "upright again after the wiggle";

  // Dragging holds the clock at 0.
  Press(Piece(kPieces).transform().position());
  Glide(Vector3(-1.0f, -3.0f, 0.0f), 200);
  EXPECT_LT(manager->vibrateTimer, 0.1f);
  Release();
}

TEST_F(JigsawStageTest, EachPressDrawsItsPieceAboveEveryEarlierOne) {
  std::vector<int> orders;
  for (int n : {2, 3, 2}) {
    Press(Piece(n).transform().position());
    orders.push_back(Piece(n).sprite->sortingOrder);
    Release();
  }
  EXPECT_EQ(orders[1], orders[0] + 1);
  EXPECT_EQ(orders[2], orders[1] + 1);
  EXPECT_GE(orders[0], Lv22_Puzzle::kFirstPressOrder);
}

}  // namespace
}  // namespace game::testing

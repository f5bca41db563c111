// The two rotating tile pictures on their real scenes, played with real taps: Lv10 (the house:
// upright only, tiles lock, an idle nudge, the finished picture and its video) and Lv18 (the
// flower: accepted-angle lists, no lock, the finale object), each won once; taps during a turn
// or the pause, a tile that starts right, an accepted angle written negative, and two turns
// that end in one long frame.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "game/levels/rotating_tiles/Lv10_GameManagere.h"
#include "game/levels/rotating_tiles/Lv10_SquareTile.h"
#include "game/levels/rotating_tiles/Lv18_GameManagere.h"
#include "game/levels/rotating_tiles/Lv18_SquareTile.h"
#include "game/mechanics/PictureFinishedLog.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Mathf;
using engine::Vector3;
using ::testing::IsEmpty;

constexpr int kTileCount = 9;
constexpr int kTurnFrames = 30;  // Lv10's pop and turn take 0.42 s, Lv18's turn 0.3 s

// A tile picture level opened with `Manager` as its picture.
template <class Manager>
class TilePictureTest : public LevelPlayTest {
 protected:
  void OpenPicture(const std::string& level, const std::string& next) {
    OpenLevel(level, next);
    manager = Manager::Instance();
    ASSERT_NE(manager, nullptr);
  }

  static std::string TilePath(int i) { return "Picture/Tile" + std::to_string(i); }
  static SquareTile& Tile(int i) { return Part<SquareTile>(TilePath(i)); }
  static bool Locked(int i) { return !Part<engine::Collider2D>(TilePath(i)).enabled(); }
  void TapTile(int i) { Tap(At(TilePath(i)), kTurnFrames); }
  void TurnUntilRight(int i) {
    for (int taps = 0; taps < 4 && !Tile(i).IsCorrectRotation(); ++taps) TapTile(i);
    ASSERT_TRUE(Tile(i).IsCorrectRotation()) << TilePath(i);
  }
  // Taps every tile but `spared` into place, in order.
  void SolveAllBut(int spared) {
    for (int i = 0; i < kTileCount; ++i) {
      if (i != spared) TurnUntilRight(i);
    }
  }

  Manager* manager = nullptr;
};

class HousePictureTest : public TilePictureTest<Lv10_GameManagere> {
 protected:
  void SetUp() override { OpenPicture("Lv10", "Lv18"); }
};

TEST_F(HousePictureTest, EachTileLocksUprightThenThePictureFadesInItsVideoPlaysAndOneSavedWinFollows) {
  EXPECT_FALSE(manager->IsPictureComplete());
  TapTile(0);  // 90: one quarter turn clockwise
  EXPECT_NEAR(Tile(0).Reading(), 0.0f, 1e-3);
  EXPECT_TRUE(Locked(0)) << "a turn that ends upright locks the tile";
  EXPECT_EQ(Played(SquareTile::kTurnSound), 1);
  EXPECT_EQ(Played(SquareTile::kLockSound), 1);
  TapTile(0);
  EXPECT_EQ(Played(SquareTile::kTurnSound), 1) << "a locked tile takes no more taps";

  TapTile(1);  // 180
  EXPECT_NEAR(Tile(1).Reading(), 90.0f, 1e-3);
  EXPECT_FALSE(Locked(1));
  SolveAllBut(8);
  EXPECT_EQ(Played(Lv10_GameManagere::kCompleteSound), 0);
  TapTile(8);
  TapTile(8);
  TapTile(8);  // 270 -> 180 -> 90 -> 0: the last tile completes the picture

  EXPECT_EQ(Played(Lv10_GameManagere::kCompleteSound), 1);
  EXPECT_EQ(Played(SquareTile::kLockSound), kTileCount) << "the last tile locks after the picture's check";
  EXPECT_TRUE(keeper->isPause);
  EXPECT_TRUE(keeper->timeStop);
  const float fading = Part<engine::SpriteRenderer>("Picture/FinishedPicture").color.a;
  EXPECT_GT(fading, 0.0f);
  EXPECT_LT(fading, 1.0f) << "the finished picture fades in over 1.5 s";
  test.StepSeconds(1.5);
  EXPECT_FLOAT_EQ(Part<engine::SpriteRenderer>("Picture/FinishedPicture").color.a, 1.0f);
  EXPECT_FLOAT_EQ(Part<engine::RawImage>("FinaleCanvas/VideoSurface").color.a, 1.0f) << "the video shows";
  for (int i = 0; i < kTileCount; ++i) EXPECT_EQ(Tile(i).transform().localScale().x, 1.0f) << "no nudge once complete";

  test.StepSeconds(10.0);  // the video fades out 10.5 s after the completion, for 1.5 s
  EXPECT_EQ(Played(kWinSound), 0);
  EXPECT_FALSE(manager->gameWon);
  test.StepSeconds(0.6);
  EXPECT_TRUE(manager->gameWon);
  EXPECT_TRUE(test.Logged(kPictureFinishedLog));
  ExpectOneSavedWin("Lv10", "Lv18");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(HousePictureTest, AnIdlePlayerIsNudgedByATileThatIsNotUprightAndAnyTapRestartsTheCount) {
  const auto punched = [] {
    for (int i = 0; i < kTileCount; ++i) {
      if (Mathf::Abs(Tile(i).transform().localScale().x - 1.0f) > 1e-3f) return i;
    }
    return -1;
  };
  for (int i = 0; i < kTileCount; ++i) {
    if (i != 4 && i != 5) TurnUntilRight(i);
  }
  // Tiles 4 and 5 are left wrong, so every nudge picks one of them; the last tap was 0.5 s ago.
  const auto wrongTilePunched = [&] { return punched() == 4 || punched() == 5; };
  test.StepSeconds(2.3);
  EXPECT_EQ(punched(), -1) << "not before 3 s without a tap";
  test.StepSeconds(0.3);
  EXPECT_TRUE(wrongTilePunched());

  test.StepSeconds(2.0);
  Press(At(TilePath(5)));  // 180 -> 90: still wrong
  Release();
  test.StepSeconds(1.5);
  EXPECT_EQ(punched(), -1) << "the count restarted at the tap";
  test.StepSeconds(1.6);
  EXPECT_TRUE(wrongTilePunched());
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(HousePictureTest, TapsDuringATurnOrThePauseAreIgnoredAndATileStartingUprightIsNotLocked) {
  Press(At(TilePath(1)));
  Release();
  test.StepFrames(4);
  Tap(At(TilePath(1)), kTurnFrames);  // still turning
  EXPECT_EQ(Played(SquareTile::kTurnSound), 1);
  EXPECT_NEAR(Tile(1).Reading(), 90.0f, 1e-3) << "one quarter turn";
  EXPECT_LT(manager->timeCounter, 1.0f) << "the ignored tap still restarted the idle count";

  keeper->isPause = true;
  TapTile(2);
  EXPECT_NEAR(Tile(2).Reading(), 270.0f, 1e-3);
  EXPECT_EQ(Played(SquareTile::kTurnSound), 1);
  keeper->isPause = false;

  Tile(3).transform().SetEulerAngles(Vector3::zero());
  EXPECT_TRUE(Tile(3).IsCorrectRotation());
  TapTile(3);
  EXPECT_NEAR(Tile(3).Reading(), 270.0f, 1e-3) << "only a turn that ends upright locks a tile";
  EXPECT_FALSE(Locked(3));
}

class FlowerPictureTest : public TilePictureTest<Lv18_GameManagere> {
 protected:
  void SetUp() override { OpenPicture("Lv18", "Lv19"); }
};

TEST_F(FlowerPictureTest, TilesTurnedToAnAcceptedAngleCompleteThePictureItsFinaleShowsAndOneSavedWinFollows) {
  EXPECT_TRUE(Tile(4).IsCorrectRotation()) << "the blossom reads right at any quarter turn";
  EXPECT_FALSE(Part<Lv18_SquareTile>(TilePath(0)).IsCorrectRotation());
  TapTile(4);
  EXPECT_TRUE(Tile(4).IsCorrectRotation());

  SolveAllBut(8);
  EXPECT_FALSE(Locked(1)) << "no lock";
  TapTile(1);  // a right tile turned away again
  EXPECT_FALSE(Tile(1).IsCorrectRotation());
  TurnUntilRight(1);
  EXPECT_EQ(Played(Lv18_GameManagere::kCompleteSound), 0) << "no per-tile sound";
  EXPECT_FALSE(manager->timelineWin->activeSelf());

  TapTile(8);  // 90 -> 0
  EXPECT_EQ(Played(Lv18_GameManagere::kCompleteSound), 1);
  EXPECT_TRUE(manager->timelineWin->activeSelf());
  EXPECT_TRUE(keeper->isPause);
  EXPECT_TRUE(keeper->timeStop);
  test.StepSeconds(6.5);
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(0.4);  // 7 s after the completion
  EXPECT_TRUE(manager->gameWon);
  EXPECT_TRUE(test.Logged(kPictureFinishedLog));
  ExpectOneSavedWin("Lv18", "Lv19");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(FlowerPictureTest, AnAcceptedAngleWrittenNegativeMatchesItsReading) {
  Part<Lv18_SquareTile>(TilePath(0)).correctAngles = {-90.0f};  // the tile starts at 270
  EXPECT_TRUE(Tile(0).IsCorrectRotation());
  SolveAllBut(0);
  test.StepSeconds(7.0);
  ExpectOneSavedWin("Lv18", "Lv19");
}

TEST_F(FlowerPictureTest, TwoLastTurnsEndingInOneLongFrameWinOnce) {
  for (int i = 0; i < kTileCount; ++i) {
    if (i != 2 && i != 8) TurnUntilRight(i);
  }
  // Tiles 2 and 8 stand at 90: one tap each, the second while the first still turns.
  Press(At(TilePath(2)));
  Release();
  Press(At(TilePath(8)));
  Release();
  test.Step(1.0f / 3.0f);  // a stall: both turns end in this frame
  EXPECT_TRUE(manager->IsPictureComplete());
  EXPECT_EQ(Played(Lv18_GameManagere::kCompleteSound), 1);
  test.StepSeconds(7.5);
  EXPECT_EQ(test.CountLogged(kPictureFinishedLog), 1);
  ExpectOneSavedWin("Lv18", "Lv19");
}

}  // namespace
}  // namespace game::testing

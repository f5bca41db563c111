// The cake pieces level "Lv14" on its real scene, played with real drags: every piece carried
// onto a place it lists, taking that place's finished picture and using it up; then the win
// particles, the video and one saved win 10.5 s after the last piece. Two pieces that list the
// same place, a drop out of reach and a release during the pause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/VideoPlayer.h"
#include "game/levels/cake_pieces/Lv14_GameManagere.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

constexpr int kSettleFrames = 20;  // the 0.2 s slide and the 0.15 s shrink

class CakePiecesTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv14", "Lv21");
    manager = Lv14_GameManagere::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_TRUE(manager->videoFinale);
  }

  static std::string PiecePath(const std::string& piece) { return "Pieces/" + piece; }
  static Lv14_BanhKem& Piece(const std::string& piece) { return Part<Lv14_BanhKem>(PiecePath(piece)); }
  static std::string PictureOf(const std::string& path) { return Part<engine::SpriteRenderer>(path).sprite->path(); }
  float SurfaceAlpha() const { return manager->videoFinale->rawImage->color.a; }

  void Carry(const std::string& piece, Vector3 to) {
    Press(At(PiecePath(piece)));
    Glide(to);
    Release();
    test.StepFrames(kSettleFrames);
  }
  // Carries `piece` onto the place at `placePath`, expecting it to land there with its picture.
  void Place(const std::string& piece, const std::string& placePath) {
    const Vector3 place = At(placePath);
    const std::string picture = PictureOf(placePath);
    Carry(piece, place + Vector3(0.2f, -0.2f, 0.0f));
    EXPECT_TRUE(Piece(piece).isPlaced) << piece << " on " << placePath;
    EXPECT_EQ(At(PiecePath(piece)), place) << piece << " slid onto " << placePath;
    EXPECT_EQ(PictureOf(PiecePath(piece)), picture) << piece << " takes the finished picture";
    EXPECT_EQ(engine::Find(placePath), nullptr) << placePath << " is used up";
  }

  Lv14_GameManagere* manager = nullptr;
};

TEST_F(CakePiecesTest, EveryPieceOnAListedPlaceBuildsTheCakeThenTheVideoAndOneSavedWin) {
  EXPECT_NE(Object(PiecePath("Piece1")).transform().eulerAngles().z, 0.0f) << "the pieces lie tilted";
  Place("Piece1", "Places/BottomLeft");
  Place("Piece2", "Places/BottomMiddle");
  Place("Piece3", "Places/BottomRight");
  Place("Piece4", "Places/MiddleLeft");
  Place("Piece5", "Places/MiddleRight");
  EXPECT_EQ(SurfaceAlpha(), 0.0f) << "the video surface stays transparent until the cake is finished";
  EXPECT_FALSE(keeper->timeStop);
  EXPECT_EQ(Played(Lv14_BanhKem::kPlaceSound), 5);

  const Vector3 top = At("Places/Top");
  Press(At(PiecePath("Piece6")));
  Glide(top);
  Release();
  test.Step();
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_TRUE(keeper->isPause);
  EXPECT_TRUE(manager->effectWin->isPlaying()) << "the win particles at once";
  test.StepSeconds(1.05);
  EXPECT_NEAR(SurfaceAlpha(), 1.0f, 1e-3) << "faded in over 1 s";
  EXPECT_TRUE(manager->videoFinale->videoPlayer->isPlaying());
  test.StepSeconds(7.9);
  EXPECT_FALSE(manager->gameWon);
  test.StepSeconds(0.1);
  EXPECT_TRUE(manager->gameWon) << "at 9 s";
  EXPECT_TRUE(test.Logged("Ch\xEF\xBF\xBD" "c m?ng! WIn"));
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(1.55);
  EXPECT_NEAR(SurfaceAlpha(), 0.0f, 1e-3) << "faded out over 1.5 s";
  ExpectOneSavedWin("Lv14", "Lv21");
  EXPECT_EQ(Played(Lv14_BanhKem::kMissSound), 0);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(CakePiecesTest, APlaceTakenByOnePieceIsGoneForTheOthersThatListIt) {
  const Vector3 left = At("Places/BottomLeft");
  Place("Piece1", "Places/BottomLeft");
  Carry("Piece2", left);
  EXPECT_FALSE(Piece("Piece2").isPlaced) << "its nearest free place is out of reach";
  EXPECT_EQ(Played(Lv14_BanhKem::kMissSound), 1);
  EXPECT_EQ(At(PiecePath("Piece2")), left) << "it stays where it was let go";
  EXPECT_EQ(Object(PiecePath("Piece2")).transform().eulerAngles().z, 0.0f) << "upright since it was carried";
  Place("Piece2", "Places/BottomMiddle");
}

TEST_F(CakePiecesTest, APieceDroppedOnAPlaceItDoesNotListStaysLoose) {
  const Vector3 start = At(PiecePath("Piece6"));
  Carry("Piece6", At("Places/BottomMiddle"));
  EXPECT_FALSE(Piece("Piece6").isPlaced) << "the top piece does not list the bottom tier";
  EXPECT_NE(engine::Find("Places/BottomMiddle"), nullptr);
  EXPECT_NE(At(PiecePath("Piece6")), start);
  EXPECT_EQ(Played(Lv14_BanhKem::kMissSound), 1);
}

// The slice goes back as it lay: where it was, tilted as it was and at its size, though the carry
// had turned it upright and grown it.
TEST_F(CakePiecesTest, AReleaseDuringThePauseCancelsTheCarryAndPutsThePieceBackAsItLay) {
  engine::Transform& slice = Piece("Piece4").transform();
  const Vector3 start = slice.position();
  const float tilt = slice.eulerAngles().z;
  ASSERT_GT(std::abs(engine::Mathf::DeltaAngle(tilt, 0.0f)), 5.0f) << "the slice lies tilted";
  Press(start);
  Glide(At("Places/MiddleLeft"));
  test.StepFrames(6);  // the 0.15 s turn upright
  ASSERT_NEAR(engine::Mathf::DeltaAngle(slice.eulerAngles().z, 0.0f), 0.0f, 0.5f) << "upright while carried";
  keeper->isPause = true;
  Release();
  test.StepSeconds(0.4);
  EXPECT_FALSE(Piece("Piece4").isPlaced);
  EXPECT_EQ(slice.position(), start);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(slice.eulerAngles().z, tilt), 0.0f, 0.01f) << "tilted as it lay";
  EXPECT_NEAR(slice.localScale().x, Piece("Piece4").zoomMin, 1e-3);
  EXPECT_EQ(Played(Lv14_BanhKem::kPlaceSound), 0);
  keeper->isPause = false;
  Place("Piece4", "Places/MiddleLeft");
}

}  // namespace
}  // namespace game::testing

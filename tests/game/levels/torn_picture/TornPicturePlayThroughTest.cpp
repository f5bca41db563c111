// The torn picture level "Lv12" on its real scene, played with real drags and circling fingers:
// each piece dragged onto its slot, where it lands turned, then turned upright; the shake and one
// saved win. Drops that miss, the order of pick-ups, the upright rule, a piece that lands nearly
// upright, a done piece pressed again, the front-most piece under the finger and the pause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/levels/torn_picture/Lv12_GameManagere.h"
#include "game/levels/torn_picture/Lv12_PicturePiece.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;
using Piece = Lv12_PicturePiece;

constexpr const char* kPieces[] = {"Pieces/TopLeft", "Pieces/TopRight", "Pieces/BottomLeft", "Pieces/BottomRight"};
constexpr const char* kSlots[] = {"Board/SlotTopLeft", "Board/SlotTopRight", "Board/SlotBottomLeft", "Board/SlotBottomRight"};
// Where the finger holds a placed piece to turn it: away from the picture's middle, so no
// neighbour's edge is under it.
constexpr float kHoldDirection[] = {135.0f, 45.0f, 225.0f, 315.0f};
constexpr float kHoldRadius = 1.0f;

class TornPictureTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv12", "Lv13");
    manager = Lv12_GameManagere::Instance();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->allTiles.size(), 4u);
  }

  static Piece& PieceAt(int index) { return Part<Piece>(kPieces[index]); }
  static float Angle(int index) { return PieceAt(index).transform().eulerAngles().z; }
  static int Order(int index) { return PieceAt(index).GetComponent<engine::SpriteRenderer>()->sortingOrder; }

  // Picks the piece up by its middle and lets go at `to`.
  void DragPiece(int index, Vector3 to) {
    Press(PieceAt(index).transform().position());
    Glide(to);
    Release();
    test.StepFrames(12);  // the 0.15 s shrink
  }
  void DragOntoSlot(int index) { DragPiece(index, At(kSlots[index])); }
  // Presses the placed piece and circles the finger around its middle by `degrees` (positive
  // counter-clockwise), 5 degrees a frame, then lets go.
  void TurnPiece(int index, float degrees) {
    const Vector3 centre = PieceAt(index).transform().position();
    const auto around = [&](float angle) {
      const float radians = angle * engine::Mathf::Deg2Rad;
      return centre + Vector3(kHoldRadius * std::cos(radians), kHoldRadius * std::sin(radians), 0.0f);
    };
    const float from = kHoldDirection[index];
    Press(around(from));
    const int steps = static_cast<int>(std::ceil(std::abs(degrees) / 5.0f));
    for (int step = 1; step <= steps; ++step) MoveTo(around(from + degrees * step / steps));
    Release();
    test.StepFrames(12);
  }

  Lv12_GameManagere* manager = nullptr;
};

TEST_F(TornPictureTest, EachPieceDroppedOnItsSlotLandsTurnedIsTurnedUprightThenTheShakeAndOneSavedWin) {
  const float turns[] = {-90.0f, 160.0f, 90.0f, -140.0f};  // back to upright from 90, 200, 270, 140
  for (int index = 0; index < 4; ++index) {
    SCOPED_TRACE(kPieces[index]);
    Piece& piece = PieceAt(index);
    EXPECT_NEAR(Angle(index), 0.0f, 1e-3) << "upright while loose";
    DragOntoSlot(index);
    EXPECT_TRUE(piece.isPlaced);
    EXPECT_EQ(piece.transform().position(), At(kSlots[index]));
    EXPECT_NEAR(Angle(index), piece.startAngle, 1e-3) << "it lands turned";
    EXPECT_EQ(Played(Piece::kReleaseSound), index) << "a drop that lands plays no miss sound";
    TurnPiece(index, turns[index]);
    EXPECT_TRUE(piece.isDone);
    EXPECT_FLOAT_EQ(Angle(index), 0.0f);
  }
  EXPECT_EQ(Played(Piece::kPickUpSound), 4);
  EXPECT_EQ(Played(Piece::kUprightSound), 4);
  EXPECT_EQ(Played(Piece::kReleaseSound), 3) << "one at the end of each turn but the last, let go in the finale's pause";
  EXPECT_TRUE(test.Logged("?� ch?nh ?�ng g�c tranh!"));
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_TRUE(keeper->isPause);
  EXPECT_EQ(Played(Lv12_GameManagere::kFinishedSound), 1);
  test.StepSeconds(0.5);
  EXPECT_NE(PieceAt(0).transform().position(), At(kSlots[0])) << "the pieces shake";
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(1.5);
  for (int index = 0; index < 4; ++index) EXPECT_NEAR((PieceAt(index).transform().position() - At(kSlots[index])).magnitude(), 0.0f, 1e-3);
  ExpectOneSavedWin("Lv12", "Lv13");
  EXPECT_TRUE(manager->gameWon);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(TornPictureTest, ADropThatMissesStaysWhereItWasLetGoAndEachPickUpIsDrawnAboveTheLast) {
  const Vector3 beside = At(kSlots[0]) + Vector3(0.6f, 0.0f, 0.0f);
  DragPiece(0, beside);
  EXPECT_FALSE(PieceAt(0).isPlaced);
  EXPECT_EQ(PieceAt(0).transform().position(), beside);
  EXPECT_EQ(Played(Piece::kReleaseSound), 1);
  EXPECT_EQ(Order(0), Piece::kFirstPickUpOrder);
  DragPiece(3, Vector3(0.0f, -5.5f, 0.0f));
  EXPECT_EQ(Order(3), Piece::kFirstPickUpOrder + 1);
  DragPiece(0, At(kSlots[0]) + Vector3(0.3f, -0.3f, 0.0f));
  EXPECT_EQ(Order(0), Piece::kFirstPickUpOrder + 2);
  EXPECT_TRUE(PieceAt(0).isPlaced) << "within 0.5 in x and y it lands";
  EXPECT_EQ(Played(Piece::kReleaseSound), 2);
}

TEST_F(TornPictureTest, APressGoesToTheFrontMostPieceUnderTheFinger) {
  const Vector3 pile(0.0f, -5.5f, 0.0f);
  DragPiece(1, pile);
  DragPiece(2, pile + Vector3(0.5f, 0.0f, 0.0f));  // drawn above piece 1 now
  DragPiece(1, pile + Vector3(0.2f, 0.0f, 0.0f));
  EXPECT_EQ(PieceAt(1).transform().position(), pile) << "piece 2 lay on top and took the press";
  EXPECT_NEAR((PieceAt(2).transform().position() - (pile + Vector3(0.7f, 0.0f, 0.0f))).magnitude(), 0.0f, 1e-4)
      << "carried by the grip of the press";
}

TEST_F(TornPictureTest, APieceLandingNearlyUprightIsDoneAtTheFirstPressInItsSlot) {
  PieceAt(0).startAngle = 2.0f;
  DragOntoSlot(0);
  EXPECT_FALSE(PieceAt(0).isDone);
  Press(At(kSlots[0]));
  test.Step();
  EXPECT_TRUE(PieceAt(0).isDone) << "without any turn";
  EXPECT_FLOAT_EQ(Angle(0), 0.0f);
  Release();
}

TEST_F(TornPictureTest, ADonePieceStillPulsesAndSoundsWhenPressedButNeverMoves) {
  DragOntoSlot(0);
  TurnPiece(0, -90.0f);
  ASSERT_TRUE(PieceAt(0).isDone);
  const int releases = Played(Piece::kReleaseSound);
  Press(At(kSlots[0]));
  test.StepFrames(10);
  EXPECT_NEAR(PieceAt(0).transform().localScale().x, Piece::kPressedScale, 0.01f);
  Glide(At(kSlots[0]) + Vector3(-1.0f, 1.0f, 0.0f));
  Release();
  test.StepFrames(12);
  EXPECT_EQ(Played(Piece::kReleaseSound), releases + 1);
  EXPECT_EQ(PieceAt(0).transform().position(), At(kSlots[0]));
  EXPECT_FLOAT_EQ(Angle(0), 0.0f);
  EXPECT_NEAR(PieceAt(0).transform().localScale().x, 1.0f, 1e-3);
}

TEST_F(TornPictureTest, PressesDuringThePauseAreIgnoredAndAReleaseThenPutsTheCarriedPieceBack) {
  const Vector3 home = PieceAt(0).transform().position();
  keeper->isPause = true;
  DragPiece(0, At(kSlots[0]));
  EXPECT_EQ(PieceAt(0).transform().position(), home);
  EXPECT_EQ(Played(Piece::kPickUpSound), 0);
  keeper->isPause = false;

  Press(home);
  Glide(At(kSlots[0]));
  keeper->isPause = true;
  Release();
  keeper->isPause = false;
  test.StepSeconds(0.5);
  EXPECT_FALSE(PieceAt(0).isPlaced) << "no drop while paused";
  EXPECT_EQ(PieceAt(0).transform().position(), home) << "back where the press found it";
  EXPECT_EQ(Piece::activePiece(*manager->gameObject().scene()), nullptr);
  EXPECT_EQ(Played(Piece::kReleaseSound), 0);
  MoveTo(Vector3(0.0f, -5.0f, 0.0f));
  test.StepFrames(3);
  EXPECT_EQ(PieceAt(0).transform().position(), home) << "no longer following the pointer";
}

// The pressed piece belongs to its play: a level left mid-drag and played again has no pressed
// piece, a release then moves nothing, and its pick-ups are drawn from the first order again.
TEST_F(TornPictureTest, ALevelLeftMidDragStartsItsNextPlayWithNoPressedPiece) {
  Press(PieceAt(0).transform().position());
  Glide(At(kSlots[0]));
  ASSERT_EQ(Piece::activePiece(*manager->gameObject().scene()), &PieceAt(0));
  ASSERT_TRUE(test.LoadScene("Lv12"));
  test.Step();
  manager = Lv12_GameManagere::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(Piece::activePiece(*manager->gameObject().scene()), nullptr);
  const Vector3 home = PieceAt(0).transform().position();
  Release();
  test.StepFrames(12);
  EXPECT_EQ(PieceAt(0).transform().position(), home);
  EXPECT_FALSE(PieceAt(0).isPlaced);
  DragOntoSlot(0);
  EXPECT_TRUE(PieceAt(0).isPlaced);
  EXPECT_EQ(Order(0), Piece::kFirstPickUpOrder);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST(TornPieceUprightTest, APieceIsUprightWithinThreeDegreesEitherSide) {
  const struct {
    float degrees;
    bool upright;
  } cases[] = {{0, true},     {2, true},   {358, true},  {-2, true},  {2.99f, true}, {3, false},
               {357, false},  {-3, false}, {180, false}, {90, false}, {359.99f, true}, {362, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(Piece::IsUpright(c.degrees), c.upright);
  }
}

}  // namespace
}  // namespace game::testing

// The chest jigsaw level "Lv2" on its real scene, from the loading scene to the saved win: every
// piece tapped out of the chest, the picture panned, each piece carried onto its slot (one
// dropped wrong first), then the zoom-out, the video and exactly one GameWin; and the chest's
// own rules: the squash relative to its authored scale, and taps that give no piece.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/scene/Objects.h"
#include "game/levels/chest_jigsaw/PuzzleManager.h"
#include "game/mechanics/Drag2DMobile.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

class ChestJigsawTest : public LevelPlayTest {
 protected:
  static constexpr int kPieces = 9;
  static constexpr float kFlightSeconds = 1.0f;  // up and down again

  void SetUp() override {
    OpenLevel("Lv2", "Lv25");
    manager = engine::FindObjectOfType<PuzzleManager>();
    ASSERT_NE(manager, nullptr);
    ASSERT_EQ(manager->puzzlePieces.size(), static_cast<size_t>(kPieces));
    chest = &Object("Chest");
  }

  // The piece of slot `slot` (found through the manager: a placed piece is switched off).
  Lv15_PuzzlePiece& Piece(int slot) {
    for (const engine::Ref<Lv15_PuzzlePiece>& piece : manager->puzzlePieces) {
      if (piece->name() == "Piece" + std::to_string(slot)) return *piece;
    }
    ADD_FAILURE() << "no piece for slot " << slot;
    return *manager->puzzlePieces.front();
  }
  Vector3 ChestPoint() const { return chest->transform().position(); }
  float CameraX() const { return engine::Camera::main()->transform().position().x; }
  void TapChest(int settle = 20) { Tap(Vector3(0.0f, -7.2f, 0.0f), settle); }
  void TapOutEveryPiece() {
    for (int i = 0; i < kPieces; ++i) TapChest();
    test.StepSeconds(kFlightSeconds);
  }
  // A swipe across the picture; the camera goes the other way.
  void Swipe(float fromX, float toX) {
    const float cameraX = CameraX();
    Press(Vector3(cameraX + fromX, 2.4f, 0.0f));
    Glide(Vector3(cameraX + toX, 2.4f, 0.0f), 30);
    Release();
  }
  // Carries the piece of `slot` to `to` (a point of its centre) and lets go.
  void Carry(int slot, Vector3 to) {
    Lv15_PuzzlePiece& piece = Piece(slot);
    Press(piece.transform().position());
    Glide(to + Vector3(0.2f, 0.2f, 0.0f), 20);
    Release();
  }
  void CarryHome(int slot) {
    Carry(slot, At("Slots/Slot" + std::to_string(slot)));
    test.StepSeconds(0.5);
  }

  PuzzleManager* manager = nullptr;
  engine::GameObject* chest = nullptr;
};

TEST_F(ChestJigsawTest, EveryPieceOutOfTheChestAndOntoItsSlotThenTheVideoAndOneSavedWin) {
  EXPECT_FALSE(manager->handGuild->activeSelf());
  for (int slot = 1; slot <= kPieces; ++slot) EXPECT_EQ(Piece(slot).transform().localScale().x, 0.0f) << "in the chest";

  TapChest();
  EXPECT_TRUE(manager->handGuild->activeSelf()) << "the first tap shows how to carry a piece";
  for (int i = 1; i < kPieces; ++i) TapChest();
  EXPECT_FALSE(chest->activeSelf()) << "hidden with the last piece";
  test.StepSeconds(kFlightSeconds);
  EXPECT_EQ(Played(PuzzleManager::kPickUpSound), kPieces);
  for (size_t i = 0; i < manager->puzzlePieces.size(); ++i) {
    Lv15_PuzzlePiece& piece = *manager->puzzlePieces[i];
    EXPECT_NEAR(piece.transform().localScale().x, 1.0f, 1e-4f);
    EXPECT_LT(engine::Vector2::Distance(engine::Vector2(piece.transform().position()), engine::Vector2(manager->originalPositions[i])), 0.55f)
        << piece.name() << " floats at its waiting place";
  }

  // The right half first: the camera pans right, then the pieces are carried.
  Swipe(4.0f, -4.0f);
  Swipe(4.0f, -4.0f);
  EXPECT_NEAR(CameraX(), 2.4f, 1e-3f) << "held at the pan's end";
  CarryHome(5);
  EXPECT_FALSE(manager->handGuild->activeSelf()) << "gone once the first piece sits";
  Carry(9, Vector3(-2.8f, 4.6f, 0.0f));  // onto another piece's slot: a miss
  EXPECT_FALSE(Piece(9).isPlacedCorrectly);
  EXPECT_EQ(Played(Lv15_PuzzlePiece::kMissSound), 1);
  for (int slot : {9, 3, 8, 6}) CarryHome(slot);
  Swipe(-4.0f, 4.0f);
  Swipe(-4.0f, 4.0f);
  EXPECT_NEAR(CameraX(), -2.4f, 1e-3f);
  for (int slot : {1, 4, 2}) CarryHome(slot);
  EXPECT_FALSE(keeper->timeStop);
  CarryHome(7);

  EXPECT_EQ(Played(Lv15_PuzzlePiece::kSnapSound), kPieces);
  EXPECT_EQ(Played(Lv15_PuzzlePiece::kPictureShownSound), kPieces);
  for (int slot = 1; slot <= kPieces; ++slot) {
    EXPECT_TRUE(Part<engine::MeshRenderer>("Slots/Slot" + std::to_string(slot)).enabled()) << "the finished picture";
    EXPECT_FALSE(Piece(slot).gameObject().activeSelf());
  }
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_TRUE(test.Logged("Ch\xEF\xBF\xBD" "c m?ng! B?n ?\xEF\xBF\xBD ho\xEF\xBF\xBDn th\xEF\xBF\xBDnh b?c tranh!"));
  test.StepSeconds(1.6);
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, PuzzleManager::kZoomedOutSize, 1e-3f);
  EXPECT_NEAR(CameraX(), 0.0f, 1e-3f);
  Swipe(4.0f, -4.0f);
  EXPECT_NEAR(CameraX(), 0.0f, 1e-3f) << "no pan once the picture is done";
  test.StepSeconds(1.0);
  EXPECT_TRUE(Part<engine::VideoPlayer>("FinaleCanvas/FinaleVideo").isPlaying()) << "from 3 s";
  test.StepSeconds(8.5);
  EXPECT_FALSE(keeper->isPause) << "no win before the video has faded out";
  test.StepSeconds(1.0);
  ExpectOneSavedWin("Lv2", "Lv25");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(ChestJigsawTest, TheSquashFollowsTheChestsAuthoredScaleAndRestartsWithEachTap) {
  const float authored = chest->transform().localScale().x;
  ASSERT_NE(authored, 1.0f) << "the scene's chest is authored at another scale than 1";
  TapChest(0);
  EXPECT_NEAR(chest->transform().localScale().x, authored * PuzzleManager::kSquashAtOnce, 1e-4f);
  test.StepSeconds(0.3);
  TapChest(0);  // within half a second: the squash starts over
  test.StepSeconds(0.35);
  EXPECT_NEAR(chest->transform().localScale().x, authored * PuzzleManager::kSquashAtOnce, 1e-4f);
  test.StepSeconds(0.2);
  EXPECT_NEAR(chest->transform().localScale().x, authored * PuzzleManager::kSquashAfter, 1e-4f);
}

TEST_F(ChestJigsawTest, TapsThatGiveNoPiece) {
  keeper->isPause = true;
  TapChest();
  EXPECT_EQ(manager->currentPieceIndex, 0) << "paused";
  keeper->isPause = false;

  // Two fingers on the chest in one frame are one tap.
  test.input().Down(engine::Vector2(engine::Camera::main()->WorldToScreenPoint(ChestPoint())), 1);
  test.input().Down(engine::Vector2(engine::Camera::main()->WorldToScreenPoint(ChestPoint() + Vector3(0.5f, 0, 0))), 2);
  test.Step();
  test.input().Up(engine::Vector2(0, 0), 1);
  test.input().Up(engine::Vector2(0, 0), 2);
  test.Step();
  EXPECT_EQ(manager->currentPieceIndex, 1);

  TapOutEveryPiece();
  const int sounds = Played(PuzzleManager::kPickUpSound);
  chest->SetActive(true);  // a tap on the spot where the chest was
  TapChest();
  EXPECT_EQ(manager->currentPieceIndex, kPieces);
  EXPECT_EQ(Played(PuzzleManager::kPickUpSound), sounds);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(ChestJigsawTest, APieceInFlightCannotBePicked) {
  TapChest(10);
  Lv15_PuzzlePiece& first = *manager->puzzlePieces.front();
  Press(first.transform().position());
  EXPECT_FALSE(first.isDragging) << "its collider is off until it lands";
  Release();
  test.StepSeconds(kFlightSeconds);
  Press(first.transform().position());
  EXPECT_TRUE(first.isDragging);
  Release();
}

}  // namespace
}  // namespace game::testing

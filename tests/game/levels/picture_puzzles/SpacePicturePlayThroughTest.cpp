// The second picture puzzle "Lv8" (the night sky) on its real scene, played with real drags: the
// six pieces onto their outlines, the finished picture, sound 20, the stopped clock and one saved
// win 3.5 s after the last piece; the sorting counter of a reloaded scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/levels/picture_puzzles/Lv7_8_Puzzle.h"
#include "game/mechanics/PictureFinishedLog.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

// The order matters: the test of the whole run leaves the last name, the comet, for the drop that
// finishes the picture.
const std::vector<std::string> kPieces = {"rocket", "moon", "planet", "ufo", "star", "comet"};
constexpr int kSettleFrames = 20;  // the 0.2 s slide onto the outline, and then some

class SpacePictureTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    // The level expected after "Lv8" is "Lv10".
    OpenLevel("Lv8", "Lv10");
    manager = Lv7_8_PuzzleManager::Instance();
    ASSERT_NE(manager, nullptr);
  }

  static Lv7_8_PuzzlePiece& Piece(const std::string& name) { return Part<Lv7_8_PuzzlePiece>("Pieces/" + name); }
  static Vector3 Outline(const std::string& name) { return At("Outlines/" + name); }
  static engine::SpriteRenderer& Highlight(const std::string& name) {
    return Part<engine::SpriteRenderer>("Outlines/" + name);
  }
  void Drag(const std::string& piece, Vector3 to, int settle = kSettleFrames) {
    Press(Piece(piece).transform().position());
    Glide(to);
    Release();
    test.StepFrames(settle);
  }

  Lv7_8_PuzzleManager* manager = nullptr;
};

TEST_F(SpacePictureTest, EveryPieceOnItsOutlineFinishesThePictureStopsTheClockAndWinsOnce) {
  std::vector<Lv7_8_PuzzlePiece*> pieces;
  // Taken while the pieces are active, because the finished picture switches them off and they are
  // still checked afterwards.
  for (const std::string& name : kPieces) pieces.push_back(&Piece(name));
  engine::GameObject& picture = *manager->imgDone;
  for (size_t i = 0; i + 1 < kPieces.size(); ++i) {
    Drag(kPieces[i], Outline(kPieces[i]));
    EXPECT_TRUE(pieces[i]->isPlaced) << kPieces[i];
    EXPECT_TRUE(Highlight(kPieces[i]).enabled()) << kPieces[i] << ": this kind leaves the outline lit under the piece";
  }
  // Each drag has already stepped past its slide, so five sounds for five pieces means that
  // nothing sounds a second time when a piece sits.
  EXPECT_EQ(Played(PolledPuzzlePiece::kSnapSound), static_cast<int>(kPieces.size()) - 1) << "one snap sound a piece";
  EXPECT_FALSE(manager->isWin);
  EXPECT_FALSE(keeper->timeStop);

  // No settling frames here: the win flag, the stopped clock and the hidden pieces are checked
  // right at the drop, before the slide could end.
  Drag(kPieces.back(), Outline(kPieces.back()), 0);
  EXPECT_TRUE(manager->isWin);
  EXPECT_TRUE(keeper->timeStop) << "the clock stops at completion";
  EXPECT_EQ(Played(Lv7_8_PuzzleManager::kCompleteSound), 1);
  for (const Lv7_8_PuzzlePiece* piece : pieces) EXPECT_FALSE(piece->gameObject().activeSelf()) << piece->name();
  EXPECT_TRUE(picture.activeSelf());
  EXPECT_TRUE(manager->effectDone->activeSelf());
  EXPECT_TRUE(test.Logged(kPictureFinishedLog));

  // 3.3 s is short of the win at 3.5 s, and the 0.3 s below brings it to 3.6 s. The last slide has
  // ended by then as well, so the sixth snap sound must still be the only one of its piece.
  test.StepSeconds(3.3);
  EXPECT_EQ(Played(kWinSound), 0);
  EXPECT_EQ(Played(PolledPuzzlePiece::kSnapSound), static_cast<int>(kPieces.size()));
  test.StepSeconds(0.3);
  ExpectOneSavedWin("Lv8", "Lv10");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(SpacePictureTest, TheSortingCounterBelongsToOnePlayOfTheScene) {
  Drag("ufo", Vector3(0.0f, -8.0f, 0.0f));
  Drag("comet", Vector3(-2.0f, -5.0f, 0.0f));
  // The order is read after the drop: a loose piece keeps the one it got when picked up, 10 for
  // the first and 12 for the second.
  EXPECT_EQ(Piece("ufo").spriteRenderer->sortingOrder, 10);
  EXPECT_EQ(Piece("comet").spriteRenderer->sortingOrder, 12);

  // Loading replaces the scene, so from here on the old manager pointer is only compared and never
  // followed.
  ASSERT_TRUE(test.LoadScene("Lv8"));
  test.Step();
  Lv7_8_PuzzleManager* replayed = Lv7_8_PuzzleManager::Instance();
  ASSERT_NE(replayed, nullptr);
  EXPECT_NE(replayed, manager) << "the reloaded scene's manager is the instance";
  Drag("comet", Vector3(-2.0f, -5.0f, 0.0f));
  // A counter carried over from the first play would give 14 here, after the 10 and 12 handed out
  // before.
  EXPECT_EQ(Piece("comet").spriteRenderer->sortingOrder, 10) << "a new play starts at 10 again";
}

}  // namespace
}  // namespace game::testing

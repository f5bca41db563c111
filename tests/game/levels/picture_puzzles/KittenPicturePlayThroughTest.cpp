// The third picture puzzle "Lv27" (the kitten) on its real scene, played with real drags through
// the press-drag-release base: the six pieces onto their outlines, the finished picture, the
// pulsing heart and one saved win 2 s later; the snap distance in 3D, the pause, and a press hook
// switched on in the scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/levels/picture_puzzles/Lv7_PuzzleManager.h"
#include "game/levels/picture_puzzles/Lv7_PuzzlePiece.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

// These names are looked up as children of "Pieces", and their number is also the expected count
// of snap sounds, so the list must name each piece of the scene exactly once.
const std::vector<std::string> kPieces = {"cushion", "body", "tail", "head", "yarn", "bowl"};

class KittenPictureTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    // The second name is the level expected to follow; the same pair goes to ExpectOneSavedWin at
    // the end of a run.
    OpenLevel("Lv27", "Lv28");
    manager = &Part<Lv7_PuzzleManager>("PuzzleManager");
  }

  static Lv7_PuzzlePiece& Piece(const std::string& name) { return Part<Lv7_PuzzlePiece>("Pieces/" + name); }
  // Folds an angle above 180 into its negative twin, so that a small turn either way lies near
  // zero: 350 becomes -10, while 10 and 180 stay as they are.
  static float TurnDegrees(const Lv7_PuzzlePiece& piece) {
    const float z = piece.transform().eulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }
  // Presses `piece` at its centre, glides it so that its centre comes to `to`, and lets go.
  void Drag(Lv7_PuzzlePiece& piece, Vector3 to) {
    Press(piece.transform().position());
    Glide(to);
    Release();
    // The manager looks at its list frame by frame, so a few frames must pass before a finished
    // picture can show in isWin.
    test.StepFrames(10);
  }

  Lv7_PuzzleManager* manager = nullptr;
};

TEST_F(KittenPictureTest, EveryPieceOnItsOutlineShowsThePictureThenTheHeartPulsesAndOneSavedWinFollows) {
  engine::GameObject& picture = *manager->imgDone;
  for (const std::string& name : kPieces) {
    Lv7_PuzzlePiece& piece = Piece(name);
    engine::GameObject& outline = piece.correctPosition->gameObject();
    const Vector3 target = outline.transform().position();
    Press(piece.transform().position());
    // The centre is let go about 0.28 units off (0.2 and 0.2 on the two axes), well inside the
    // 0.75 limit but not on the outline, so the position check after the release proves that the
    // piece was moved.
    Glide(target + Vector3(0.2f, -0.2f, 0.0f));
    // The drag order and the straightened angle hold only while the finger is down, hence the
    // checks between the glide and the release.
    EXPECT_EQ(piece.sprite->sortingOrder, Lv7_PuzzlePiece::kDraggedOrder) << name << ": drawn above the rest while dragged";
    EXPECT_NEAR(TurnDegrees(piece), 0.0f, 1e-3) << name << ": straight while dragged";
    EXPECT_FALSE(picture.activeSelf());
    Release();
    EXPECT_TRUE(piece.isPlacedCorrectly) << name;
    EXPECT_EQ(piece.transform().position(), target) << name << ": set onto its outline at once";
    EXPECT_EQ(piece.sprite->sortingOrder, Lv7_PuzzlePiece::kPlacedOrder);
    EXPECT_FALSE(piece.GetComponent<engine::Collider2D>()->enabled());
    EXPECT_FALSE(outline.activeSelf()) << name << ": its outline is hidden";
    // After the sixth piece these frames also give the manager its chance to see the full list;
    // the isWin check below relies on them.
    test.StepFrames(10);
  }
  EXPECT_EQ(Played(Lv7_PuzzlePiece::kSnapSound), static_cast<int>(kPieces.size()));
  EXPECT_EQ(Played(Lv7_PuzzlePiece::kMissSound), 0);
  EXPECT_TRUE(manager->isWin);
  EXPECT_TRUE(picture.activeSelf()) << "the finished picture over the pieces";
  EXPECT_FALSE(keeper->timeStop);

  test.StepSeconds(0.6);
  // One sample is enough: above 1 shows that the scale has left its resting value, and the small
  // slack on 1.2 absorbs float rounding at the peak.
  const float scale = manager->heart->transform().localScale().x;
  EXPECT_GT(scale, 1.0f);
  EXPECT_LE(scale, 1.2f + 1e-4) << "the heart pulses";
  EXPECT_EQ(Played(kWinSound), 0);
  // With the 0.6 s above this makes 2.0 s, and the ten frames stepped after the last drop carry
  // the run just past the moment of the win.
  test.StepSeconds(1.4);
  ExpectOneSavedWin("Lv27", "Lv28");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

struct DropCase {
  const char* what;
  Vector3 offFromOutline;  // where the piece's centre is let go
  float depth;             // the piece's own z
  bool snaps;
};

class KittenPictureDropTest : public KittenPictureTest, public ::testing::WithParamInterface<DropCase> {};

// Each case moves a single piece, the yarn, in a freshly opened scene, so the sound counts start
// from zero and exactly one of the two sounds may be heard.
TEST_P(KittenPictureDropTest, APieceSnapsOnlyNearerThanThreeQuartersOfAUnitIn3D) {
  const DropCase& drop = GetParam();
  Lv7_PuzzlePiece& yarn = Piece("yarn");
  Vector3 from = yarn.transform().position();
  from.z = drop.depth;
  // The depth is set before the press, because the drag target below carries no depth of its own;
  // the piece is expected to keep its z up to the drop.
  yarn.transform().SetPosition(from);
  const Vector3 outline = yarn.correctPosition->position();
  const Vector3 to(outline.x + drop.offFromOutline.x, outline.y + drop.offFromOutline.y, 0.0f);
  Drag(yarn, to);
  EXPECT_EQ(yarn.isPlacedCorrectly, drop.snaps);
  EXPECT_EQ(Played(Lv7_PuzzlePiece::kSnapSound), drop.snaps ? 1 : 0);
  EXPECT_EQ(Played(Lv7_PuzzlePiece::kMissSound), drop.snaps ? 0 : 1);
  if (!drop.snaps) {
    EXPECT_NEAR(yarn.transform().position().x, to.x, 1e-3) << "a missed piece stays where it was let go";
    EXPECT_NEAR(TurnDegrees(yarn), Lv7_PuzzlePiece::kMissTurnDegrees, 0.01f);
    // A miss gives the piece back its own loose order instead of the dragged or the placed one,
    // and its outline stays visible for another try.
    EXPECT_EQ(yarn.sprite->sortingOrder, yarn.sortOther);
    EXPECT_TRUE(yarn.correctPosition->gameObject().activeSelf());
  }
}

// The limit is a straight-line distance: 0.5 on both axes gives 0.707 and snaps, while 0.56 on
// both gives 0.792 and misses although each axis alone is under 0.75. The last case is right on
// the outline in x and y, so only the depth of 1 makes it miss.
INSTANTIATE_TEST_SUITE_P(Drops, KittenPictureDropTest,
                         ::testing::Values(DropCase{"onIt", Vector3(0.0f, 0.0f, 0.0f), 0.0f, true},
                                           DropCase{"diagonallyInside", Vector3(0.5f, -0.5f, 0.0f), 0.0f, true},
                                           DropCase{"diagonallyOutside", Vector3(0.56f, 0.56f, 0.0f), 0.0f, false},
                                           DropCase{"justOutsideInX", Vector3(0.8f, 0.0f, 0.0f), 0.0f, false},
                                           DropCase{"onItAtAnotherDepth", Vector3(0.0f, 0.0f, 0.0f), 1.0f, false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(KittenPictureTest, AReleaseDuringThePauseSendsThePieceBackWithoutADrop) {
  Lv7_PuzzlePiece& head = Piece("head");
  const Vector3 home = head.transform().position();
  Press(home);
  Glide(head.correctPosition->position());
  // The pause begins after the glide and before the release, so the piece is already over its
  // outline and would snap if the drop were counted.
  keeper->isPause = true;
  Release();
  test.StepSeconds(0.5);
  EXPECT_FALSE(head.isPlacedCorrectly);
  EXPECT_NEAR(Vector3::Distance(head.transform().position(), home), 0.0f, 1e-3);
  // Both counts are at least zero, so a sum of zero rules out a snap as well as a miss.
  EXPECT_EQ(Played(Lv7_PuzzlePiece::kSnapSound) + Played(Lv7_PuzzlePiece::kMissSound), 0);
  keeper->isPause = false;
  // The second drag presses the piece where it now lies, which shows that the cancelled one left
  // it free to be taken.
  Drag(head, head.correctPosition->position());
  EXPECT_TRUE(head.isPlacedCorrectly);
}

TEST_F(KittenPictureTest, APressHookSwitchedOnIsReportedOnceAndThePieceStillWorks) {
  Lv7_PuzzlePiece& bowl = Piece("bowl");
  bowl.isInteractOnMouseDown = true;
  Drag(bowl, Vector3(0.0f, -6.0f, 0.0f));
  EXPECT_FALSE(bowl.isInteractOnMouseDown) << "switched off";
  // This must be an ASSERT, since front() on an empty list is undefined.
  ASSERT_EQ(test.Errors().size(), 1u);
  EXPECT_THAT(test.Errors().front(), ::testing::HasSubstr("InteractOnMouseDown"));
  Drag(bowl, bowl.correctPosition->position());
  EXPECT_TRUE(bowl.isPlacedCorrectly);
  // Still one error after a second press: the first press cleared the flag, so there was nothing
  // more to report.
  EXPECT_EQ(test.Errors().size(), 1u);
}


TEST_F(KittenPictureTest, AMissingPieceIsLeftOutAndAListWithoutPiecesNeverFinishes) {
  // A manager checks its list every frame: without any piece it would be finished at once.
  const std::vector<engine::Ref<Lv7_PuzzlePiece>> pieces = manager->puzzlePieces;
  // The copy above keeps the references, so the list can be emptied for half a second and then put
  // back unchanged.
  manager->puzzlePieces.clear();
  test.StepSeconds(0.5);
  EXPECT_FALSE(manager->isWin);

  manager->puzzlePieces = pieces;
  // The null entry goes in before any piece is placed, so each later check of the list meets it,
  // including the one that finds the picture finished.
  manager->puzzlePieces.emplace_back(nullptr);
  for (const std::string& name : kPieces) Drag(Piece(name), Piece(name).correctPosition->position());
  EXPECT_TRUE(manager->isWin) << "the missing entry does not hold the picture back";
  // Just past the 2 s between the finished picture and the win.
  test.StepSeconds(2.1);
  ExpectOneSavedWin("Lv27", "Lv28");
}
}  // namespace
}  // namespace game::testing

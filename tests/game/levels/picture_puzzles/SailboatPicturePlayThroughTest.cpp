// The first picture puzzle "Lv7" (the sailboat) on its real scene, played with real drags: the
// seven pieces onto their outlines, the finished picture, the video and one saved win 11.5 s after
// the last piece; a miss, the front-most pick, the pause and a piece without its outline.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/RawImage.h"
#include "game/levels/picture_puzzles/Lv6_Puzzle.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

// In the order a player would take them off the tray.
const std::vector<std::string> kPieces = {"hull", "lifebuoy", "sail_main", "sail_jib", "flag", "sun", "fish"};
constexpr int kSettleFrames = 20;  // the 0.25 s slide onto the outline, and then some

class SailboatPictureTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    // The level must be open before the instance is read, because the manager comes with the
    // scene.
    OpenLevel("Lv7", "Lv8");
    manager = Lv6_PuzzleManager::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the tests may use the pointer
    // without checking it.
    ASSERT_NE(manager, nullptr);
  }

  static Lv6_PuzzlePiece& Piece(const std::string& name) { return Part<Lv6_PuzzlePiece>("Pieces/" + name); }
  static Vector3 Outline(const std::string& name) { return At("Outlines/" + name); }
  // The highlight is the renderer of the outline object itself. Lighting it switches the renderer
  // and not the object, so Outline() works whether it is lit or not.
  static engine::SpriteRenderer& Highlight(const std::string& name) {
    return Part<engine::SpriteRenderer>("Outlines/" + name);
  }
  // Same folding as for an angle of 350, which reads as -10, so a tilt to either side can be
  // compared by its size.
  static float TurnDegrees(const std::string& name) {
    const float z = Piece(name).transform().eulerAngles().z;
    return z > 180.0f ? z - 360.0f : z;
  }

  // Presses `piece` at its centre, glides it so that its centre comes to `to`, and lets go.
  void Drag(const std::string& piece, Vector3 to, int settle = kSettleFrames) {
    Press(Piece(piece).transform().position());
    Glide(to);
    Release();
    test.StepFrames(settle);
  }

  Lv6_PuzzleManager* manager = nullptr;
};

TEST_F(SailboatPictureTest, EveryPieceOnItsOutlineFinishesThePictureAndTheVideoEndsInOneSavedWin) {
  std::vector<Lv6_PuzzlePiece*> pieces;
  // The pointers are gathered while the pieces are active, since finishing the picture switches
  // their objects off and the checks after the loop still read them.
  for (const std::string& name : kPieces) pieces.push_back(&Piece(name));
  engine::GameObject& picture = *manager->imgDone;
  engine::GameObject& effect = *manager->effectDone;
  EXPECT_FALSE(picture.activeSelf());
  for (size_t i = 0; i < kPieces.size(); ++i) {
    const std::string& name = kPieces[i];
    Lv6_PuzzlePiece& piece = *pieces[i];
    Press(piece.transform().position());
    // The order starts at 10 and grows by 2 with each pick-up: the hull gets 10, the lifebuoy 12
    // and the fish, seventh, 22. A press that picked up a second piece would shift the numbers
    // after it.
    EXPECT_EQ(piece.spriteRenderer->sortingOrder, 10 + 2 * static_cast<int>(i)) << name << ": each pick-up is drawn above the last";
    Glide(Outline(name));
    EXPECT_TRUE(Highlight(name).enabled()) << name << ": the outline lights under the piece";
    Release();
    EXPECT_TRUE(piece.isPlaced) << name;
    EXPECT_EQ(piece.spriteRenderer->sortingOrder, PolledPuzzlePiece::kPlacedOrder);
    EXPECT_FALSE(piece.col->enabled());
    // The last piece gets no settling time, because the checks after the loop are about the state
    // right at its drop, with its slide still under way.
    if (i + 1 < kPieces.size()) {
      test.StepFrames(kSettleFrames);
      EXPECT_NEAR(Vector3::Distance(piece.transform().position(), Outline(name)), 0.0f, 1e-3) << name;
      EXPECT_FALSE(Highlight(name).enabled()) << name << ": the outline goes out once the piece sits";
      EXPECT_FALSE(manager->isWin);
    }
  }
  // The last snap finishes the picture at once, also hiding the piece still sliding in.
  EXPECT_TRUE(manager->isWin);
  for (const Lv6_PuzzlePiece* piece : pieces) EXPECT_FALSE(piece->gameObject().activeSelf()) << piece->name();
  EXPECT_TRUE(picture.activeSelf());
  EXPECT_TRUE(effect.activeSelf());
  EXPECT_TRUE(test.Logged("Puzzle piece placed correctly!22222"));
  EXPECT_FALSE(keeper->timeStop) << "this kind leaves the clock running";

  // Long enough for the last slide to end, so its second snap sound is counted too: 2 for each of
  // 7 pieces makes 14.
  test.StepSeconds(1.5);
  EXPECT_EQ(Played(PolledPuzzlePiece::kSnapSound), 2 * static_cast<int>(kPieces.size()))
      << "every snap sounds at the drop and again once the piece sits, the last one too";
  EXPECT_EQ(Played(PolledPuzzlePiece::kPickUpSound), static_cast<int>(kPieces.size()));
  EXPECT_EQ(Played(PolledPuzzlePiece::kMissSound), 0);
  EXPECT_NEAR(Part<engine::RawImage>("FinaleCanvas/VideoSurface").color.a, 1.0f, 1e-3) << "the video is up";
  const float scale = picture.transform().localScale().x;
  // Both ends of the range are allowed here, since the sample may fall on the low or the high
  // point of the pulse.
  EXPECT_GE(scale, 1.0f - 1e-4);
  EXPECT_LE(scale, 1.2f + 1e-4) << "the finished picture pulses";

  test.StepSeconds(9.7);  // 11.2 s after the last piece
  EXPECT_EQ(Played(kWinSound), 0);
  // The two waits bracket the win at 11.5 s: 1.5 + 9.7 = 11.2 s is still silent, and 11.7 s is
  // past it.
  test.StepSeconds(0.5);
  ExpectOneSavedWin("Lv7", "Lv8");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

struct DropCase {
  const char* what;
  Vector3 offFromOutline;
  bool snaps;
};

class SailboatPictureDropTest : public SailboatPictureTest, public ::testing::WithParamInterface<DropCase> {};

TEST_P(SailboatPictureDropTest, APieceSnapsOnlyNearerThanHalfAUnitInXAndY) {
  const DropCase& drop = GetParam();
  // The offset is added to the outline's own position, so z stays that of the outline and the
  // cases vary only x and y.
  const Vector3 target = Outline("fish") + drop.offFromOutline;
  Drag("fish", target);
  EXPECT_EQ(Piece("fish").isPlaced, drop.snaps);
  // A snap counts twice because Drag steps through the whole slide: once at the drop, once when
  // the fish sits.
  EXPECT_EQ(Played(PolledPuzzlePiece::kSnapSound), drop.snaps ? 2 : 0);
  EXPECT_EQ(Played(PolledPuzzlePiece::kMissSound), drop.snaps ? 0 : 1);
  if (!drop.snaps) {
    EXPECT_NEAR(Piece("fish").transform().position().x, target.x, 1e-3) << "a missed piece stays where it was let go";
    // The tilt may go to either side, so only its size is compared.
    EXPECT_NEAR(std::abs(TurnDegrees("fish")), PolledPuzzlePiece::kMissTiltDegrees, 0.1f) << "tilted by 10 degrees";
    EXPECT_NEAR(Piece("fish").transform().localScale().x, 1.0f, 1e-3);
  }
}

// The distances are 0, 0.45, 0.467 (0.33 on both axes), 0.55 and about 3.6, so the limit of 0.5 is
// closed in from both sides.
INSTANTIATE_TEST_SUITE_P(Drops, SailboatPictureDropTest,
                         ::testing::Values(DropCase{"onIt", Vector3(0.0f, 0.0f, 0.0f), true},
                                           DropCase{"justInsideInX", Vector3(0.45f, 0.0f, 0.0f), true},
                                           DropCase{"justInsideDiagonally", Vector3(0.33f, -0.33f, 0.0f), true},
                                           DropCase{"justOutsideInY", Vector3(0.0f, 0.55f, 0.0f), false},
                                           DropCase{"farAway", Vector3(2.0f, -3.0f, 0.0f), false}),
                         [](const auto& info) { return std::string(info.param.what); });

TEST_F(SailboatPictureTest, APressTakesOnlyTheFrontMostPieceAndAMissedPieceCanBeTakenAgain) {
  // The fish is dropped onto the lifebuoy (both loose): the fish, picked last, lies on top.
  Drag("fish", Piece("lifebuoy").transform().position());
  // The lifebuoy's place is not the fish's outline, so this first drop has to be a miss.
  EXPECT_EQ(Played(PolledPuzzlePiece::kMissSound), 1);
  // Drag presses at the fish's centre, which is now the lifebuoy's centre as well, so the press
  // hits both and the drawing order has to decide.
  Drag("fish", Outline("fish"));
  EXPECT_TRUE(Piece("fish").isPlaced) << "the press took the fish lying on top";
  EXPECT_FALSE(Piece("lifebuoy").isPlaced);
  // One pick-up for each of the two drags; a press that also took the lifebuoy would make it more.
  EXPECT_EQ(Played(PolledPuzzlePiece::kPickUpSound), 2);
  // The counter holds the next order to give out: 10 at the start, 12 after the first pick-up, 14
  // after the second.
  EXPECT_EQ(manager->sortLayer, 14);
}

TEST_F(SailboatPictureTest, AReleaseDuringThePauseSendsThePieceBackAndTheNextDragWorks) {
  const Vector3 home = Piece("sun").transform().position();
  Press(home);
  Glide(Outline("sun"));
  // Pausing with the piece already over its outline makes the release the only step that falls
  // into the pause.
  keeper->isPause = true;
  Release();
  test.StepSeconds(0.5);
  EXPECT_FALSE(Piece("sun").isPlaced) << "no drop while paused";
  // The glide had lit the outline, so a cancelled drag has to put it out as well.
  EXPECT_FALSE(Highlight("sun").enabled());
  EXPECT_NEAR(Vector3::Distance(Piece("sun").transform().position(), home), 0.0f, 1e-3) << "back where it was taken";
  EXPECT_EQ(Played(PolledPuzzlePiece::kSnapSound) + Played(PolledPuzzlePiece::kMissSound), 0);

  Press(home);
  // The one sound is from the press before the pause; the second press, on the piece back at home,
  // adds none.
  EXPECT_EQ(Played(PolledPuzzlePiece::kPickUpSound), 1) << "no pick-up while paused";
  // The finger is lifted before the pause ends, so the drag below starts with a press of its own.
  Release();
  keeper->isPause = false;
  Drag("sun", Outline("sun"));
  EXPECT_TRUE(Piece("sun").isPlaced);
}

TEST_F(SailboatPictureTest, APieceWithoutItsOutlineNeverSnapsAndThePictureWaitsForIt) {
  // Only the piece loses its link. The outline object stays in the scene, so Outline() still finds
  // the spot and the drop lands exactly where a linked piece would snap.
  Piece("sail_jib").targetPosition = nullptr;
  Drag("sail_jib", Outline("sail_jib"));
  EXPECT_FALSE(Piece("sail_jib").isPlaced);
  EXPECT_EQ(Played(PolledPuzzlePiece::kMissSound), 1);
  for (const std::string& name : kPieces) {
    if (name != "sail_jib") Drag(name, Outline(name));
  }
  // The other six are placed by now, so the loose piece alone keeps the picture unfinished, and
  // the missing link raises no error either.
  EXPECT_FALSE(manager->isWin);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing

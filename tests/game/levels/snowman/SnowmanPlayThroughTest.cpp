// The snowman level "Lv13" on its real scene, played with real drags: every part and glove carried
// onto its place, the finished look and the waving gloves at once, one saved win 7 s later; drops
// out of reach, a glove near its place but off its arm, a placed piece pressed again and a release
// during the pause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/snowman/Lv13_GameManagere.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

// At 60 steps a second this is about 0.33 s: more than either tween alone, less than the two
// added, so it is enough only while they overlap.
constexpr int kSettleFrames = 20;  // the 0.2 s slide and the 0.15 s shrink

const std::vector<std::string> kParts = {"Body", "Head", "Scarf", "Nose", "Hat"};
const std::vector<std::string> kGloves = {"GloveLeft", "GloveRight"};

// Each test drags pieces by name and then reads back position, angle, flags and sound counts.
// `SetUp` must have opened the level before any helper runs, because they look objects up in the
// live scene.
class SnowmanTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv13", "Lv14");
    manager = Lv13_GameManagere::Instance();
    ASSERT_NE(manager, nullptr);
  }

  static std::string PiecePath(const std::string& piece) { return "Pieces/" + piece; }
  static Vector3 PlaceOf(const std::string& piece) { return At("Places/" + piece + "Place"); }
  static Lv13_Piece& Piece(const std::string& piece) { return Part<Lv13_Piece>(PiecePath(piece)); }
  // Euler readings do not keep the sign: a glove leaning to -5 degrees reads back as 355.
  static float Angle(const std::string& piece) { return Object(PiecePath(piece)).transform().eulerAngles().z; }

  // The press aims at where the piece lies now, so a second carry picks up from the last drop.
  // Gripping it at its middle makes `to` the piece's own drop point, and the settle frames let the
  // slide end before positions are compared exactly.
  void Carry(const std::string& piece, Vector3 to) {
    Press(At(PiecePath(piece)));
    Glide(to);
    Release();
    test.StepFrames(kSettleFrames);
  }
  void PlaceAll(const std::vector<std::string>& pieces) {
    for (const std::string& piece : pieces) Carry(piece, PlaceOf(piece));
  }

  Lv13_GameManagere* manager = nullptr;
};

TEST_F(SnowmanTest, EveryPieceOnItsPlaceFinishesTheSnowmanThenOneSavedWinSevenSecondsLater) {
  engine::GameObject& finishedLook = *manager->OnToWin.at(0);  // hidden, so not found by name
  EXPECT_EQ(finishedLook.name(), "FinishedLook");
  EXPECT_FALSE(finishedLook.activeSelf());
  PlaceAll(kParts);
  for (const std::string& part : kParts) {
    EXPECT_TRUE(Piece(part).isDone) << part;
    EXPECT_EQ(At(PiecePath(part)), PlaceOf(part)) << part << " slid onto its place";
    // A placed piece has to stay put: with its collider off no later press can hit it, and a
    // kinematic body is not pulled down by gravity.
    EXPECT_FALSE(Part<engine::Collider2D>(PiecePath(part)).enabled()) << part;
    EXPECT_EQ(Part<engine::Rigidbody2D>(PiecePath(part)).bodyType(), engine::RigidbodyType2D::Kinematic);
  }
  EXPECT_EQ(Part<engine::SpriteRenderer>(PiecePath("Hat")).sortingOrder, 5) << "drawn at its sortOtherSnap";
  EXPECT_FALSE(keeper->timeStop) << "the gloves are still to come";

  Carry("GloveLeft", PlaceOf("GloveLeft"));
  EXPECT_EQ(At(PiecePath("GloveLeft")), PlaceOf("GloveLeft"));
  EXPECT_EQ(Part<engine::SpriteRenderer>(PiecePath("GloveLeft")).sortingOrder, Lv13_Glove::kReleasedOrder);
  // The last glove is carried by hand, not with `Carry`, so that only one frame passes after the
  // release. The finished look must already be there, and the timings below count from this
  // moment.
  Press(At(PiecePath("GloveRight")));
  Glide(PlaceOf("GloveRight"));
  Release();
  test.Step();
  EXPECT_TRUE(finishedLook.activeSelf()) << "the finished look comes with the last placement";
  EXPECT_FALSE(manager->OffToWin.at(0)->activeSelf()) << "the places hide";
  EXPECT_TRUE(keeper->timeStop);
  // Five parts and two gloves, each picked up once and snapped once.
  EXPECT_EQ(Played(Lv13_Piece::kSnapSound), 7);
  EXPECT_EQ(Played(Lv13_Piece::kPickUpSound), 7);
  EXPECT_EQ(Played(Lv13_Piece::kMissSound), 0);

  // Both gloves swing in step: about 0 degrees after 0.5 s, +5 after 1 s, and back at -5 after 2
  // s.
  test.StepSeconds(0.5);
  const float halfWave = Angle("GloveLeft");
  test.StepSeconds(0.5);
  EXPECT_NEAR(Angle("GloveLeft"), 5.0f, 0.2f) << "from -5 to +5 degrees in 1 s";
  EXPECT_NEAR(halfWave, 0.0f, 1.0f);
  test.StepSeconds(1.0);
  EXPECT_NEAR(Angle("GloveRight"), 355.0f, 0.2f) << "and back again, for ever";

  // 0.5 + 0.5 + 1.0 + 4.9 puts this check about 6.9 s after the last placement; the next 0.2 s
  // carries it past 7 s.
  test.StepSeconds(4.9);
  EXPECT_EQ(Played(kWinSound), 0) << "no win before 7 s";
  test.StepSeconds(0.2);
  EXPECT_TRUE(manager->gameWon);
  EXPECT_TRUE(test.Logged("Ch\xEF\xBF\xBD" "c m?ng! B?n ?\xEF\xBF\xBD Win!"));
  ExpectOneSavedWin("Lv13", "Lv14");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(SnowmanTest, APieceDroppedOutOfReachStaysWhereItLiesAndCanBeCarriedOnFromThere) {
  const Vector3 nearPlace = PlaceOf("Head") + Vector3(0.45f, 0.3f, 0.0f);  // 0.54 away
  Carry("Head", nearPlace);
  EXPECT_EQ(Played(Lv13_Piece::kMissSound), 1);
  EXPECT_FALSE(Piece("Head").isPlaced);
  EXPECT_EQ(At(PiecePath("Head")), nearPlace) << "it stays where it was dropped";
  EXPECT_EQ(Object(PiecePath("Head")).transform().localScale().x, 1.0f) << "back to zoomMin";
  // This drop is 0.42 away (0.3 in both x and y) and lands, while 0.54 did not, so the two carries
  // bracket the reach.
  Carry("Head", PlaceOf("Head") + Vector3(0.3f, 0.3f, 0.0f));
  EXPECT_TRUE(Piece("Head").isPlaced);
  EXPECT_EQ(At(PiecePath("Head")), PlaceOf("Head"));
}

TEST_F(SnowmanTest, AGloveSnapsOnlyWhenNearBothItsPlaceAndItsArm) {
  const Vector3 place = PlaceOf("GloveRight");
  const Vector3 armEnd = At("Places/GloveRightArmEnd");
  // Stepping from the arm's end through the place and 0.4 beyond keeps the glove close to its
  // place while adding 0.4 to its distance from the arm. The midpoint used below is equally far
  // from both.
  const Vector3 awayFromArm = place + (place - armEnd).normalized() * 0.4f;  // 0.4 from its place
  Carry("GloveRight", awayFromArm);
  EXPECT_FALSE(Piece("GloveRight").isPlaced) << "near its place, but not its arm";
  EXPECT_EQ(Played(Lv13_Piece::kMissSound), 1);
  Carry("GloveRight", (place + armEnd) * 0.5f);
  EXPECT_TRUE(Piece("GloveRight").isPlaced);
  EXPECT_EQ(At(PiecePath("GloveRight")), place) << "put on its place at once";
}

TEST_F(SnowmanTest, APlacedPieceIgnoresPresses) {
  Carry("Nose", PlaceOf("Nose"));
  // Dragged 3 units down, a piece that still took presses would end up visibly elsewhere and count
  // a second pick-up sound.
  Carry("Nose", PlaceOf("Nose") + Vector3(0.0f, -3.0f, 0.0f));
  EXPECT_EQ(At(PiecePath("Nose")), PlaceOf("Nose"));
  EXPECT_EQ(Played(Lv13_Piece::kPickUpSound), 1);
  EXPECT_EQ(Played(Lv13_Piece::kSnapSound), 1);
}

TEST_F(SnowmanTest, AReleaseDuringThePauseCancelsTheCarryAndPutsThePieceBack) {
  const Vector3 start = At(PiecePath("Scarf"));
  Press(start);
  Glide(PlaceOf("Scarf"));
  // The pause begins with the piece already over its place, so only the pause can keep this
  // release from snapping it.
  keeper->isPause = true;
  Release();
  test.StepSeconds(0.4);
  EXPECT_FALSE(Piece("Scarf").isPlaced) << "no snap while paused";
  EXPECT_EQ(Played(Lv13_Piece::kSnapSound), 0);
  EXPECT_EQ(At(PiecePath("Scarf")), start) << "back where the press found it";
  keeper->isPause = false;
  Carry("Scarf", PlaceOf("Scarf"));
  EXPECT_TRUE(Piece("Scarf").isPlaced);
}

}  // namespace
}  // namespace game::testing

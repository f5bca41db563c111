// The princess dressing's own rules on the real scene: the groups that hold the wear box shut
// (a table of what the player does and how the box and the doll end up), the released items'
// landing, a missed drop, the glow and the shaking that follow the box's visibility, and a
// clothing list with empty entries.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/game/levels/princess/PrincessFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

// One row of the table: the moves are played in order from a freshly opened box, and the last two
// fields give the state expected after the final move.
struct GateCase {
  const char* name;
  std::vector<std::string> moves;  // "tap" on the box, or the item put on
  bool open;
  const char* doll;  // the doll's animation on track 1
};

// GoogleTest finds this overload by the argument's type and uses it to name the case in its
// messages, in place of a generic dump of the struct.
void PrintTo(const GateCase& gate, std::ostream* out) { *out << gate.name; }

class HeldShutGroups : public PrincessTest, public ::testing::WithParamInterface<GateCase> {};

TEST_P(HeldShutGroups, TheBoxAndTheDollAfterTheMoves) {
  ShowTheDressing();
  // Each row starts from an open box; stopping here keeps a late opening from looking like a wrong
  // result of the moves.
  ASSERT_TRUE(BoxOpen());
  for (const std::string& move : GetParam().moves) {
    if (move == "tap") {
      TapBox();
      // The item must finish its flight before the next move may drag it.
      test.StepSeconds(kArcSeconds);
    } else {
      PutOn(move);
      // Later moves build on this one, so a failed drop ends the case instead of giving misleading
      // results further on.
      ASSERT_TRUE(Item(move).isPlacedCorrectly) << move;
    }
  }
  // Leaves time for the box to fade to its final alpha before it is read.
  test.StepSeconds(0.5);
  EXPECT_EQ(BoxOpen(), GetParam().open);
  EXPECT_EQ(wear->shaking(), GetParam().open) << "it shakes only while open";
  EXPECT_EQ(wear->gameObject().GetComponent<engine::Collider2D>()->enabled(), GetParam().open) << "taps only while open";
  EXPECT_NEAR(wear->spriteWearBox->color.a, GetParam().open ? 1.0f : PuzzleWearManager::kShutAlpha, 1e-3f);
  EXPECT_EQ(DollWears(), GetParam().doll);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

// The rows walk through the groups. The dress has no partners, so the box shuts when it comes out
// and opens when it is on. The shoes are partners: the first one out leaves the box open for the
// second, which shuts it until both are worn. In the last row the left shoe is worn before the
// right one is out, so the box never shuts for it.
INSTANTIATE_TEST_SUITE_P(
    PrincessTest, HeldShutGroups,
    ::testing::Values(
        GateCase{"NothingGivenYet", {}, true, "1(no_clo)"},
        GateCase{"TheDressShutsTheBox", {"tap"}, false, "1(no_clo)"},
        GateCase{"ATapWhileShutGivesNothing", {"tap", "tap"}, false, "1(no_clo)"},
        GateCase{"AnItemWithoutPartnersOpensIt", {"tap", "Dress"}, true, "2(dress)"},
        GateCase{"TheFirstShoeKeepsItOpen", {"tap", "Dress", "tap"}, true, "2(dress)"},
        GateCase{"TheSecondShoeShutsIt", {"tap", "Dress", "tap", "tap"}, false, "2(dress)"},
        GateCase{"OneShoeOnLeavesItShut", {"tap", "Dress", "tap", "tap", "ShoeLeft"}, false, "3(shoe_left)"},
        GateCase{"TheOtherShoeAloneTheSame", {"tap", "Dress", "tap", "tap", "ShoeRight"}, false, "4(shoe_right)"},
        GateCase{"BothShoesOpenIt", {"tap", "Dress", "tap", "tap", "ShoeRight", "ShoeLeft"}, true, "5(shoes)"},
        GateCase{"AnItemPutOnWhileOpenKeepsItOpen", {"tap", "Dress", "tap", "ShoeLeft"}, true, "3(shoe_left)"}),
    [](const ::testing::TestParamInfo<GateCase>& info) { return std::string(info.param.name); });

TEST_F(PrincessTest, ReleasedItemsLandAtHalfSizeTiltedAndAMissedDropStaysTilted) {
  ShowTheDressing();
  TapBox();
  test.StepSeconds(kArcSeconds);
  PuzzleWear& dress = Item("Dress");
  EXPECT_NEAR(dress.transform().localScale().x, PuzzleWearManager::kFlyScale, 1e-3f);
  const float tilt = dress.transform().eulerAngles().z;
  // The angle is read between 0 and 360, so a tilt to the negative side appears just below 360;
  // both ends of the circle have to be accepted.
  EXPECT_TRUE(tilt <= PuzzleWearManager::kFlyTiltDegrees + 1e-3f || tilt >= 360.0f - PuzzleWearManager::kFlyTiltDegrees - 1e-3f) << tilt;
  // About 3.6 units from the right place, far enough to be a miss.
  const Vector3 drop = dress.correctPosition->position() + Vector3(-3.0f, 2.0f, 0.0f);
  DragItemTo("Dress", drop);
  EXPECT_FALSE(dress.isPlacedCorrectly);
  EXPECT_LT(Vector3::Distance(dress.transform().position(), drop), 1e-3f) << "it stays where it was dropped";
  EXPECT_NEAR(dress.transform().eulerAngles().z, PuzzleWear::kMissTiltDegrees, 1e-3f);
  // Taking the item up ends the small size it landed with, and a miss does not bring that back.
  EXPECT_NEAR(dress.transform().localScale().x, dress.originalScaleObject.x, 1e-3f) << "at its authored size";
  EXPECT_EQ(Played(PuzzleWear::kMissSound), 1);
}

TEST_F(PrincessTest, TapsOnTheBoxWhilePausedGiveNothing) {
  ShowTheDressing();
  // The box is already open at this point, so only the pause can be what stops the tap.
  keeper->isPause = true;
  TapBox();
  EXPECT_EQ(wear->currentIndex, 0);
  keeper->isPause = false;
  TapBox();
  EXPECT_EQ(wear->currentIndex, 1);
}

TEST_F(PrincessTest, TheBoxNeitherGlowsNorShakesWhileTheDressingIsHidden) {
  // Waits a full second beyond the usual delay, so a timer that ran on the hidden dressing would
  // have shown itself by now.
  test.StepSeconds(PuzzleWearManager::kInitialShakeDelay + 1.0);
  EXPECT_FALSE(wear->effectIsSpawn->activeSelf());
  EXPECT_FALSE(wear->shaking());
  EXPECT_THAT(test.Errors(), IsEmpty()) << "no routine started on the hidden dressing";
  ShowTheDressing();
  EXPECT_TRUE(BoxOpen()) << "it opens 2 s after it shows";
  EXPECT_TRUE(wear->shaking());
}

TEST_F(PrincessTest, TheGlowAndTheShakingGoWithTheEmptiedBox) {
  ShowTheDressing();
  // Lets each item pass the check for the next one, so the box can be emptied by taps alone
  // without dressing the doll in between.
  for (const engine::Ref<PuzzleWear>& item : wear->puzzlePieces) item->isAllowNextSpawn = true;
  // Five frames a tap are enough, because no item has to land before the next one is given.
  for (size_t i = 0; i < wear->puzzlePieces.size(); ++i) TapBox(5);
  EXPECT_EQ(wear->currentIndex, static_cast<int>(wear->puzzlePieces.size()));
  // The box still counts as open, so the missing glow comes from its being empty and not from
  // being shut.
  EXPECT_TRUE(wear->isSpawn);
  EXPECT_FALSE(wear->effectIsSpawn->activeSelf()) << "no glow once the last item is out";
  EXPECT_FALSE(wear->shaking());
  // The box object outlasts the last tap and goes only once the last item has landed.
  test.StepSeconds(kArcSeconds + 0.1);
  EXPECT_FALSE(wear->wearBox->activeSelf());
  PutOn("Dress");  // a complete group opens the box: there is none to open
  EXPECT_FALSE(wear->effectIsSpawn->activeSelf());
  EXPECT_FALSE(wear->shaking());
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(PrincessTest, EmptyEntriesInTheClothingListsAreSkipped) {
  // The two lists are matched by index, so each empty item gets a position at the same place;
  // otherwise the items behind it would fly to a neighbour's spot.
  wear->puzzlePieces.insert(wear->puzzlePieces.begin() + 1, engine::Ref<PuzzleWear>());
  wear->originalPositions.insert(wear->originalPositions.begin() + 1, Vector3::zero());
  wear->puzzlePieces.push_back(engine::Ref<PuzzleWear>());
  wear->originalPositions.push_back(Vector3::zero());
  Item("ShoeLeft").otherParts.push_back(engine::Ref<PuzzleWear>());
  ShowTheDressing();
  TapBox();
  test.StepSeconds(kArcSeconds);
  PutOn("Dress");
  TapBox();
  // Traced: the dress at 0 moves the index to 1, the empty entry there is passed over, and the
  // left shoe at 2 moves it to 3.
  EXPECT_EQ(wear->currentIndex, 3) << "past the empty entry to the first shoe";
  TapBox();
  test.StepSeconds(kArcSeconds);
  PutOn("ShoeRight");
  PutOn("ShoeLeft");
  // If the empty partner counted as not worn, the shoes would never be complete and the box would
  // stay shut.
  EXPECT_EQ(DollWears(), "5(shoes)") << "the empty partner does not count";
  EXPECT_TRUE(BoxOpen());
  for (const char* name : {"Necklace", "Earrings", "Crown", "Wand"}) {
    TapBox();
    test.StepSeconds(kArcSeconds);
    PutOn(name);
  }
  // Seven items and two empty entries make nine; the wand at index 7 is the last real one, and the
  // index must still reach 9.
  EXPECT_EQ(wear->currentIndex, static_cast<int>(wear->puzzlePieces.size())) << "the empty last entry ends the box too";
  EXPECT_TRUE(wear->isWin);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing

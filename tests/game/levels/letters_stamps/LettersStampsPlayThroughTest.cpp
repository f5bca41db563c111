// The letters and stamps level "Lv19" on its real scene, played with real drags: a stamp stuck on
// each letter, the letter box sliding in, the letters posted one, two, three, the box closing and
// one saved win 1.5 s later. A letter without its stamp is never posted, a letter out of turn
// stays loose until its turn, a stamp on the wrong letter does not stick, the top-most item under
// the finger is the one picked, and a release during the pause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/render/SpriteRenderer.h"
#include "game/levels/letters_stamps/Lv19_GameManagere.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

constexpr int kSettleFrames = 20;  // the 0.2 s post, the 0.15 s turns

class LettersStampsTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    // The level must be open before the manager is fetched, because the instance belongs to the
    // loaded scene.
    OpenLevel("Lv19", "Lv21");
    manager = Lv19_GameManagere::Instance();
    ASSERT_NE(manager, nullptr);
  }

  // Letters and stamps are numbered from 1, so letter 1 is entry 0 of the list; at() throws on a
  // number outside it.
  Lv19_Letter& Letter(int n) const { return *manager->allTiles.at(static_cast<size_t>(n - 1)); }
  Lv19_Stamp& Stamp(int n) const { return *manager->allStamps.at(static_cast<size_t>(n - 1)); }
  static Vector3 Position(const Lv19_Item& item) { return item.transform().position(); }
  static int Order(const Lv19_Item& item) { return item.spriteRenderer()->sortingOrder; }
  // Letter 1's slot stands for all three, as every posted letter is expected to rest at this same
  // point.
  Vector3 Mouth() const { return manager->allTiles.at(0)->targetSlot->position(); }

  // Both points are copied before the press, so the finger keeps its path even if the item or its
  // target moves during the carry.
  void Carry(Vector3 from, Vector3 to) {
    Press(from);
    Glide(to);
    Release();
    test.StepFrames(kSettleFrames);
  }
  // The slot is read afresh on each call, so a stamp can still be aimed at a letter that has been
  // moved.
  void StickStamp(int n) { Carry(Position(Stamp(n)), Stamp(n).targetSlot->position()); }
  void Post(int n) { Carry(Position(Letter(n)), Mouth()); }
  // The 0.6 s outlasts the box's 0.5 s slide, so a following Post meets a box at rest.
  void StickEveryStampAndWaitForTheBox() {
    for (int n = 1; n <= 3; ++n) StickStamp(n);
    test.StepSeconds(0.6);
  }

  Lv19_GameManagere* manager = nullptr;
};

TEST_F(LettersStampsTest, StampedLettersPostedInTurnCloseTheBoxThenOneSavedWin) {
  // The closed box marks where the open one must come to rest.
  const Vector3 boxPlace = manager->boxClose->transform().position();
  StickStamp(2);
  EXPECT_TRUE(Stamp(2).isDone);
  EXPECT_EQ(Stamp(2).transform().parent(), Stamp(2).targetSlot.Get()) << "stuck on its letter";
  EXPECT_EQ(Order(Stamp(2)), Order(Letter(2)) + 1);
  StickStamp(3);
  // Stamps 2 and 3 are on and stamp 1 is not, so the box must not have arrived yet.
  EXPECT_NE(manager->boxOpen->transform().position(), boxPlace) << "the box waits for every stamp";
  StickStamp(1);
  EXPECT_EQ(Played(Lv19_Item::kStickSound), 3);
  test.StepSeconds(0.6);
  EXPECT_EQ(manager->boxOpen->transform().position(), boxPlace) << "slid into place in 0.5 s";
  EXPECT_TRUE(manager->boxOpen->transform().GetChild(0)->gameObject().activeSelf()) << "the slot's arrow shows";
  EXPECT_TRUE(test.Logged("Box ?\xEF\xBF\xBD di chuy?n t?i v? tr\xEF\xBF\xBD m?i!"));

  for (int n = 1; n <= 3; ++n) {
    Post(n);
    EXPECT_TRUE(Letter(n).isDone) << "letter " << n;
    EXPECT_EQ(Position(Letter(n)), Mouth());
    EXPECT_NEAR(Letter(n).transform().eulerAngles().z, 0.0f, 1e-3) << "posted upright";
    // Each post takes two layers: letter 1 and its stamp get 4 and 5, letter 2 gets 6 and 7,
    // letter 3 gets 8 and 9, so no pair cuts into another.
    EXPECT_EQ(Order(Letter(n)), 2 * n + 2);
    EXPECT_EQ(Order(Stamp(n)), 2 * n + 3) << "later letters lie on top";
  }
  // The turn starts at 1 and grows by one per post, so three posts leave it at 4.
  EXPECT_EQ(manager->currentIndexToBox, 4);
  EXPECT_FALSE(manager->boxOpen->activeSelf());
  EXPECT_TRUE(manager->boxClose->activeSelf()) << "the box closes on the last letter";
  EXPECT_FALSE(keeper->timeStop) << "the level leaves the clock to GameWin";
  // The settle frames inside the last Post already count towards the 1.5 s, so 1.1 s more still
  // falls short of the win and the next 0.2 s passes it.
  test.StepSeconds(1.1);
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(0.2);
  EXPECT_TRUE(manager->gameWon);
  EXPECT_TRUE(test.Logged("Ch\xEF\xBF\xBD" "c m?ng! B?n ?\xEF\xBF\xBD ho\xEF\xBF\xBDn th\xEF\xBF\xBDnh b?c tranh!"));
  ExpectOneSavedWin("Lv19", "Lv21");
  EXPECT_EQ(Played(Lv19_Item::kMissSound), 0);
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(LettersStampsTest, ALetterWithoutItsStampIsNeverPosted) {
  StickStamp(2);
  StickStamp(3);
  // The box standing at its place already: the letter's own check is what keeps it out.
  manager->boxOpen->transform().SetPosition(manager->boxClose->transform().position());
  Post(1);
  EXPECT_FALSE(Letter(1).isDone) << "no stamp, no post";
  EXPECT_EQ(Played(Lv19_Item::kMissSound), 1);
  EXPECT_EQ(manager->currentIndexToBox, 1);
  EXPECT_EQ(Position(Letter(1)), Mouth()) << "it stays where it was let go";
  StickStamp(1);
  test.StepSeconds(0.6);
  Post(1);
  EXPECT_TRUE(Letter(1).isDone) << "stamped, it goes in";
}

TEST_F(LettersStampsTest, ALetterOutOfTurnStaysLooseUntilItsTurnComes) {
  StickEveryStampAndWaitForTheBox();
  Post(2);
  EXPECT_FALSE(Letter(2).isDone);
  EXPECT_EQ(Played(Lv19_Item::kMissSound), 1);
  EXPECT_EQ(manager->currentIndexToBox, 1) << "the turn moves on only with a post";
  // Posted letters end at 0 degrees, so an angle of 8 also shows that the refused letter was not
  // turned upright for good.
  EXPECT_NEAR(Letter(2).transform().eulerAngles().z, 8.0f, 1e-3) << "back to its start angle";
  Post(1);
  // Letter 1 is in the mouth by now, so the press there has to pick the loose letter 2.
  Post(2);
  EXPECT_TRUE(Letter(2).isDone) << "posted from where it lay once its turn came";
}

TEST_F(LettersStampsTest, AStampSticksOnlyOnItsOwnLetter) {
  const Vector3 otherSpot = Stamp(1).targetSlot->position();
  // The stamp is let go exactly on the other letter's spot, so distance cannot be why it is
  // refused.
  Carry(Position(Stamp(2)), otherSpot);
  EXPECT_FALSE(Stamp(2).isDone);
  EXPECT_EQ(Played(Lv19_Item::kMissSound), 1);
  EXPECT_EQ(Position(Stamp(2)), otherSpot);
}

TEST_F(LettersStampsTest, TheItemOnTopIsPickedAndAPickedUpLetterLiftsItsStamp) {
  const Vector3 onLetter = Position(Letter(1)) + Vector3(-0.6f, 0.0f, 0.0f);
  Carry(Position(Stamp(3)), onLetter);  // a loose stamp left lying on letter 1
  EXPECT_GT(Order(Stamp(3)), Order(Letter(1)));
  // Letter 1 and the loose stamp both lie under this point, and only the stamp's higher order
  // decides the pick.
  Carry(onLetter, onLetter + Vector3(0.0f, 2.0f, 0.0f));
  EXPECT_EQ(Position(Stamp(3)), onLetter + Vector3(0.0f, 2.0f, 0.0f)) << "the stamp on top is picked, not the letter";
  // The letter is pressed at its own centre, 0.6 away from where the stamp had lain.
  Carry(Position(Letter(1)), Position(Letter(1)) + Vector3(0.0f, -0.5f, 0.0f));
  // Read after the letter's own pick-up, as the base for the layer count below.
  const int before = Order(Letter(1));
  EXPECT_GT(before, Order(Stamp(3))) << "every pick-up draws above the last";
  StickStamp(1);
  Press(Position(Letter(1)));
  test.Step();
  EXPECT_EQ(Order(Stamp(1)), Order(Letter(1)) + 1) << "a stamped letter lifts its stamp";
  // Two pick-ups have happened since the base was read, stamp 1 and then the letter, each adding
  // one layer step.
  EXPECT_EQ(Order(Letter(1)), before + 2 * Lv19_GameManagere::kSortLayerStep);
  Release();
}

TEST_F(LettersStampsTest, AReleaseDuringThePauseCancelsTheCarryAndPutsTheItemBack) {
  const Vector3 start = Position(Stamp(1));
  Press(start);
  Glide(Stamp(1).targetSlot->position());
  // The pause begins with the stamp already over its own slot, where a normal release would stick
  // it.
  keeper->isPause = true;
  Release();
  test.StepSeconds(0.4);
  EXPECT_FALSE(Stamp(1).isDone);
  EXPECT_EQ(Position(Stamp(1)), start);
  EXPECT_EQ(Played(Lv19_Item::kStickSound), 0);
  // The pause has to end before the second try, which shows that the cancelled carry left the
  // stamp free to be picked up again.
  keeper->isPause = false;
  StickStamp(1);
  EXPECT_TRUE(Stamp(1).isDone);
}

}  // namespace
}  // namespace game::testing

// The doll sorting level "Lv20" played through on its real scene: the chocolate, the key and the
// door, then all nine stacks sorted, the door closing, the finale and one saved win 10 s after the
// last stack; the pick of a stack's top doll only, refused drops, the hint pulse, and the pause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/levels/doll_sorting/Lv20_Key.h"
#include "game/levels/doll_sorting/Lv20_Socola.h"
#include "tests/game/levels/doll_sorting/DollSortingFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

// Reads track 0, the one track these tests look at.
std::string Playing(const engine::Ref<engine::Skeleton>& skeleton) { return skeleton->CurrentAnimationName(0); }

TEST_F(DollSortingTest, ChocolateKeyAndDoorThenNineSortedStacksWinOnceTenSecondsLater) {
  EXPECT_FALSE(Part<engine::SpriteRenderer>("Key").enabled()) << "the key waits hidden at the mouth";
  engine::GameObject& chocolate = Object("Chocolate");
  FeedChocolate();
  EXPECT_EQ(Played(Lv20_Socola::kEatSound), 1);
  EXPECT_EQ(Playing(manager->mokri_1), "eat");
  EXPECT_FALSE(chocolate.activeSelf());
  // With the 12 settling frames of the drop, about 2.8 s have passed since the chocolate was
  // eaten, so the key must still be hidden. The 0.3 s step below carries the clock to about 3.1 s,
  // past the delay.
  test.StepSeconds(2.6);  // the drop settled for 0.2 s
  EXPECT_FALSE(Part<engine::SpriteRenderer>("Key").enabled());
  test.StepSeconds(0.3);
  EXPECT_TRUE(Part<engine::SpriteRenderer>("Key").enabled()) << "3 s after the chocolate";
  EXPECT_EQ(Playing(manager->mokri_1), "walk");
  EXPECT_TRUE(Object("Guides/KeyHandGuide").activeSelf());

  Drag(At("Key"), At("Lock"));
  EXPECT_TRUE(Part<Lv20_Key>("Key").isPlaced);
  EXPECT_EQ(Part<engine::SpriteRenderer>("Key").sprite, Part<engine::SpriteRenderer>("KeySprites/InLock").sprite);
  EXPECT_TRUE(Object("Guides/KeyHandClick").activeSelf());
  EXPECT_FALSE(manager->isDoorOpen) << "in the lock, not yet turned";
  // Placing the key and turning it are separate gestures: the drag above only leaves the key in
  // the lock, and this tap is what opens the door. The 40 frames cover the door's swing.
  Tap(At("Lock"), 40);
  EXPECT_TRUE(manager->isDoorOpen);
  EXPECT_EQ(Playing(manager->door), "open");
  EXPECT_EQ(Part<engine::SpriteRenderer>("Key").sprite, Part<engine::SpriteRenderer>("KeySprites/Turned").sprite);

  for (int slot = 0; slot < 9; ++slot) {
    // Going up through the slots is enough, because a sorted slot already holds all three dolls of
    // its kind and no later slot needs to take one from it. The ninth call makes the winning drop,
    // so the checks after the loop run with no extra step.
    SortSlot(slot);
    EXPECT_TRUE(Stack(slot).isDone) << slot;
    EXPECT_FALSE(Top(slot).GetComponent<engine::Collider2D>()->enabled()) << "a sorted stack is locked";
  }
  EXPECT_TRUE(manager->gameWon);
  EXPECT_FALSE(manager->isDoorOpen);
  EXPECT_EQ(Playing(manager->door), "close");
  EXPECT_TRUE(keeper->timeStop);
  // The finale is timed from the last drop, whose settling already used 0.2 s. The steps of 6.1,
  // 1.0 and 2.9 s therefore look at about 6.3, 7.3 and 10.2 s: just after the second doll appears,
  // after the cheer but before the win, and just after the win at 10 s.
  test.StepSeconds(6.1);
  EXPECT_TRUE(manager->mokri_2->gameObject().activeSelf()) << "the second doll drops in at 6 s";
  EXPECT_EQ(Playing(manager->mokri_1), "kheu_mokri");
  test.StepSeconds(1.0);
  EXPECT_EQ(Playing(manager->mokri_1), "yeh");
  EXPECT_EQ(Played(Lv20_GameManagere::kCheerSound), 1);
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(2.9);
  ExpectOneSavedWin("Lv20", "Lv21");
  // The literal is split because a hex escape takes in each hex digit that follows, and the "c"
  // would be read as part of the one before it.
  EXPECT_TRUE(test.Logged("Ch\xEF\xBF\xBD" "c m?ng! B?n ?\xEF\xBF\xBD Win!"));
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(DollSortingTest, NothingLiftsBeforeTheDoorOpensOrBeforeTheKeyShowsUp) {
  Drag(Top(0).transform().position(), SlotAt(1).position());
  EXPECT_EQ(Top(0).transform().parent(), &SlotAt(0)) << "behind the closed door";
  Drag(At("Key"), At("Lock"));
  EXPECT_FALSE(Part<Lv20_Key>("Key").isPlaced) << "the hidden key has no collider";
  // The parent alone would not reveal a doll that was lifted and put back, so the count of pick-up
  // sounds has to be zero as well.
  EXPECT_EQ(Played(Lv20_Move::kPickUpSound), 0);
}

TEST_F(DollSortingTest, OnlyTheTopDollOfAStackLifts) {
  OpenDoor();
  Lv20_Move& bottom = *SlotAt(4).GetChild(0)->GetComponent<Lv20_Move>();
  Lv20_Move& middle = *SlotAt(4).GetChild(1)->GetComponent<Lv20_Move>();
  // The bottom doll peeks out above the two in front of it.
  const Vector3 bottomEdge = bottom.transform().position() + Vector3(0.0f, 0.75f, 0.0f);
  const int pickUps = Played(Lv20_Move::kPickUpSound);
  Press(bottomEdge);
  test.Step();
  EXPECT_FALSE(bottom.isDragging);
  // Compared with a count taken after OpenDoor, so sounds made on the way here do not matter. The
  // middle and top dolls must not answer this press either, or the count would rise.
  EXPECT_EQ(Played(Lv20_Move::kPickUpSound), pickUps);
  Release();
  test.Step();

  // This counter lives in the scene's state, not in a doll. It is read before the lift, and must
  // grow by exactly one for one press even though three dolls lie close together under the finger.
  const int sortOther = SlotAt(4).gameObject().scene()->State<DollSortingState>().sortOther;
  Park(4);
  EXPECT_EQ(Played(Lv20_Move::kPickUpSound), pickUps + 1) << "one press, one lift";
  EXPECT_EQ(SlotAt(4).gameObject().scene()->State<DollSortingState>().sortOther, sortOther + 1);
  // Park took the third doll away, so the second is now the last child and may lift. It is
  // released without moving, which counts as a drop on its own slot.
  Press(middle.transform().position());
  test.Step();
  EXPECT_TRUE(middle.isDragging) << "now the top of its stack";
  Release();
  test.StepFrames(kSettleFrames);
  EXPECT_EQ(middle.transform().parent(), &SlotAt(4)) << "dropped back where it was";
}

TEST_F(DollSortingTest, FullStacksAndOtherGroupsRefuseADollWhichThenLiesLoose) {
  OpenDoor();
  Lv20_Move& doll = Top(0);
  const int misses = Played(Lv20_Move::kMissSound);
  const int places = Played(Lv20_Move::kPlaceSound);
  // Slot 1 still has its three dolls, so the drop finds a slot but no room. That differs from a
  // drop off every slot: no miss sound is played and the doll stays lying over the slot, without a
  // parent.
  Drag(doll.transform().position(), SlotAt(1).position());
  EXPECT_EQ(doll.transform().parent(), nullptr) << "a full stack refuses it";
  EXPECT_NEAR(doll.transform().position().x, SlotAt(1).position().x, 1e-3) << "left where it was let go";
  EXPECT_EQ(Played(Lv20_Move::kMissSound), misses) << "silently";
  EXPECT_EQ(manager->allTiles[1].Get(), doll.dollComp.Get()) << "the refusing slot is kept";

  // This point is also the eighth free spot of the fixture. The test parks only four dolls, so
  // none of them is laid here.
  const Vector3 floor(-3.0f, -5.8f, 0.0f);
  Drag(doll.transform().position(), floor);
  EXPECT_EQ(Played(Lv20_Move::kMissSound), misses + 1) << "off every slot";
  EXPECT_NEAR(Vector3::Distance(doll.transform().position(), floor), 0.0f, 1e-3);
  Park(1);  // slot 1 has room now, but not for a doll of another group
  // Changes the slot's group and not the doll's, so the same drop can be tried again once the
  // value is put back to 0.
  Stack(1).layer = 1;
  Drag(doll.transform().position(), SlotAt(1).position());
  EXPECT_EQ(doll.transform().parent(), nullptr);
  // The three misses are the drop on the floor, the doll parked from slot 1, which also lands off
  // every slot, and this refusal by group. The earlier refusal by the full stack added none.
  EXPECT_EQ(Played(Lv20_Move::kMissSound), misses + 3);
  Stack(1).layer = 0;

  Drag(doll.transform().position(), SlotAt(1).position());
  EXPECT_EQ(doll.transform().parent(), &SlotAt(1));
  EXPECT_EQ(Played(Lv20_Move::kPlaceSound), places + 1);
  EXPECT_EQ(doll.GetComponent<engine::SpriteRenderer>()->sortingOrder, 7) << "third of its stack";
  EXPECT_EQ(doll.GetComponent<engine::SpriteRenderer>()->color, engine::Color::white());
  // Three parks empty slot 2, so the next drop makes the doll the first of its stack. Its order
  // falls from 7 to 3 and its colour from white to grey, which shows that both follow its place in
  // the stack.
  Park(2);
  Park(2);
  Park(2);
  Drag(doll.transform().position(), SlotAt(2).position());
  EXPECT_EQ(doll.GetComponent<engine::SpriteRenderer>()->sortingOrder, 3) << "alone on its slot: at the back, grey";
  EXPECT_EQ(doll.GetComponent<engine::SpriteRenderer>()->color, engine::Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST_F(DollSortingTest, ASortedStackStaysSortedWhenADollItRefusedIsLiftedAgain) {
  OpenDoor();
  SortSlot(0);
  ASSERT_TRUE(Stack(0).isDone);
  Lv20_Move& stray = Top(1);
  Drag(stray.transform().position(), SlotAt(0).position());
  // The precondition of this test: the stray doll has no place on slot 0 but still refers to it.
  // Lifting it must not clear the sorted mark of the slot it remembers.
  ASSERT_EQ(stray.nearestSlot.Get(), &SlotAt(0)) << "refused by the sorted stack";
  Press(stray.transform().position());
  test.Step();
  EXPECT_TRUE(stray.isDragging);
  EXPECT_TRUE(Stack(0).isDone) << "lifting another doll leaves the sorted stack alone";
  Release();
  test.StepFrames(kSettleFrames);

  Lv20_Move& locked = Top(0);
  Press(locked.transform().position());
  test.Step();
  EXPECT_FALSE(locked.isDragging) << "a sorted stack is locked";
  Release();
  test.Step();
}

TEST_F(DollSortingTest, EveryFiveSecondsTheDollsOfOneUnsortedKindPulse) {
  OpenDoor();
  SortSlot(0);
  const DollType sorted = Stack(0).type;
  // Hints may already have been logged while the door was opened and slot 0 sorted. The log is
  // emptied for the exact count below, while the sounds are compared with a count taken
  // beforehand.
  test.ClearLog();
  const int pulses = Played(Lv20_GameManagere::kHintSound);
  test.StepSeconds(manager->checkInterval * 6);
  // Six intervals of 5 s give six hints, and each one sounds once for each of the three dolls of
  // the chosen kind: 18 sounds but only 6 log lines.
  EXPECT_EQ(Played(Lv20_GameManagere::kHintSound), pulses + 6 * 3) << "three dolls a kind, every 5 s";
  EXPECT_EQ(test.CountLogged("?ang highlight Mokri lo?i: "), 6);
  EXPECT_FALSE(test.Logged("?ang highlight Mokri lo?i: " + DollTypeName(sorted)));
}

TEST_F(DollSortingTest, AReleaseDuringThePauseEndsTheCarryAndPutsTheDollBack) {
  OpenDoor();
  Lv20_Move& doll = Top(3);
  const Vector3 home = doll.transform().position();
  Press(home);
  Glide(SlotAt(8).position() + Vector3(0.0f, -3.0f, 0.0f));
  // Set while the doll is still carried, so the release falls inside the pause. The doll must
  // neither stay on the finger nor be dropped at this point below slot 8, but return to slot 3
  // with its old drawing order.
  keeper->isPause = true;
  Release();
  test.StepSeconds(0.5);
  EXPECT_FALSE(doll.isDragging);
  EXPECT_EQ(doll.transform().parent(), &SlotAt(3));
  EXPECT_NEAR(Vector3::Distance(doll.transform().position(), home), 0.0f, 1e-3) << "back on its stack";
  EXPECT_EQ(doll.GetComponent<engine::SpriteRenderer>()->sortingOrder, 7);

  const int pickUps = Played(Lv20_Move::kPickUpSound);
  // The second half covers a press that begins in the pause. The finger is up again before the
  // pause ends, so the move that follows must find nothing to carry.
  Press(home);
  test.Step();
  EXPECT_FALSE(doll.isDragging) << "no lift during the pause";
  Release();
  keeper->isPause = false;
  MoveTo(SlotAt(8).position());
  test.StepFrames(5);
  EXPECT_NEAR(Vector3::Distance(doll.transform().position(), home), 0.0f, 1e-3) << "nothing follows the finger";
  EXPECT_EQ(Played(Lv20_Move::kPickUpSound), pickUps);
}

TEST_F(DollSortingTest, ThePauseEndsACarriedChocolateOrKeyToo) {
  const Vector3 chocolateHome = At("Chocolate");
  Press(chocolateHome);
  Glide(Vector3(0.0f, -4.0f, 0.0f));
  keeper->isPause = true;
  Release();
  test.StepSeconds(0.5);
  keeper->isPause = false;
  // The finger is already up here. A chocolate that had missed the release in the pause would
  // still be dragged and would follow this move.
  MoveTo(Vector3(3.0f, -8.0f, 0.0f));
  test.StepFrames(5);
  EXPECT_FALSE(Part<Lv20_Socola>("Chocolate").isDragging);
  EXPECT_NEAR(Vector3::Distance(At("Chocolate"), chocolateHome), 0.0f, 1e-3);

  // Works only because the chocolate went home and can still be picked up; the key cannot be
  // dragged until its delay has run out.
  FeedChocolate();
  test.StepSeconds(Lv20_Socola::kKeyDelaySeconds);
  const Vector3 keyHome = At("Key");
  Press(keyHome);
  Glide(Vector3(-3.0f, -4.0f, 0.0f));
  keeper->isPause = true;
  Release();
  test.StepSeconds(0.5);
  keeper->isPause = false;
  MoveTo(At("Lock"));
  test.StepFrames(5);
  EXPECT_FALSE(Part<Lv20_Key>("Key").isDragging);
  EXPECT_NEAR(Vector3::Distance(At("Key"), keyHome), 0.0f, 1e-3);
  // A second release, now over the lock: a key that was still being carried would be placed by it.
  Release();
  test.Step();
  EXPECT_FALSE(Part<Lv20_Key>("Key").isPlaced);
}

TEST_F(DollSortingTest, MissesOverTheDollsGoHomeAndElsewhereStay) {
  const Vector3 chocolateHome = At("Chocolate");
  // The longer settle of 30 frames, 0.5 s, leaves time for the trip home, which takes more than
  // the shrink after a doll's drop.
  Drag(chocolateHome, SlotAt(4).position(), 30);  // the dolls lie behind the door
  EXPECT_NEAR(Vector3::Distance(At("Chocolate"), chocolateHome), 0.0f, 1e-3);
  const Vector3 floor(-3.5f, -4.5f, 0.0f);
  Drag(chocolateHome, floor, 30);
  EXPECT_NEAR(Vector3::Distance(At("Chocolate"), floor), 0.0f, 1e-3);
  EXPECT_EQ(Played(Lv20_Socola::kMissSound), 2);

  // Starts from the floor, so a chocolate that stayed where it missed must still be there to be
  // picked up and fed.
  Drag(floor, At("Key"));
  test.StepSeconds(Lv20_Socola::kKeyDelaySeconds);
  const Vector3 keyHome = At("Key");
  Drag(keyHome, SlotAt(7).position(), 30);
  EXPECT_NEAR(Vector3::Distance(At("Key"), keyHome), 0.0f, 1e-3);
  Drag(keyHome, floor, 30);
  EXPECT_NEAR(Vector3::Distance(At("Key"), floor), 0.0f, 1e-3);
  // The key missed only twice. The chocolate's two misses are in this count as well, since both
  // play the same sound.
  EXPECT_EQ(Played(Lv20_Key::kMissSound), 4);
  Drag(floor, At("Lock"));
  EXPECT_TRUE(Part<Lv20_Key>("Key").isPlaced);
}

TEST_F(DollSortingTest, TheIdleChocolateWobblesAfterFiveSecondsAndAPressStopsIt) {
  Lv20_Socola& chocolate = Part<Lv20_Socola>("Chocolate");
  test.StepSeconds(4.8);
  EXPECT_NEAR(Object("Chocolate").transform().eulerAngles().z, 0.0f, 1e-3);
  // A wobble swings through zero, so a single frame could read almost no tilt. The widest tilt
  // over 48 frames is kept instead, from 4.8 s to about 5.6 s, which takes in the start at 5 s.
  float widest = 0.0f;
  for (int frame = 0; frame < 48; ++frame) {
    test.Step();
    widest = std::max(widest, std::abs(Object("Chocolate").transform().eulerAngles().z));
  }
  EXPECT_NEAR(widest, Lv20_Socola::kWobbleDegrees, 0.5f) << "wobbling";
  EXPECT_GT(Part<engine::SpriteRenderer>("Chocolate/Glow").color.a, 0.0f) << "glowing";
  Press(At("Chocolate"));
  test.Step();
  EXPECT_NEAR(Object("Chocolate").transform().eulerAngles().z, 0.0f, 1e-3);
  EXPECT_EQ(Part<engine::SpriteRenderer>("Chocolate/Glow").color.a, 0.0f);
  // Longer than the 5 s idle limit, so the wait is already over at the release. The timer then
  // reads almost zero because it has just started anew, and three frames later the tilt shows
  // again.
  test.StepSeconds(5.1);  // the idle clock runs on while it is held
  Release();
  test.Step();
  EXPECT_LT(chocolate.idleTimer, 0.1f) << "released after 5 s: the wobble starts at once";
  test.StepFrames(3);
  EXPECT_GT(std::abs(Object("Chocolate").transform().eulerAngles().z), 0.1f);
}

TEST_F(DollSortingTest, AChocolateWithoutItsGlowIsLoggedOnceAndStillFeedsTheDoll) {
  Part<Lv20_Socola>("Chocolate").flashHintObject = {};
  test.StepSeconds(5.5);  // the wobble, with no glow to flash
  FeedChocolate();
  test.StepSeconds(Lv20_Socola::kKeyDelaySeconds);
  EXPECT_TRUE(Part<engine::SpriteRenderer>("Key").enabled());
  // Matches exactly one error, so neither the wobble, the press nor the feeding may report the
  // absent glow a second time.
  EXPECT_THAT(test.Errors(), ::testing::ElementsAre(::testing::HasSubstr("flashHintObject")));
}

TEST_F(DollSortingTest, StacksLeftUnlistedByAFailedArrangementAreNeverSorted) {
  // As after an arrangement that found the wrong number of dolls: the slots list nothing.
  for (const auto& tile : manager->allTiles) tile->dollTypes.clear();
  // One doll short of the nine stacks of three, so the arrangement called next reports an error
  // and leaves the lists that were just cleared as they are.
  manager->mokriPrefabs.pop_back();
  manager->AssignExistingMokriToSlots();
  EXPECT_THAT(test.Errors(), ::testing::ElementsAre(::testing::HasSubstr("27 Mokri")));
  OpenDoor();
  Lv20_Move& doll = Top(0);
  Park(0);
  PutOn(doll, 0);  // a third doll again: every slot is tested
  // Starts at 1 because slot 0 is the one the doll was dropped on. The others were not touched,
  // and a slot that lists nothing must not count as sorted, as the empty case of DollStackRule
  // also states.
  for (int slot = 1; slot < 9; ++slot) EXPECT_FALSE(Stack(slot).isDone) << slot;
  EXPECT_FALSE(manager->gameWon);
}

TEST(DollStackRule, ThreeDollsOfOneKindAreSorted) {
  using enum DollType;
  struct Case {
    std::vector<DollType> stack;
    bool sorted;
  };
  // Sorted means exactly three equal kinds other than Defautl. The odd doll stands last, first and
  // in the middle in turn, so comparing only one pair would let a mixed stack through. Two or four
  // equal dolls fail on the count, and three Defautl entries fail although they are equal.
  const std::vector<Case> cases = {
      {{Mokri_1, Mokri_1, Mokri_1}, true},
      {{Mokri_9, Mokri_9, Mokri_9}, true},
      {{Mokri_1, Mokri_1, Mokri_2}, false},
      {{Mokri_2, Mokri_1, Mokri_1}, false},
      {{Mokri_1, Mokri_2, Mokri_1}, false},
      {{Mokri_3, Mokri_3}, false},
      {{}, false},
      {{Mokri_4, Mokri_4, Mokri_4, Mokri_4}, false},
      {{Defautl, Defautl, Defautl}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsSortedStack(c.stack), c.sorted) << ::testing::PrintToString(c.stack.size());
}

}  // namespace
}  // namespace game::testing

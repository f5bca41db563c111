// The toy collecting level "Lv24" on its real scene, played as a player does: both bins dragged
// onto their spots (nothing else has to allow it), the Mokri doll walked with a held finger into
// each toy and then into the bin of its kind, the last stage's pieces dragged onto their places,
// the cheer and one saved win; a bin of the other kind, a taken spot, the walk's limits, and the
// pause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "game/levels/toy_collecting/Lv24_GameManager.h"
#include "game/levels/toy_collecting/Lv24_MokriMove.h"
#include "game/levels/toy_collecting/Lv24_TouchHandler.h"
#include "game/levels/toy_collecting/Lv24_TrashBin.h"
#include "game/mechanics/BinPlacement.h"
#include "game/mechanics/DollsCheer.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;
using ::testing::IsEmpty;

// 40 frames are about 0.67 s at 60 steps a second, just over the longest of these, the 0.6 s
// throw.
constexpr int kSettleFrames = 40;  // a bin's flight (0.3 s), a throw (0.6 s), a turn, and then some
// At that speed 8 s covers 16 units. It also bounds the waiting loops, so a doll that never
// arrives fails a check instead of hanging the test.
constexpr double kLongestWalk = 8.0;  // seconds; across the room at 2 units a second

// Every toy with the bin of its kind.
const std::vector<std::pair<std::string, std::string>> kToys = {
    {"Plimbo1", "BoxPlimbo"}, {"Capybara1", "BoxCapybara"}, {"Plimbo2", "BoxPlimbo"}, {"Capybara2", "BoxCapybara"}};

// The helpers build on each other: bins are placed first, since the doll does not walk before
// that, then `PickUp` and `ThrowInto` alternate for each toy, and `CollectEveryToy` runs the whole
// sequence up to the last stage.
class ToyCollectingTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv24", "Lv25");
    manager = Lv24_GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    walker = &Part<Lv24_MokriMove>("Mokri");
    for (const auto& [toy, bin] : kToys) toys[toy] = &Object("Toys/" + toy);
  }

  // Starts from where the object is now, so it can be repeated on a piece that was dropped
  // elsewhere.
  void Drag(const std::string& path, Vector3 to) {
    Press(At(path));
    Glide(to);
    Release();
    test.StepFrames(kSettleFrames);
  }
  void PlaceBins() {
    Drag("Bins/BoxPlimbo", At("Spots/SpotLeft"));
    Drag("Bins/BoxCapybara", At("Spots/SpotRight"));
  }
  // A finger held at `where` until `done` (or kLongestWalk), then lifted.
  void WalkUntil(Vector3 where, const std::function<bool()>& done) {
    // `done` is asked before each step, so a condition that already holds costs no frame. Running
    // out of time, after 480 frames, is not reported here: callers have to check the outcome
    // themselves.
    Press(where);
    for (int frame = 0; frame < kLongestWalk * 60 && !done(); ++frame) test.Step();
    Release();
  }
  // The finger lifts as soon as the toy is carried, which leaves the next walk free to begin with
  // a fresh press.
  void PickUp(const std::string& toy) {
    WalkUntil(toys.at(toy)->transform().position(), [this] { return walker->isCarring; });
  }
  // Returns when the toy leaves the doll's hands, not when it lands. With nothing carried it
  // returns without a step, so a toy must have been picked up first.
  void ThrowInto(const std::string& bin) {
    WalkUntil(At("Bins/" + bin), [this] { return !walker->isCarring; });
  }
  // Both bins placed and every toy walked into its bin, until the last stage shows.
  void CollectEveryToy() {
    PlaceBins();
    for (const auto& [toy, bin] : kToys) {
      PickUp(toy);
      ThrowInto(bin);
    }
    // Long enough for both waits after the last throw: 2.5 s until the last stage shows, and 0.6 s
    // of flight plus 2 s until the toy is gone.
    test.StepSeconds(3.2);
  }

  Lv24_GameManager* manager = nullptr;
  Lv24_MokriMove* walker = nullptr;
  std::map<std::string, GameObject*> toys;  // found while they lie about
};

TEST_F(ToyCollectingTest, BinsPlacedToysWalkedIntoTheirBinsLastPiecesPlacedThenOneSavedWin) {
  PlaceBins();
  EXPECT_EQ(manager->trashBinToFalse, 0) << "the bins are placed with no other switch";
  EXPECT_EQ(At("Bins/BoxPlimbo"), At("Spots/SpotLeft"));
  EXPECT_EQ(At("Bins/BoxCapybara"), At("Spots/SpotRight"));
  EXPECT_EQ(Played(DragAndInteract::kPickUpSound), 2);
  EXPECT_EQ(Played(BinPlacement::kPlacedSound), 2);
  for (const char* bin : {"BoxPlimbo", "BoxCapybara"}) {
    EXPECT_TRUE(Part<Lv24_TrashBin>(std::string("Bins/") + bin).isPlaced) << bin;
    EXPECT_FALSE(Part<engine::Collider2D>(std::string("Bins/") + bin).enabled()) << "a placed bin takes no press";
    EXPECT_TRUE(Part<engine::Collider2D>(std::string("Bins/") + bin + "/Mouth").enabled()) << bin;
  }
  // Taken from the manager while the stage is still hidden, so the same object can be checked
  // before and after it shows.
  GameObject& lastStage = *manager->lastGameObject;
  test.Step();
  EXPECT_TRUE(walker->handGuide->activeSelf()) << "the hand shows the walk once it can begin";

  for (const auto& [toy, bin] : kToys) {
    PickUp(toy);
    // Without this stop a failed pick-up would slip through, because `ThrowInto` ends at once when
    // nothing is carried.
    ASSERT_TRUE(walker->isCarring) << toy;
    EXPECT_EQ(walker->trashCarring.Get(), toys.at(toy));
    ThrowInto(bin);
    ASSERT_FALSE(walker->isCarring) << toy;
    // Lets the throw finish, so each landing sound is counted before the next walk begins.
    test.StepFrames(kSettleFrames);
  }
  EXPECT_EQ(Played(Lv24_MokriMove::kPickUpSound), 4);
  EXPECT_EQ(Played(Lv24_MokriMove::kThrowSound), 4);
  EXPECT_EQ(Played(Lv24_MokriMove::kLandSound), 4);
  EXPECT_FALSE(lastStage.activeSelf());
  // Together with the settle frames this is about 3.3 s after the last throw; the check just above
  // came at about 0.7 s, before the stage was due.
  test.StepSeconds(2.6);
  EXPECT_TRUE(manager->CheckMokri()) << "every toy is gone 2 s after it landed";
  EXPECT_TRUE(lastStage.activeSelf()) << "the last stage shows 2.5 s after the last throw";
  EXPECT_EQ(walker->moveSpeed, 0.0f);

  // Read before the last pieces are placed, because the cheer that follows the third one moves the
  // friends.
  const Vector3 friendBefore = At("Friends/BigPlimbo");
  for (const char* piece : {"Picture", "Clock", "Rug"}) {
    Drag(std::string("LastStage/Pieces/") + piece, At(std::string("LastStage/Places/") + piece + "Place"));
    EXPECT_TRUE(Part<Lv24_TouchHandler>(std::string("LastStage/Pieces/") + piece).isPlaced) << piece;
  }
  // From 31, three picks of two steps each give 37.
  EXPECT_EQ(manager->sortLayer, 31 + 3 * 2) << "each pick lifts its piece two steps";
  EXPECT_EQ(Played(Lv24_GameManager::kCheerSound), 1);
  EXPECT_EQ(Part<engine::Skeleton>("Mokri").CurrentAnimationName(), Lv24_GameManager::kCheerAnimation);
  EXPECT_NEAR(At("Friends/BigPlimbo").y, friendBefore.y + DollsCheer::kJump, 1e-3);
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(3.6);
  ExpectOneSavedWin("Lv24", "Lv25");
  EXPECT_TRUE(test.Logged("win winwin"));
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(ToyCollectingTest, ATakenSpotSendsTheSecondBinHomeAndTheDollWaitsForBothBins) {
  Drag("Bins/BoxPlimbo", At("Spots/SpotLeft"));
  const Vector3 home = At("Bins/BoxCapybara");
  Drag("Bins/BoxCapybara", At("Spots/SpotLeft"));
  EXPECT_EQ(At("Bins/BoxCapybara"), home);
  EXPECT_FALSE(Part<Lv24_TrashBin>("Bins/BoxCapybara").isPlaced);
  // Two bins, one placed: the refused drop is not counted.
  EXPECT_EQ(manager->trashBinToFalse, 1);

  const Vector3 doll = At("Mokri");
  // The condition is never met, so the finger stays on the toy for the full 8 s, time enough for
  // the doll to have moved if it could.
  WalkUntil(toys.at("Plimbo1")->transform().position(), [] { return false; });
  EXPECT_EQ(At("Mokri"), doll) << "no walk while a bin is still to place";
  EXPECT_FALSE(walker->handGuide->activeSelf());
}

TEST_F(ToyCollectingTest, AToyWalkedIntoTheOtherKindsBinStaysCarried) {
  PlaceBins();
  PickUp("Plimbo1");
  ASSERT_TRUE(walker->isCarring);
  // Held into the capybara box for two seconds: nothing is thrown.
  Press(At("Bins/BoxCapybara"));
  // The hold lasts the whole `kLongestWalk`, so a missing throw cannot be put down to a doll still
  // on its way.
  test.StepSeconds(kLongestWalk);
  Release();
  EXPECT_TRUE(walker->isCarring);
  EXPECT_EQ(Played(Lv24_MokriMove::kThrowSound), 0);
  // The same toy then goes into its own bin, which shows the long hold left the carry intact.
  ThrowInto("BoxPlimbo");
  EXPECT_FALSE(walker->isCarring);
  EXPECT_EQ(Played(Lv24_MokriMove::kThrowSound), 1);
}

TEST_F(ToyCollectingTest, PickingUpStopsTheDollUntilTheNextPress) {
  PlaceBins();
  Press(toys.at("Capybara1")->transform().position());
  // Spelled out instead of using `PickUp`, which would lift the finger; here it has to stay down
  // after the toy is taken.
  for (int frame = 0; frame < kLongestWalk * 60 && !walker->isCarring; ++frame) test.Step();
  ASSERT_TRUE(walker->isCarring);
  EXPECT_EQ(Part<engine::Skeleton>("Mokri").CurrentAnimationName(), Lv24_MokriMove::kHandsUp);
  const Vector3 picked = At("Mokri");
  test.StepSeconds(1.0);
  EXPECT_EQ(At("Mokri"), picked) << "the finger is still down, but the doll waits for a new press";
  EXPECT_EQ(Part<engine::Skeleton>("Mokri").CurrentAnimationName(), Lv24_MokriMove::kWalk) << "walking on the spot";
  Release();
  Press(Vector3(1.0f, -6.0f, 0.0f));
  test.StepSeconds(0.5);
  EXPECT_NE(At("Mokri"), picked) << "the next press walks again";
  Release();
}

TEST_F(ToyCollectingTest, TheDollNeverWalksAboveTheWallAndFacesTheFinger) {
  PlaceBins();
  Press(Vector3(0.0f, 6.0f, 0.0f));
  test.StepSeconds(2.5);
  EXPECT_NEAR(At("Mokri").y, Lv24_MokriMove::kMaxY, 1e-4);
  EXPECT_NEAR(At("Mokri").x, 0.0f, 1e-4);
  EXPECT_NEAR(Object("Mokri").transform().eulerAngles().y, 0.0f, 1e-3) << "the finger straight above";
  MoveTo(Vector3(4.0f, 1.0f, 0.0f));
  // The right side is tried first: the doll already faces 0 degrees, so a turn to the left would
  // prove nothing until it has turned away.
  EXPECT_NEAR(Object("Mokri").transform().eulerAngles().y, 180.0f, 1e-3) << "turned to the finger on its right";
  MoveTo(Vector3(-4.0f, 1.0f, 0.0f));
  EXPECT_NEAR(Object("Mokri").transform().eulerAngles().y, 0.0f, 1e-3) << "and back to the left";
  Release();
}

TEST_F(ToyCollectingTest, AReleaseDuringThePauseStopsTheWalk) {
  PlaceBins();
  Press(Vector3(-4.0f, -8.0f, 0.0f));
  test.StepSeconds(0.5);
  keeper->isPause = true;
  Release();
  // The pause ends right after the release, so the second that follows runs unpaused: a walk that
  // had only been frozen would carry on and move the doll.
  keeper->isPause = false;
  const Vector3 stopped = At("Mokri");
  test.StepSeconds(1.0);
  EXPECT_FALSE(walker->isDragging);
  EXPECT_EQ(At("Mokri"), stopped) << "the doll does not walk on with no finger down";
  EXPECT_EQ(Part<engine::Skeleton>("Mokri").CurrentAnimationName(), Lv24_MokriMove::kIdle);
}

TEST_F(ToyCollectingTest, ALastPieceLetGoAwayFromItsPlaceStaysTiltedAndAPauseReleaseTakesItBack) {
  CollectEveryToy();
  ASSERT_TRUE(manager->lastGameObject->activeSelf());
  Lv24_TouchHandler& clock = Part<Lv24_TouchHandler>("LastStage/Pieces/Clock");
  const Vector3 away(1.0f, -3.0f, 0.0f);
  Drag("LastStage/Pieces/Clock", away);
  EXPECT_FALSE(clock.isPlaced);
  EXPECT_EQ(Played(Lv24_TouchHandler::kMissSound), 1);
  EXPECT_NEAR(At("LastStage/Pieces/Clock").x, away.x, 0.05) << "it stays where it was let go";
  // Brings the 0 to 360 reading into -180 to 180, so a tilt either way compares by size: 350
  // becomes -10, then 10.
  const float tilt = std::remainder(clock.transform().eulerAngles().z, 360.0f);
  EXPECT_NEAR(std::abs(tilt), Lv24_TouchHandler::kMissTilt, 1e-2);

  // The resting point after the miss, not the clock's first position, is what the paused release
  // must restore.
  const Vector3 rest = At("LastStage/Pieces/Clock");
  Press(rest);
  Glide(At("LastStage/Places/ClockPlace"));
  keeper->isPause = true;
  Release();
  test.StepFrames(kSettleFrames);
  keeper->isPause = false;
  EXPECT_FALSE(clock.isPlaced) << "no landing during the pause";
  EXPECT_FALSE(clock.isDragging);
  EXPECT_EQ(At("LastStage/Pieces/Clock"), rest) << "back where it was picked up";
  // A piece still held would jump to this point.
  MoveTo(Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(At("LastStage/Pieces/Clock"), rest) << "it follows no finger";
}

}  // namespace
}  // namespace game::testing

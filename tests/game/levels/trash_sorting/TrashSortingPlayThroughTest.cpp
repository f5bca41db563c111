// The trash sorting level "Lv17" played as a player does: both bins onto their spots, every piece
// into the bin of its kind, the broom over the dirt, then the dolls' cheer and one saved win;
// a second bin over a taken spot, the broom before the last piece, the hint, and the pause.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/trash_sorting/Lv17_BroomClean.h"
#include "game/mechanics/BinPlacement.h"
#include "game/mechanics/DollsCheer.h"
#include "tests/game/levels/trash_sorting/TrashSortingFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

// Every piece with the bin of its kind.
const std::vector<std::pair<std::string, std::string>> kSorting = {
    {"Newspaper", "BinPaper"}, {"Bottle", "BinPlastic"}, {"Box", "BinPaper"},
    {"Cup", "BinPlastic"},     {"Tub", "BinPlastic"},    {"PaperBall", "BinPaper"}};

TEST_F(TrashSortingTest, BinsPlacedTrashSortedDirtSweptThenTheCheerAndOneSavedWin) {
  engine::GameObject& broom = Object("Broom");  // found while they are shown
  engine::GameObject& dirt = Object("Dirt");
  EXPECT_FALSE(ColliderOn("Bins/BinPaper/Mouth"));
  EXPECT_FALSE(ColliderOn("Broom"));
  PlaceBins();
  EXPECT_EQ(manager->trashBinToFalse, 0);
  for (const char* bin : {"BinPaper", "BinPlastic"}) {
    EXPECT_TRUE(Bin(bin).isPlaced) << bin;
    EXPECT_TRUE(ColliderOn(std::string("Bins/") + bin + "/Mouth")) << bin;
  }
  EXPECT_EQ(At("Bins/BinPaper"), At("Spots/SpotLeft"));
  EXPECT_EQ(At("Bins/BinPlastic"), At("Spots/SpotRight"));
  EXPECT_EQ(Played(TrashBin::kPickUpSound), 2);
  EXPECT_EQ(Played(BinPlacement::kPlacedSound), 2);
  EXPECT_EQ(Played(TrashBin::kHomeSound), 0);
  EXPECT_EQ(Bin("BinPaper").spriteRenderer->sortingOrder, TrashBin::kRestOrder);
  EXPECT_EQ(Part<engine::SpriteRenderer>("Bins/BinPaper/Front").sortingOrder, TrashBin::kRestFrontOrder);

  for (size_t i = 0; i < kSorting.size(); ++i) {
    TrashItem& piece = Piece(kSorting[i].first);  // found while it lies there
    Throw(kSorting[i].first, kSorting[i].second);
    EXPECT_TRUE(piece.isDone) << kSorting[i].first;
    EXPECT_FALSE(piece.gameObject().activeSelf()) << kSorting[i].first;
    EXPECT_EQ(ColliderOn("Broom"), i + 1 == kSorting.size()) << "the broom waits for the last piece";
  }
  EXPECT_EQ(Played(TrashItem::kInBinSound), 6);
  EXPECT_TRUE(Object("BroomGuide").activeSelf()) << "the hand shows the broom";

  // The broom pressed on its handle and swept down onto the dirt.
  Press(At("Broom") + Vector3(0.0f, 1.5f, 0.0f));
  Glide(dirt.transform().position(), 12);
  EXPECT_FALSE(broom.activeSelf());
  auto& sweeping = Part<engine::Skeleton>("SweepingBroom");
  EXPECT_TRUE(sweeping.gameObject().activeSelf());
  EXPECT_EQ(sweeping.CurrentAnimationName(), Lv17_BroomClean::kSweepAnimation);
  EXPECT_EQ(Played(Lv17_BroomClean::kSweepSound), 1);
  Release();

  const Vector3 doll = At("Dolls/DollLeft");
  test.StepSeconds(2.05);
  EXPECT_FALSE(dirt.activeSelf()) << "the dirt is gone 2 s after the sweep";
  EXPECT_FALSE(keeper->timeStop);
  test.StepSeconds(0.5);
  EXPECT_TRUE(manager->isWin);
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_EQ(Played(Lv17_GameManager::kCheerSound), 2);
  test.StepSeconds(0.5);
  EXPECT_NEAR(At("Dolls/DollLeft").y, doll.y + DollsCheer::kJump, 1e-3) << "the dolls jump";
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(2.1);
  ExpectOneSavedWin("Lv17", "Lv21");
  EXPECT_TRUE(test.Logged("win winwin"));
  EXPECT_THAT(test.Errors(), IsEmpty());
}

// A spot holds one bin: the second bin let go over it flies home and can go to the other spot.
TEST_F(TrashSortingTest, ASecondBinLetGoOverATakenSpotFliesHome) {
  Drag("Bins/BinPaper", At("Spots/SpotLeft"));
  const Vector3 home = At("Bins/BinPlastic");
  Drag("Bins/BinPlastic", At("Spots/SpotLeft"));
  EXPECT_FALSE(Bin("BinPlastic").isPlaced);
  EXPECT_EQ(At("Bins/BinPlastic"), home);
  EXPECT_EQ(At("Bins/BinPaper"), At("Spots/SpotLeft"));
  EXPECT_EQ(manager->trashBinToFalse, 1);
  EXPECT_EQ(Played(TrashBin::kHomeSound), 1);
  EXPECT_FALSE(ColliderOn("Bins/BinPlastic/Mouth"));

  Drag("Bins/BinPlastic", At("Spots/SpotRight"));
  EXPECT_TRUE(Bin("BinPlastic").isPlaced);
  EXPECT_EQ(manager->trashBinToFalse, 0);
}

TEST_F(TrashSortingTest, AnUnplacedBinGoesHomeAndAPlacedBinNoLongerMoves) {
  const Vector3 home = At("Bins/BinPaper");
  Drag("Bins/BinPaper", Vector3(0.0f, -6.0f, 0.0f));
  EXPECT_EQ(At("Bins/BinPaper"), home);
  EXPECT_EQ(Played(TrashBin::kHomeSound), 1);
  EXPECT_EQ(manager->trashBinToFalse, 2);

  PlaceBins();
  Drag("Bins/BinPaper", home);
  EXPECT_EQ(At("Bins/BinPaper"), At("Spots/SpotLeft"));
  EXPECT_EQ(Played(TrashBin::kPickUpSound), 3) << "the placed bin takes no press";
}

TEST_F(TrashSortingTest, TheBroomDoesNothingBeforeTheLastPieceIsInABin) {
  PlaceBins();
  for (size_t i = 0; i + 1 < kSorting.size(); ++i) Throw(kSorting[i].first, kSorting[i].second);
  Press(At("Broom") + Vector3(0.0f, 1.5f, 0.0f));
  Glide(At("Dirt"), 12);
  Release();
  EXPECT_TRUE(Object("Broom").activeSelf());
  EXPECT_EQ(Played(Lv17_BroomClean::kSweepSound), 0);
  test.StepSeconds(3.0);
  EXPECT_FALSE(manager->isWin);
}

// Every popupInterval seconds of game time without a drag one waiting piece shakes; none while a
// piece is held, none while a bin is still to place.
TEST_F(TrashSortingTest, TheHintShakesAWaitingPieceOnlyOnceBothBinsStandAndNothingIsHeld) {
  std::vector<TrashItem*> pieces;
  for (const auto& [piece, bin] : kSorting) pieces.push_back(&Piece(piece));
  // The most pieces off their size in any one frame of `frames`, `move` called before each.
  const auto mostShaken = [&](int frames, const std::function<void()>& move) {
    int most = 0;
    for (int frame = 0; frame < frames; ++frame) {
      move();
      int shaken = 0;
      for (const TrashItem* piece : pieces) {
        if (!piece->isDragging && piece->transform().localScale() != piece->originalScale) ++shaken;
      }
      most = std::max(most, shaken);
    }
    return most;
  };
  const auto wait = [this] { test.Step(); };
  EXPECT_EQ(mostShaken(240, wait), 0) << "no hint while the bins wait";

  PlaceBins();
  EXPECT_EQ(mostShaken(200, wait), 1);

  // A piece held and moved about for longer than the interval: no hint comes.
  Press(At("Trash/Box"));
  int frame = 0;
  EXPECT_EQ(mostShaken(240, [&] { MoveTo(At("Trash/Box") + Vector3(++frame % 2 ? 0.05f : -0.05f, 0.0f, 0.0f)); }), 0);
  Release();
}

// The hint leaves alone a piece on its way home, which would otherwise stay at the size it had
// when the shake began.
TEST_F(TrashSortingTest, AHintDuringAPiecesFlightHomeLeavesItsSizeAlone) {
  PlaceBins();
  TrashItem& box = Piece("Box");
  Press(At("Trash/Box"));
  Glide(Vector3(0.0f, -2.0f, 0.0f));
  Release();
  test.StepFrames(3);
  box.ShowHintPopup();
  test.StepFrames(kSettleFrames);
  EXPECT_EQ(box.transform().localScale(), box.originalScale);
  EXPECT_EQ(At("Trash/Box"), box.startPosition);
}

TEST_F(TrashSortingTest, AReleaseDuringThePauseTakesThePieceBackWithoutDroppingIt) {
  PlaceBins();
  TrashItem& bottle = Piece("Bottle");
  const Vector3 home = At("Trash/Bottle");
  Press(home);
  Glide(At("Bins/BinPlastic"));
  keeper->isPause = true;
  Release();
  test.StepFrames(kSettleFrames);
  keeper->isPause = false;
  EXPECT_FALSE(bottle.isDone);
  EXPECT_FALSE(bottle.isDragging);
  EXPECT_EQ(At("Trash/Bottle"), home);
  EXPECT_TRUE(ColliderOn("Trash/Bottle"));
  EXPECT_EQ(Played(TrashItem::kHomeSound), 0);
  EXPECT_EQ(Played(TrashItem::kInBinSound), 0);

  Throw("Bottle", "BinPlastic");
  EXPECT_TRUE(bottle.isDone) << "the next press is an ordinary one";
}

}  // namespace
}  // namespace game::testing

// Where a piece of trash goes when it is let go, on the real scene: into the bin of its kind, or
// home (the wrong bin, the floor, a bin not yet placed), where it keeps a tilt within 15 degrees
// and can be taken again.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/Collider2D.h"
#include "tests/game/levels/trash_sorting/TrashSortingFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

struct SortingCase {
  const char* name;
  const char* piece;
  bool binsPlaced;
  const char* dropOn;  // an object's path, or "" for the floor
  bool goesIn;
};

void PrintTo(const SortingCase& sorting, std::ostream* out) { *out << sorting.name; }

class TrashSortingRule : public TrashSortingTest, public ::testing::WithParamInterface<SortingCase> {};

TEST_P(TrashSortingRule, ThePieceGoesIntoTheBinOfItsKindOrHome) {
  const SortingCase& sorting = GetParam();
  if (sorting.binsPlaced) PlaceBins();
  TrashItem& piece = Piece(sorting.piece);
  const Vector3 home = piece.transform().position();
  const std::string drop = sorting.dropOn;
  const Vector3 to = drop.empty() ? Vector3(0.0f, -2.5f, 0.0f) : At(drop);
  Drag(std::string("Trash/") + sorting.piece, to);

  EXPECT_EQ(piece.isDone, sorting.goesIn);
  EXPECT_FALSE(piece.isDragging);
  if (sorting.goesIn) {
    EXPECT_FALSE(piece.gameObject().activeSelf());
    EXPECT_EQ(piece.transform().position(), piece.posDrop + Vector3(0.0f, TrashItem::kFallEndAboveMouth, 0.0f));
    EXPECT_EQ(piece.posDrop, At(drop + "/Mouth"));
    EXPECT_EQ(Played(TrashItem::kInBinSound), 1);
    EXPECT_EQ(Played(TrashItem::kHomeSound), 0);
    return;
  }
  EXPECT_TRUE(piece.gameObject().activeSelf());
  EXPECT_EQ(piece.transform().position(), home);
  EXPECT_EQ(Played(TrashItem::kHomeSound), 1);
  EXPECT_EQ(Played(TrashItem::kInBinSound), 0);
  EXPECT_TRUE(piece.col->enabled()) << "it can be taken again";
  EXPECT_EQ(piece.sprite->sortingOrder, TrashItem::kRestOrder);
  const float tilt = std::remainder(piece.transform().eulerAngles().z, 360.0f);
  EXPECT_LE(std::abs(tilt), TrashItem::kMaxTilt + 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Lv17, TrashSortingRule,
    ::testing::Values(SortingCase{"PaperIntoThePaperBin", "Newspaper", true, "Bins/BinPaper", true},
                      SortingCase{"PlasticIntoThePlasticBin", "Cup", true, "Bins/BinPlastic", true},
                      SortingCase{"PaperIntoThePlasticBin", "Box", true, "Bins/BinPlastic", false},
                      SortingCase{"PlasticIntoThePaperBin", "Bottle", true, "Bins/BinPaper", false},
                      SortingCase{"PaperOntoTheFloor", "PaperBall", true, "", false},
                      SortingCase{"PaperIntoItsBinBeforeTheBinIsPlaced", "Newspaper", false, "Bins/BinPaper", false}),
    [](const ::testing::TestParamInfo<SortingCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game::testing

// The grid layout: where each child cell goes for each start corner, axis, constraint and
// alignment.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/GridLayoutGroup.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAreArray;

// Lays out a small grid of fixed-size cells and compares the bottom-left corner of each active
// child with positions worked out by hand. MakeGrid builds the canvas, the grid and its children,
// a test then sets the layout fields, and CellCorners applies the layout and reads the result. The
// last test leaves out that explicit call and relies on a frame step to lay out the grid.
class GridLayoutGroupTest : public UiTest {
 protected:
  // A 320 x 220 grid with its bottom-left at the screen origin, holding `count` children.
  GridLayoutGroup& MakeGrid(int count) {
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& area = MakeRect("Grid", canvas.transform(), Rect(0, 0, 320, 220));
    auto* grid = area.gameObject().AddComponent<GridLayoutGroup>();
    // With the spacing below, neighbouring cells lie 110 apart: the top row is at y = 220 - 100 =
    // 120 and the next at 10.
    grid->cellSize = Vector2(100, 100);
    grid->spacing = Vector2(10, 10);
    for (int i = 0; i < count; ++i) RectTransform::CreateObject("Cell" + std::to_string(i), &area);
    return *grid;
  }
  // Each cell's bottom-left corner in screen pixels.
  std::vector<Vector2> CellCorners(GridLayoutGroup& grid) {
    grid.ApplyLayout();
    std::vector<Vector2> corners;
    for (Transform* child : grid.transform().children()) {
      // Inactive children get no cell, so their corners would be leftovers.
      if (!child->gameObject().activeSelf()) continue;
      corners.push_back(Vector2(static_cast<RectTransform*>(child)->GetWorldCorners()[0]));
    }
    return corners;
  }
};

// The start corner changes only the order of filling. The block itself stays at the upper left by
// the default alignment, so the 10 spare pixels are at the bottom and even the lower-left start
// begins at y = 10, not 0.
TEST_F(GridLayoutGroupTest, CellsFillFromTheStartCornerAlongTheStartAxis) {
  struct Case {
    const char* name;
    GridCorner corner;
    GridAxis axis;
    std::vector<Vector2> expected;
  };
  // Three columns fit across (3 x 100 + 2 x 10 = 320) and two rows up (210 of 220).
  const std::vector<Case> cases = {
      {"upper left, by rows", GridCorner::UpperLeft, GridAxis::Horizontal, {{0, 120}, {110, 120}, {220, 120}, {0, 10}}},
      {"upper right, by rows", GridCorner::UpperRight, GridAxis::Horizontal, {{220, 120}, {110, 120}, {0, 120}, {220, 10}}},
      {"lower left, by rows", GridCorner::LowerLeft, GridAxis::Horizontal, {{0, 10}, {110, 10}, {220, 10}, {0, 120}}},
      {"upper left, by columns", GridCorner::UpperLeft, GridAxis::Vertical, {{0, 120}, {0, 10}, {110, 120}, {110, 10}}},
      {"lower right, by columns", GridCorner::LowerRight, GridAxis::Vertical, {{110, 10}, {110, 120}, {0, 10}, {0, 120}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a runtime of its own, so it does not share one with the grids of earlier
    // cases.
    TestRuntime fresh{TestAssets()};
    GridLayoutGroup& grid = MakeGrid(4);
    grid.startCorner = c.corner;
    grid.startAxis = c.axis;
    EXPECT_THAT(CellCorners(grid), ElementsAreArray(c.expected));
  }
}

TEST_F(GridLayoutGroupTest, ConstraintsPaddingAndAlignmentPlaceTheWholeGrid) {
  GridLayoutGroup& grid = MakeGrid(3);
  grid.constraint = GridConstraint::FixedColumnCount;
  grid.constraintCount = 2;
  // Moves the cells 5 in from the left and 10 down from the top: the first row is at 220 - 10 -
  // 100 = 110.
  grid.padding = RectOffset{5, 0, 10, 0};
  EXPECT_THAT(CellCorners(grid), ElementsAreArray(std::vector<Vector2>{{5, 110}, {115, 110}, {5, 0}}));

  // Two columns of 210 in 320 (less 5 of padding) centred: 52.5 spare on each side, plus 5.
  grid.childAlignment = TextAnchor::UpperCenter;
  EXPECT_THAT(CellCorners(grid), ElementsAreArray(std::vector<Vector2>{{57.5f, 110}, {167.5f, 110}, {57.5f, 0}}));

  // With a single row the number of columns follows from the children: three cells side by side at
  // y = 120.
  grid.constraint = GridConstraint::FixedRowCount;
  grid.constraintCount = 1;
  grid.childAlignment = TextAnchor::UpperLeft;
  grid.padding = RectOffset{};
  EXPECT_THAT(CellCorners(grid), ElementsAreArray(std::vector<Vector2>{{0, 120}, {110, 120}, {220, 120}}));
}

TEST_F(GridLayoutGroupTest, InactiveChildrenTakeNoCellAndTheEventSystemKeepsTheGridLaidOut) {
  GridLayoutGroup& grid = MakeGrid(3);
  // The second child now takes the first cell, at (0, 120).
  grid.transform().GetChild(0)->gameObject().SetActive(false);
  test.Step();
  // Takes the index among all children, the inactive one included, and does not apply the layout
  // itself.
  auto corner = [&](int child) {
    return Vector2(static_cast<RectTransform*>(grid.transform().GetChild(child))->GetWorldCorners()[0]);
  };
  EXPECT_EQ(corner(1), Vector2(0, 120));
  EXPECT_EQ(corner(2), Vector2(110, 120));
  RectTransform::CreateObject("Late", &grid.transform());
  // A child added later is placed by the next frame, in the third cell at 2 x 110 = 220.
  test.Step();
  EXPECT_EQ(corner(3), Vector2(220, 120));
}

}  // namespace
}  // namespace engine::testing

/*
 * Places the child rectangles of an object in a grid of equal cells. ApplyLayout gathers the
 * children that count, derives columns and rows from the constraint, measures the block they fill,
 * and uses StartOffset to align that block inside the padding. It keeps no results between calls,
 * so each call lays everything out again from the current fields and children.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <climits>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Rounds up: 7 items at 3 per line give 2 + 1 = 3 lines. per must be at least 1.
int CeilDivide(int count, int per) { return count / per + (count % per > 0 ? 1 : 0); }

// As many cells as fit in `available`, at least one.
int CellsThatFit(float available, float cell, float gap) {
  // A step of zero or less would divide by zero or count backwards. The huge result is cut down to
  // the number of children by the clamps in ApplyLayout.
  if (cell + gap <= 0.0f) return INT_MAX;
  // One gap is added because n cells have only n - 1 gaps, and the small extra absorbs rounding
  // error. For 320 available, cells of 100 and gaps of 10, 330.001 / 110 floors to 3.
  return Mathf::Max(1, Mathf::FloorToInt((available + gap + 0.001f) / (cell + gap)));
}

}  // namespace

float GridLayoutGroup::StartOffset(int axis, float requiredSpace, const Vector2& available) const {
  const float required = requiredSpace + static_cast<float>(axis == 0 ? padding.horizontal() : padding.vertical());
  // Negative when the cells do not fit; the alignment then spreads the overflow in the same
  // proportion.
  const float surplus = available[axis] - required;
  const int alignment = static_cast<int>(childAlignment);
  // The remainder by 3 picks the horizontal place and the quotient the vertical one, as 0, 0.5 or
  // 1. An alignment value of 4 gives 0.5 on both axes: with width 400, padding 10 on each side and
  // 320 required, the surplus is 60 and the offset 10 + 30 = 40.
  const float fraction = axis == 0 ? static_cast<float>(alignment % 3) * 0.5f : static_cast<float>(alignment / 3) * 0.5f;
  return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * fraction;
}

void GridLayoutGroup::ApplyLayout() {
  auto* own = dynamic_cast<RectTransform*>(&transform());
  if (!own) return;
  std::vector<RectTransform*> cells;
  for (Transform* child : own->children()) {
    auto* cell = dynamic_cast<RectTransform*>(child);
    // Skipped children take no cell, so the others close up.
    if (cell && cell->gameObject().activeSelf() && !cell->gameObject().IsDestroyPending()) cells.push_back(cell);
  }
  const int count = static_cast<int>(cells.size());
  // The clamps below also need a count of at least 1 as their upper bound.
  if (count == 0) return;
  const Vector2 size = own->rect().size();

  int columns = 1, rows = 1;
  if (constraint == GridConstraint::FixedColumnCount) {
    // At least 1, because this number becomes a divisor.
    columns = Mathf::Max(1, constraintCount);
    if (count > columns) rows = CeilDivide(count, columns);
  } else if (constraint == GridConstraint::FixedRowCount) {
    rows = Mathf::Max(1, constraintCount);
    if (count > rows) columns = CeilDivide(count, rows);
  } else {
    columns = CellsThatFit(size.x - static_cast<float>(padding.horizontal()), cellSize.x, spacing.x);
    rows = CellsThatFit(size.y - static_cast<float>(padding.vertical()), cellSize.y, spacing.y);
  }

  const bool alongRows = startAxis == GridAxis::Horizontal;
  const int perLine = alongRows ? columns : rows;
  // Only the lines in use are measured, so the visible block is what gets aligned: 3 children in a
  // grid with room for 4 columns are aligned as 3. This also bounds the INT_MAX from CellsThatFit
  // before the size arithmetic.
  const int usedColumns = alongRows ? Mathf::Clamp(columns, 1, count) : Mathf::Clamp(columns, 1, CeilDivide(count, perLine));
  const int usedRows = alongRows ? Mathf::Clamp(rows, 1, CeilDivide(count, perLine)) : Mathf::Clamp(rows, 1, count);
  const Vector2 required(static_cast<float>(usedColumns) * cellSize.x + static_cast<float>(usedColumns - 1) * spacing.x,
                         static_cast<float>(usedRows) * cellSize.y + static_cast<float>(usedRows - 1) * spacing.y);
  const Vector2 start(StartOffset(0, required.x, size), StartOffset(1, required.y, size));
  const int corner = static_cast<int>(startCorner);

  for (int i = 0; i < count; ++i) {
    // With 3 per line along rows, child 4 lands in column 1, row 1; along columns the two results
    // swap.
    int column = alongRows ? i % perLine : i / perLine;
    int row = alongRows ? i / perLine : i % perLine;
    // Odd corner values mirror the columns and values 2 and 3 mirror the rows, within the used
    // block: column 0 of 3 becomes column 2.
    if (corner % 2 == 1) column = usedColumns - 1 - column;
    if (corner / 2 == 1) row = usedRows - 1 - row;
    // Rows count down from the top edge.
    cells[static_cast<size_t>(i)]->SetInsetAndSizeFromParentEdge(
        RectTransform::Edge::Left, start.x + (cellSize.x + spacing.x) * static_cast<float>(column), cellSize.x);
    // Each call fixes position and size on one axis, so a size set on a child by hand is replaced
    // at the next layout.
    cells[static_cast<size_t>(i)]->SetInsetAndSizeFromParentEdge(
        RectTransform::Edge::Top, start.y + (cellSize.y + spacing.y) * static_cast<float>(row), cellSize.y);
  }
}

namespace {
// Constants in one file are initialised in order, so the enums and RectOffset are registered
// before the GridLayoutGroup fields that use them.
[[maybe_unused]] const bool gridEnums = [] {
  RegisterEnum<GridCorner>({{"UpperLeft", GridCorner::UpperLeft},
                            {"UpperRight", GridCorner::UpperRight},
                            {"LowerLeft", GridCorner::LowerLeft},
                            {"LowerRight", GridCorner::LowerRight}});
  RegisterEnum<GridAxis>({{"Horizontal", GridAxis::Horizontal}, {"Vertical", GridAxis::Vertical}});
  RegisterEnum<GridConstraint>({{"Flexible", GridConstraint::Flexible},
                                {"FixedColumnCount", GridConstraint::FixedColumnCount},
                                {"FixedRowCount", GridConstraint::FixedRowCount}});
  return true;
}();
[[maybe_unused]] const auto rectOffsetType = RegisterType<RectOffset>("RectOffset")
                                                 .Field("left", &RectOffset::left)
                                                 .Field("right", &RectOffset::right)
                                                 .Field("top", &RectOffset::top)
                                                 .Field("bottom", &RectOffset::bottom);
[[maybe_unused]] const auto gridType = RegisterType<GridLayoutGroup>("GridLayoutGroup")
                                           .Base<Behaviour>()
                                           .Field("padding", &GridLayoutGroup::padding)
                                           .Field("cellSize", &GridLayoutGroup::cellSize)
                                           .Field("spacing", &GridLayoutGroup::spacing)
                                           .Field("startCorner", &GridLayoutGroup::startCorner)
                                           .Field("startAxis", &GridLayoutGroup::startAxis)
                                           .Field("childAlignment", &GridLayoutGroup::childAlignment)
                                           .Field("constraint", &GridLayoutGroup::constraint)
                                           .Field("constraintCount", &GridLayoutGroup::constraintCount);
}  // namespace

}  // namespace engine

/*
 * Pure tests over a copied row, with no scene access; IsValidRow joins the kind test and the two
 * order tests.
 */
#include "game/levels/key_chains/KeyChainRows.h"

#include <algorithm>

namespace game {

namespace {
bool AllOfKind(const std::vector<SlotContent>& row, KeyChainType kind) {
  return std::ranges::all_of(row, [kind](const SlotContent& slot) { return slot.type == kind; });
}
}  // namespace

bool IsSortedAscending(const std::vector<SlotContent>& row) {
  // Looks for a neighbouring pair that breaks the order; none found means sorted. Equal sizes
  // break it, so 1, 2, 2 fails.
  return std::ranges::adjacent_find(row, [](const SlotContent& a, const SlotContent& b) { return a.size >= b.size; }) ==
         row.end();
}

bool IsSortedDescending(const std::vector<SlotContent>& row) {
  return std::ranges::adjacent_find(row, [](const SlotContent& a, const SlotContent& b) { return a.size <= b.size; }) ==
         row.end();
}

bool IsValidRow(const std::vector<SlotContent>& row) {
  // all_of is true for an empty range, so without this line an empty row would pass as all cats.
  if (row.empty()) return false;
  if (!AllOfKind(row, KeyChainType::Cat) && !AllOfKind(row, KeyChainType::Dog)) return false;
  return row.size() != kOrderedRowLength || IsSortedAscending(row) || IsSortedDescending(row);
}

}  // namespace game

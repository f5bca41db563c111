// The solved test of one row of the key chain sorting level.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/levels/key_chains/KeyChainRows.h"

namespace game {
namespace {

constexpr KeyChainType C = KeyChainType::Cat;
constexpr KeyChainType D = KeyChainType::Dog;
// Stands for a slot with nothing on it; the cases pair it with size 0. A row made only of E is not
// solved, even though it holds a single kind.
constexpr KeyChainType E = KeyChainType::Defautl;

// Gives every slot the same kind, so only the sizes differ. Mixed rows have to be written out slot
// by slot, as in the dog among cats case.
std::vector<SlotContent> Row(KeyChainType kind, const std::vector<float>& sizes) {
  std::vector<SlotContent> row;
  for (float size : sizes) row.push_back({kind, size});
  return row;
}

struct RowCase {
  std::string what;
  std::vector<SlotContent> row;
  bool valid;
};

TEST(KeyChainRows, ARowIsSolvedWhenItHoldsOneKindAndFiveAreOrderedBySize) {
  // Size order counts only at exactly five slots: cats 1, 3, 2, 4, 5 fail, while 3, 1, 4, 2 and
  // the row of six pass unsorted.
  const std::vector<RowCase> cases = {
      {"an empty row", {}, false},
      {"five cats rising", Row(C, {1, 2, 3, 4, 5}), true},
      {"five dogs falling", Row(D, {5, 4, 3, 2, 1}), true},
      {"five cats with equal neighbours", Row(C, {1, 2, 2, 3, 4}), false},
      {"five cats out of order", Row(C, {1, 3, 2, 4, 5}), false},
      {"four cats in any order", Row(C, {3, 1, 4, 2}), true},
      {"six cats in any order", Row(C, {3, 1, 4, 2, 6, 5}), true},
      {"one dog", Row(D, {2}), true},
      {"a dog among cats", {{C, 1}, {C, 2}, {D, 3}, {C, 4}, {C, 5}}, false},
      {"an empty slot in a row of cats", {{C, 1}, {E, 0}, {C, 3}}, false},
      {"only empty slots", Row(E, {0, 0, 0, 0}), false},
  };
  for (const RowCase& rowCase : cases) EXPECT_EQ(IsValidRow(rowCase.row), rowCase.valid) << rowCase.what;
}

// Equal neighbours break both directions: 1, 1, 3 does not rise and 3, 2, 2 does not fall.
TEST(KeyChainRows, OrderTestsAreStrict) {
  EXPECT_TRUE(IsSortedAscending(Row(C, {1, 2, 3})));
  EXPECT_FALSE(IsSortedAscending(Row(C, {1, 1, 3})));
  EXPECT_TRUE(IsSortedDescending(Row(C, {3, 2, 1})));
  EXPECT_FALSE(IsSortedDescending(Row(C, {3, 2, 2})));
}

}  // namespace
}  // namespace game

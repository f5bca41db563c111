#pragma once
// The solved test of one row of the key chain sorting level, on what the row's slots held at the
// last re-read, in row order.
//   - An empty row fails.
//   - Every slot holds a cat, or every slot holds a dog (an empty slot fails both).
//   - A row of exactly five slots is also ordered by size, each strictly smaller than the next or
//     each strictly larger; a row of any other length needs no order.
#include <vector>

#include "game/levels/key_chains/KeyType.h"

namespace game {

struct SlotContent {
  KeyChainType type = KeyChainType::Defautl;
  float size = 0.0f;
};

inline constexpr size_t kOrderedRowLength = 5;

bool IsSortedAscending(const std::vector<SlotContent>& row);
bool IsSortedDescending(const std::vector<SlotContent>& row);
bool IsValidRow(const std::vector<SlotContent>& row);

}  // namespace game

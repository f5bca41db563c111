/*
 * Reads a slot's stack in two steps: ListStack copies the dolls among the children into dollTypes,
 * and CheckType judges that list, not the children. Code that changes the children must therefore
 * refresh the list before checking. A sorted stack sets isDone and asks the controller for its win
 * test.
 */
#include "game/levels/doll_sorting/Lv20_DollType.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/doll_sorting/Lv20_GameManagere.h"
#include "game/levels/doll_sorting/Lv20_Move.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

bool IsSortedStack(const std::vector<DollType>& kinds) {
  // The size test comes first because front() on an empty list is undefined. Three Mokri_4 pass;
  // two of them, or three Defautl, do not.
  if (kinds.size() != kDollsPerStack || kinds.front() == DollType::Defautl) return false;
  return std::ranges::all_of(kinds, [first = kinds.front()](DollType kind) { return kind == first; });
}

std::string DollTypeName(DollType kind) {
  return kind == DollType::Defautl ? "Defautl" : "Mokri_" + std::to_string(static_cast<int>(kind));
}

void Lv20_DollType::ListStack() {
  dollTypes.clear();
  for (Transform* child : transform().children()) {
    if (Lv20_Move* doll = child->GetComponent<Lv20_Move>()) dollTypes.emplace_back(doll);
  }
}

void Lv20_DollType::CheckType() {
  std::vector<DollType> kinds;
  // A doll that is gone reads as Defautl, so a list with a gap cannot count as sorted.
  for (const Ref<Lv20_Move>& doll : dollTypes) kinds.push_back(doll ? doll->dolltype : DollType::Defautl);
  if (kinds.empty()) return;  // a slot that never got its dolls: nothing to read
  type = kinds.front();
  if (!IsSortedStack(kinds)) return;
  // Set before the win test, which reads isDone of the tiles; the other way round the last stack
  // would not count.
  isDone = true;
  if (Lv20_GameManagere* manager = Lv20_GameManagere::Instance()) manager->CheckWinCondition();
  // The top doll is not null here: an empty reference would have read as Defautl and failed the
  // test above.
  if (Collider2D* top = dollTypes.back()->GetComponent<Collider2D>()) top->SetEnabled(false);
  PlaySfx(kSortedSound);
}

namespace {
[[maybe_unused]] const bool kindNames = [] {
  RegisterEnum<DollType>({{"Defautl", DollType::Defautl},
                          {"Mokri_1", DollType::Mokri_1},
                          {"Mokri_2", DollType::Mokri_2},
                          {"Mokri_3", DollType::Mokri_3},
                          {"Mokri_4", DollType::Mokri_4},
                          {"Mokri_5", DollType::Mokri_5},
                          {"Mokri_6", DollType::Mokri_6},
                          {"Mokri_7", DollType::Mokri_7},
                          {"Mokri_8", DollType::Mokri_8},
                          {"Mokri_9", DollType::Mokri_9}});
  return true;
}();
[[maybe_unused]] const auto registration = RegisterType<Lv20_DollType>("Lv20_DollType")
                                               .Base<Behaviour>()
                                               .Field("type", &Lv20_DollType::type)
                                               .Field("dollTypes", &Lv20_DollType::dollTypes)
                                               .Field("isDone", &Lv20_DollType::isDone)
                                               .Field("layer", &Lv20_DollType::layer);
}  // namespace

}  // namespace game

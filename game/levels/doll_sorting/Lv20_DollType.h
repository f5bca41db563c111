#pragma once
// Lv20_DollType: one of the nine slots of the doll sorting level, holding a stack of up to three
// dolls as its children, bottom first. `dollTypes` lists the stack as of the slot's last filling
// (rebuilt only when the slot receives its third doll); CheckType reads the stack from it:
// three dolls of one kind sort the slot for good (`isDone`, the top doll's collider off so the
// stack is locked, sound 29, the controller's win test). Nothing clears `isDone` again.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace game {

class Lv20_Move;

// The kinds of doll; Defautl (spelled so) is no doll at all.
enum class DollType {
  Defautl = 0,
  Mokri_1 = 1,
  Mokri_2 = 2,
  Mokri_3 = 3,
  Mokri_4 = 4,
  Mokri_5 = 5,
  Mokri_6 = 6,
  Mokri_7 = 7,
  Mokri_8 = 8,
  Mokri_9 = 9,
};

inline constexpr size_t kDollsPerStack = 3;

// "Mokri_3" for DollType::Mokri_3, as the hint's log line names a kind.
std::string DollTypeName(DollType kind);

// The solved rule of a stack, on its listed dolls' kinds, bottom first: exactly three dolls of one
// kind. A shorter list (a slot never filled, a scene that lacks dolls) or a kind of Defautl is
// not sorted.
bool IsSortedStack(const std::vector<DollType>& kinds);

class Lv20_DollType : public engine::Behaviour {
 public:
  static constexpr int kSortedSound = 29;

  DollType type = DollType::Defautl;  // the kind of the first listed doll
  std::vector<engine::Ref<Lv20_Move>> dollTypes;
  bool isDone = false;
  int layer = 0;  // a doll lands only on a slot of its own layer

  // Tests the listed stack; sorts the slot when it holds three of a kind.
  void CheckType();
  // Lists the slot's children that are dolls, in child order.
  void ListStack();
};

}  // namespace game

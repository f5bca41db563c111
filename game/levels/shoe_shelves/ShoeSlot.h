#pragma once
// ShoeSlot: one place of a shelf of the shoe shelves level. The slot object's collider carries the
// tag "ShoeSlot"; `currentShoe` is the shoe it holds (none when free).
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"

namespace game {

class ShoeDrag;

class ShoeSlot : public engine::Behaviour {
 public:
  static constexpr const char* kTag = "ShoeSlot";

  engine::Ref<ShoeDrag> currentShoe;

  bool HasShoe() const { return static_cast<bool>(currentShoe); }
  // Takes `shoe` (nothing for none); the slot its parent carries, if another, becomes free.
  void AssignShoe(ShoeDrag* shoe);
  void RemoveShoe() { currentShoe = {}; }
};

}  // namespace game

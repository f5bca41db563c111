/*
 * Records a shoe in its new slot and clears the slot it came from, so that the two do not both
 * claim it.
 */
#include "game/levels/shoe_shelves/ShoeSlot.h"

#include "engine/scene/TypeRegistry.h"
#include "game/levels/shoe_shelves/ShoeDrag.h"

namespace game {

using namespace engine;

void ShoeSlot::AssignShoe(ShoeDrag* shoe) {
  if (!shoe) return;
  // Relies on the old parent, so callers must re-parent the shoe afterwards.
  if (Transform* parent = shoe->transform().parent()) {
    if (ShoeSlot* previous = parent->GetComponent<ShoeSlot>(); previous && previous != this) previous->RemoveShoe();
  }
  currentShoe = Ref<ShoeDrag>(shoe);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<ShoeSlot>("ShoeSlot").Base<Behaviour>();
}  // namespace

}  // namespace game

/*
 * Registers a type that adds nothing to CleaningSteps but its own name.
 */
#include "game/levels/guitar_repair/Guitar26.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<Guitar26>("Guitar26").Base<CleaningSteps>();
}  // namespace

}  // namespace game

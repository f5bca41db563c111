/*
 * Registers Car30, which takes all its washing behaviour from CleaningSteps.
 */
#include "game/levels/car_repair/Car30.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<Car30>("Car30").Base<CleaningSteps>();
}  // namespace

}  // namespace game

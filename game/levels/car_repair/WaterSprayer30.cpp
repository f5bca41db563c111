/*
 * Registers the sprayer as a JetCleaningTool, with the inherited `jet` member exposed under the
 * field name "water".
 */
#include "game/levels/car_repair/WaterSprayer30.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<WaterSprayer30>("WaterSprayer30").Base<JetCleaningTool>().Field("water", &WaterSprayer30::jet);
}  // namespace

}  // namespace game

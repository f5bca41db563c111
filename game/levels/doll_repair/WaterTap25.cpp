/*
 * Registers WaterTap25 with the scene's type registry, exposing its inherited jet field as water.
 */
#include "game/levels/doll_repair/WaterTap25.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<WaterTap25>("WaterTap25").Base<JetCleaningTool>().Field("water", &WaterTap25::jet);
}  // namespace

}  // namespace game

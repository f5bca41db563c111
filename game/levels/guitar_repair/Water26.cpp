/*
 * Adds no behaviour to JetCleaningTool; it registers the inherited jet field under the name spray.
 */
#include "game/levels/guitar_repair/Water26.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<Water26>("Water26").Base<JetCleaningTool>().Field("spray", &Water26::jet);
}  // namespace

}  // namespace game

/*
 * Registers the names of the three trash kinds with the type registry during static
 * initialisation.
 */
#include "game/levels/trash_sorting/TrashType.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const bool kindNames = [] {
  engine::RegisterEnum<TrashType>(
      {{"Paper", TrashType::Paper}, {"Plastic", TrashType::Plastic}, {"Organic", TrashType::Organic}});
  return true;
}();
}  // namespace

}  // namespace game

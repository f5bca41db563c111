/*
 * Registers the glove's one extra scene field, gloveSlot, on top of those that Lv13_Piece
 * registers.
 */
#include "game/levels/snowman/Lv13_Glove.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<Lv13_Glove>("Lv13_Glove")
                                               .Base<Lv13_Piece>()
                                               .Field("gloveSlot", &Lv13_Glove::gloveSlot);
}  // namespace

}  // namespace game

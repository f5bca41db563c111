/*
 * Ties the tile to its level's manager, looked up at each call; SquareTile tests the result for
 * null.
 */
#include "game/levels/rotating_tiles/Lv10_SquareTile.h"

#include "engine/scene/TypeRegistry.h"
#include "game/levels/rotating_tiles/Lv10_GameManagere.h"

namespace game {

TilePicture* Lv10_SquareTile::Picture() const { return Lv10_GameManagere::Instance(); }

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<Lv10_SquareTile>("Lv10_SquareTile").Base<SquareTile>();
}  // namespace

}  // namespace game

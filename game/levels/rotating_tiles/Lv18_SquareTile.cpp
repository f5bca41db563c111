/*
 * Ties the tile to its level's manager and registers correctAngles as a field; the constructor
 * empties that list, so the angles must be filled in afterwards.
 */
#include "game/levels/rotating_tiles/Lv18_SquareTile.h"

#include "engine/scene/TypeRegistry.h"
#include "game/levels/rotating_tiles/Lv18_GameManagere.h"

namespace game {

TilePicture* Lv18_SquareTile::Picture() const { return Lv18_GameManagere::Instance(); }

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<Lv18_SquareTile>("Lv18_SquareTile")
                                               .Base<SquareTile>()
                                               .Field("correctAngles", &Lv18_SquareTile::correctAngles);
}  // namespace

}  // namespace game

/*
 * Ties the four field names to LevelData's members in the type registry during static
 * initialisation; a name changed here must also change in the data that uses it.
 */
#include "game/shell/LevelData.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<LevelData>("LevelData")
                                               .Field("levelName", &LevelData::levelName)
                                               .Field("levelThumbnail", &LevelData::levelThumbnail)
                                               .Field("isUnlock", &LevelData::isUnlock)
                                               .Field("hintSprite", &LevelData::hintSprite);
}  // namespace

}  // namespace game

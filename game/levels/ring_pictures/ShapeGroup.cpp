/*
 * Registers the picture record under its type name, with its rings and its finished picture as
 * named fields.
 */
#include "game/levels/ring_pictures/ShapeGroup.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<ShapeGroup>("ShapeGroup")
        .Field("circles", &ShapeGroup::circles)
        .Field("finishedPicture", &ShapeGroup::finishedPicture);
}  // namespace

}  // namespace game

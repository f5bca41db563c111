/*
 * Registers Ball with the type registry, exposing its colour key as the field ballColor.
 */
#include "game/levels/ball_tubes/Ball.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<Ball>("Ball").Base<engine::Behaviour>().Field("ballColor", &Ball::ballColor);
}  // namespace

}  // namespace game

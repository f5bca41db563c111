/*
 * Registers Rigidbody by name, with Behaviour as its base and no properties.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration = RegisterType<Rigidbody>("Rigidbody").Base<Behaviour>();
}  // namespace

}  // namespace engine

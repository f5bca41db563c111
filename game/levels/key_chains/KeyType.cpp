/*
 * Registers the slot component and the names of its kinds with the engine's type registry while
 * static objects are initialised.
 */
#include "game/levels/key_chains/KeyType.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const bool kindNames = [] {
  engine::RegisterEnum<KeyChainType>(
      {{"Defautl", KeyChainType::Defautl}, {"Cat", KeyChainType::Cat}, {"Dog", KeyChainType::Dog}});
  // The value itself carries nothing; initialising the constant is what makes the lambda run.
  return true;
}();
[[maybe_unused]] const auto registration = engine::RegisterType<KeyType>("KeyType")
                                               .Base<engine::Behaviour>()
                                               .Field("type", &KeyType::type)
                                               .Field("size", &KeyType::size);
}  // namespace

}  // namespace game

/*
 * Describes the component to the type registry: its base, its fields by name, and the two
 * spellings of its enum.
 */
#include "tests/support/LinkHolder.h"

#include "engine/scene/TypeRegistry.h"

namespace engine::testing {
namespace {
// The lambda runs during static initialisation, with no call from a test; the bool exists only to
// give it something to initialise.
[[maybe_unused]] const bool registered = [] {
  RegisterEnum<LinkMode>({{"Slow", LinkMode::Slow}, {"Fast", LinkMode::Fast}});
  RegisterType<LinkHolder>("LinkHolder")
      .Base<Behaviour>()
      .Field("target", &LinkHolder::target)
      .Field("targetTransform", &LinkHolder::targetTransform)
      .Field("journal", &LinkHolder::journal)
      .Field("prefab", &LinkHolder::prefab)
      .Field("count", &LinkHolder::count)
      .Field("speed", &LinkHolder::speed)
      .Field("label", &LinkHolder::label)
      .Field("tint", &LinkHolder::tint)
      .Field("offsets", &LinkHolder::offsets)
      .Field("mode", &LinkHolder::mode);
  return true;
}();
}  // namespace
}  // namespace engine::testing

// The shipped layer names: every layer that a level's hit tests look for by name, or that its
// scene puts its colliders on, is named once, on a layer of its own.
#include <set>

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "tests/support/TestRuntime.h"
#include "engine/core/LayerNames.h"

namespace game::testing {
namespace {

TEST(ShippedLayersTest, EveryLayerTheLevelsUseIsNamedOnALayerOfItsOwn) {
  engine::testing::TestRuntime test;
  const char* used[] = {
      "Default", "Ignore Raycast",                                       // every level
      "Dirt", "Wound", "ToothStain", "Hair", "Teeth", "NecklacePlace",   // grooming and brushing tools
      "TrashBinPlacement", "TrashBinMouth", "Toy",                       // the trash levels
      "Grass", "Rope", "KeyChain", "KeySlot",                            // grass, fish, key chains
  };
  std::set<int> numbers;
  for (const char* name : used) {
    SCOPED_TRACE(name);
    const int layer = test.runtime().layers.NameToLayer(name);
    ASSERT_GE(layer, 0) << "not in assets/config/layers.json";
    EXPECT_TRUE(numbers.insert(layer).second) << "shares layer " << layer;
  }
}

}  // namespace
}  // namespace game::testing

// Prefab files: read into the template scene, then one copy made in the running scene.
#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/Prefab.h"
#include "fuzz/FuzzRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzRuntime fuzz("prefabs/Fuzz.json", fuzz::AsText(data, size));
  engine::Runtime& runtime = fuzz.runtime();
  const std::shared_ptr<engine::Prefab> prefab = runtime.assets.Load<engine::Prefab>("prefabs/Fuzz.json");
  if (engine::GameObject* root = prefab ? prefab->root.Get() : nullptr) engine::Instantiate(*root);
  runtime.Step(1.0f / 60.0f);
  return 0;
}

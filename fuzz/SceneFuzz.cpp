// Scene files: the loader builds what it can of any text, and the built objects then live a
// frame (their Awake, OnEnable, Start and Update run on whatever fields the file gave them).
#include "engine/scene/SceneManager.h"
#include "engine/runtime/Runtime.h"
#include "fuzz/FuzzRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzRuntime fuzz("scenes/Fuzz.json", fuzz::AsText(data, size));
  engine::Runtime& runtime = fuzz.runtime();
  if (!runtime.scenes.LoadScene("Fuzz")) return 0;
  runtime.scenes.PerformPendingLoad();
  runtime.Step(1.0f / 60.0f);
  return 0;
}

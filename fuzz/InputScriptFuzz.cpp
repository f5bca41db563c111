// Input scripts (--input), read and then played into the input queue over a few frames.
#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputScript.h"
#include "fuzz/FuzzRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzRuntime fuzz("play.input.json", fuzz::AsText(data, size));
  engine::Runtime& runtime = fuzz.runtime();
  std::optional<engine::InputScript> script =
      engine::InputScript::Load(runtime.assets.FilePath("play.input.json").value_or(""));
  if (!script) return 0;
  engine::InputInjector injector(runtime.input);
  const engine::InputScript::WorldToScreen worldToScreen = [](engine::Vector3 world) {
    return engine::Vector2(world.x, world.y);
  };
  // Eight frames at most, so a script that never finishes cannot hold up the run.
  for (int frame = 0; frame < 8 && !script->Finished(); ++frame) {
    // The time passed in jumps by 1e6 each frame (0, 1e6, up to 7e6) while the runtime steps 1/60
    // s, so entries set far apart still come due within these few frames.
    script->Feed(injector, 1e6 * frame, worldToScreen);
    runtime.Step(1.0f / 60.0f);
  }
  return 0;
}

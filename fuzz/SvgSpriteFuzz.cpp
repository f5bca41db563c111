// SVG pictures through the sprite loader, then drawn once.
#include "engine/assets/AssetDatabase.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "fuzz/FuzzRuntime.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::FuzzRuntime fuzz("sprites/Fuzz.svg", fuzz::AsText(data, size));
  engine::Runtime& runtime = fuzz.runtime();
  std::shared_ptr<engine::Sprite> sprite = runtime.assets.Load<engine::Sprite>("sprites/Fuzz.svg");
  // A picture that gives no sprite ends here, before anything is put in the scene.
  if (!sprite) return 0;
  // A renderer in the scene has to hold the sprite, or the step below would have no picture to
  // draw.
  engine::GameObject::Create("Picture")->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
  runtime.Step(1.0f / 60.0f);
  return 0;
}

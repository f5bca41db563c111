/*
 * Rubs a brush into one mask texture that the material reads: Awake prepares and binds the mask,
 * Update turns the held pointer into a surface point, and DrawOnMask adds a stamp there, so
 * strokes pile up over the frames.
 */
#include "game/mechanics/CleaningManager.h"

#include "engine/input/InputState.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/mechanics/MaskPainting.h"

namespace game {

using namespace engine;

void CleaningManager::Awake() {
  if (!maskTexture) maskTexture = MakePaintMask(maskTextureSize);
  // A mask assigned beforehand is wiped too.
  maskTexture->Clear(Color::black());
  if (cleaningMaterial) cleaningMaterial->SetTexture("_MaskTex", maskTexture);
}

void CleaningManager::Update() {
  if (!Input().GetMouseButton(0)) return;
  const Camera* camera = Camera::main();
  if (!camera) return;
  RaycastHit hit;
  if (Physics::Raycast(camera->ScreenPointToRay(Input().mousePosition()), hit)) DrawOnMask(hit.textureCoord);
}

// Without a brush nothing is drawn. The mask is used unchecked, so Awake must have run. For
// example, uv (0.5, 0.5) on a 512 mask centres the stamp on texel 256, covering 241 to 271 each
// way.
void CleaningManager::DrawOnMask(Vector2 uv) {
  if (!brushTexture) return;
  Graphics::DrawTexture(*maskTexture, CentredStampRect(uv, maskTexture->width(), maskTexture->height(), kStampSide),
                        *brushTexture);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<CleaningManager>("CleaningManager")
                                               .Base<Behaviour>()
                                               .Field("cleaningMaterial", &CleaningManager::cleaningMaterial)
                                               .Field("maskTextureSize", &CleaningManager::maskTextureSize)
                                               .Field("brushTexture", &CleaningManager::brushTexture);
}  // namespace

}  // namespace game

#pragma once
// CleaningManager: a surface cleaned where the finger rubs it. On creation maskTexture (made
// maskTextureSize a side when none was given) is cleared to opaque black and bound to cleaningMaterial under "_MaskTex".
// Every frame while the primary pointer is held, a ray from the main camera through the pointer
// that hits any collider draws brushTexture into the mask as a 30-texel square centred on the
// hit's texture coordinate (CentredStampRect).
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace game {

class CleaningManager : public engine::Behaviour {
 public:
  static constexpr int kStampSide = 30;  // texels

  // Editor data.
  std::shared_ptr<engine::Material> cleaningMaterial;  // receives the mask as "_MaskTex"
  std::shared_ptr<engine::RenderTexture> maskTexture;  // any size
  int maskTextureSize = 512;                           // side of the mask made when none is given
  std::shared_ptr<engine::Texture> brushTexture;

  void Awake() override;
  void Update() override;

  void DrawOnMask(engine::Vector2 uv);
};

}  // namespace game

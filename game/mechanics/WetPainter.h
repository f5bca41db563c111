#pragma once
// WetPainter: paints its own mask wherever the object's forward ray meets targetCollider, every
// frame and without input (a sprinkler or a dripping tap left standing over a surface).
//
// On creation the mask is made (MakePaintMask, textureSize a side) and, when targetMaterial is
// set, bound to it under maskProperty. Each frame a ray from the object along its forward axis,
// at most 10 units, must hit targetCollider first, a mesh collider with a mesh; then brushTexture
// is drawn as a brushSize-square stamp centred on the hit's texture coordinate
// (CentredStampRect). Another collider in front paints nothing.
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"

namespace game {

class WetPainter : public engine::Behaviour {
 public:
  static constexpr float kCastLength = 10.0f;

  // Render Texture Settings.
  int textureSize = 1024;
  std::shared_ptr<engine::RenderTexture> wetMask;  // made on creation
  // Brush.
  std::shared_ptr<engine::Texture> brushTexture;
  int brushSize = 1;  // texels a side
  // Target.
  std::shared_ptr<engine::Material> targetMaterial;  // may be empty: the mask is painted all the same
  std::string maskProperty = "_WetMask";
  engine::Ref<engine::Collider> targetCollider;

  void Awake() override;
  void Update() override;

  void SetupRenderTexture();
  // The hit's texture coordinate when it is on a mesh collider with a mesh; else false and (0, 0).
  static bool TryGetUV(const engine::RaycastHit& hit, engine::Vector2& uv);
  void DrawBrushAtUV(engine::Vector2 uv);
};

}  // namespace game

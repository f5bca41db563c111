#pragma once
// WaterPainter: the wet mask of a 3D surface, painted when level code calls Paint with a point
// above the surface (the carpet's hose calls it with its own position). On creation it makes its
// mask (MakePaintMask, textureSize a side), a spot material from paintShader, and binds the mask
// to wetMaterial under "_WetMask".
//
// Paint(worldPos): a ray from 5 units above worldPos straight down, at most 10 units, finds the
// surface; it counts only when the hit object's renderer has a material declaring "_MainTex".
// The mask is copied into a scratch texture and blitted back through the spot material, which
// draws a white disc of radius 0.05 (uv units) centred on the hit's texture coordinate. With no
// such surface below, the mask is left as it is.
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"

namespace game {

class WaterPainter : public engine::Behaviour {
 public:
  static constexpr float kCastHeight = 5.0f;
  static constexpr float kCastLength = 10.0f;
  static constexpr float kSpotRadius = 0.05f;

  // Editor data.
  std::shared_ptr<engine::Material> wetMaterial;  // receives the mask as "_WetMask"
  std::string paintShader = "MaskSpot";
  int textureSize = 1024;

  // Made on creation; the painter owns them.
  std::shared_ptr<engine::RenderTexture> wetMask;
  std::shared_ptr<engine::Material> paintMaterial;

  void Awake() override;

  void Paint(const engine::Vector3& worldPos);
  // The texture coordinate of the paintable surface below `worldPos`; false and (0, 0) without one.
  bool GetUVAtPosition(const engine::Vector3& worldPos, engine::Vector2& uv) const;
};

}  // namespace game

/*
 * Stamps a brush into a wet mask from wherever the object is pointing. Awake makes the mask
 * through SetupRenderTexture; each Update then casts the ray, filters the hit and passes it
 * through TryGetUV to DrawBrushAtUV. Nothing here clears the mask between frames, so earlier
 * stamps stay until drawn over.
 */
#include "game/mechanics/WetPainter.h"

#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/mechanics/MaskPainting.h"

namespace game {

using namespace engine;

void WetPainter::Awake() { SetupRenderTexture(); }

void WetPainter::SetupRenderTexture() {
  wetMask = MakePaintMask(textureSize);
  if (targetMaterial) targetMaterial->SetTexture(maskProperty, wetMask);
}

void WetPainter::Update() {
  RaycastHit hit;
  if (!Physics::Raycast(transform().position(), transform().forward(), hit, kCastLength)) return;
  // An empty targetCollider matches no hit, so nothing is painted.
  if (hit.collider != targetCollider.Get()) return;
  Vector2 uv;
  if (TryGetUV(hit, uv)) DrawBrushAtUV(uv);
}

bool WetPainter::TryGetUV(const RaycastHit& hit, Vector2& uv) {
  const auto* meshCollider = dynamic_cast<const MeshCollider*>(hit.collider);
  if (!meshCollider || !meshCollider->sharedMesh) {
    uv = Vector2(0, 0);
    return false;
  }
  uv = hit.textureCoord;
  return true;
}

void WetPainter::DrawBrushAtUV(Vector2 uv) {
  if (!wetMask || !brushTexture) return;
  // uv is a fraction of the mask while brushSize is in texels, so the mask's size is needed: uv
  // (0.5, 0.5) on a 1024 mask with brushSize 64 covers texels 480 to 544 on both axes.
  Graphics::DrawTexture(*wetMask, CentredStampRect(uv, wetMask->width(), wetMask->height(), brushSize), *brushTexture);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<WetPainter>("WetPainter")
                                               .Base<Behaviour>()
                                               .Field("textureSize", &WetPainter::textureSize)
                                               .Field("brushTexture", &WetPainter::brushTexture)
                                               .Field("brushSize", &WetPainter::brushSize)
                                               .Field("targetMaterial", &WetPainter::targetMaterial)
                                               .Field("maskProperty", &WetPainter::maskProperty)
                                               .Field("targetCollider", &WetPainter::targetCollider);
}  // namespace

}  // namespace game

/*
 * Paints wet spots into a mask texture that another material reads. Awake must run first, since it
 * makes the mask and the spot material that Paint uses. Paint then asks GetUVAtPosition where the
 * point falls on the surface below and redraws the whole mask with one more spot, so the spots add
 * up over calls.
 */
#include "game/mechanics/WaterPainter.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/mechanics/MaskPainting.h"

namespace game {

using namespace engine;

void WaterPainter::Awake() {
  wetMask = MakePaintMask(textureSize);
  paintMaterial = std::make_shared<Material>(paintShader);
  if (wetMaterial) {
    wetMaterial->SetTexture("_WetMask", wetMask);
  } else {
    LogWarning("WaterPainter on " + gameObject().name() + " has no wetMaterial; its mask shows nowhere");
  }
}

bool WaterPainter::GetUVAtPosition(const Vector3& worldPos, Vector2& uv) const {
  uv = Vector2(0, 0);
  RaycastHit hit;
  // Starting above the point lets one that lies on or slightly under the surface still find it:
  // for y = 2 the ray runs from 7 down to -3.
  if (!Physics::Raycast(worldPos + Vector3(0, kCastHeight, 0), Vector3(0, -1, 0), hit, kCastLength)) return false;
  const auto* renderer = hit.collider->GetComponent<Renderer>();
  if (!renderer || !renderer->material || !renderer->material->HasProperty("_MainTex")) return false;
  uv = hit.textureCoord;
  return true;
}

void WaterPainter::Paint(const Vector3& worldPos) {
  Vector2 uv;
  if (!wetMask || !GetUVAtPosition(worldPos, uv)) return;
  paintMaterial->SetVector("_UV", Vector4(uv.x, uv.y, 0, 0));
  paintMaterial->SetFloat("_Radius", kSpotRadius);
  paintMaterial->SetColor("_Color", Color::white());
  RenderTexture scratch(wetMask->width(), wetMask->height());
  // The blit reads the old mask while it writes the new one, and a texture cannot be source and
  // target at once, hence the copy.
  Graphics::CopyTexture(*wetMask, scratch);
  Graphics::Blit(scratch, *wetMask, paintMaterial.get());
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<WaterPainter>("WaterPainter")
                                               .Base<Behaviour>()
                                               .Field("wetMaterial", &WaterPainter::wetMaterial)
                                               .Field("paintShader", &WaterPainter::paintShader)
                                               .Field("textureSize", &WaterPainter::textureSize);
}  // namespace

}  // namespace game

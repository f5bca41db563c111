/*
 * Draws a material's main texture as one flat quad placed by the transform, with the same four
 * corners serving both the bounds and the draw.
 */
#include "engine/render/DecalProjector.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<DecalProjector>("DecalProjector")
        .Base<Renderer>()
        .Field("size", &DecalProjector::size)
        .Property("fadeFactor", &DecalProjector::fadeFactor, &DecalProjector::SetFadeFactor);
}  // namespace

std::array<Vector3, 4> DecalProjector::WorldCorners() const {
  const Vector3 position = transform().position();
  const Quaternion rotation = transform().rotation();
  const float halfX = size.x * 0.5f;
  const float halfY = size.y * 0.5f;
  // The order is the one AddQuad expects, bottom-left first and then counter-clockwise; another
  // would turn or mirror the picture. Only position and rotation are applied, so the transform's
  // scale does not resize the decal.
  return {position + rotation * Vector3(-halfX, -halfY, 0.0f), position + rotation * Vector3(halfX, -halfY, 0.0f),
          position + rotation * Vector3(halfX, halfY, 0.0f), position + rotation * Vector3(-halfX, halfY, 0.0f)};
}

Bounds DecalProjector::bounds() const {
  const std::array<Vector3, 4> corners = WorldCorners();
  // Starts as an empty box on a corner, so it grows to hold just the quad.
  Bounds box(corners[0], Vector3::zero());
  for (const Vector3& corner : corners) box.Encapsulate(corner);
  return box;
}

void DecalProjector::SubmitDraws(DrawList& list) {
  if (!material || fadeFactor_ <= 0.0f) return;
  DrawState state = WorldDrawState();
  // The list keeps a bare pointer, so the texture must live until the frame is drawn.
  state.texture = material->mainTexture().get();
  list.AddQuad(state, WorldCorners(), Rect(0.0f, 0.0f, 1.0f, 1.0f), Color(1.0f, 1.0f, 1.0f, fadeFactor_));
}

}  // namespace engine

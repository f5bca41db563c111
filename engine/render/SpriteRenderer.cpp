/*
 * Turns a sprite into one textured quad in the world and into a box around it. Both come from the
 * same four corners, worked out afresh from the sprite, the flips and the transform on each call,
 * so the bounds follow what is drawn and nothing has to be refreshed after a change.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration = RegisterType<SpriteRenderer>("SpriteRenderer")
                                               .Base<Renderer>()
                                               .Field("sprite", &SpriteRenderer::sprite)
                                               .Field("color", &SpriteRenderer::color)
                                               .Field("flipX", &SpriteRenderer::flipX)
                                               .Field("flipY", &SpriteRenderer::flipY);
}  // namespace

// Needs a sprite: both callers test for null first.
std::array<Vector3, 4> SpriteRenderer::WorldCorners() const {
  const Bounds local = sprite->bounds();
  const Vector3 low = local.min();
  const Vector3 high = local.max();
  // A flip negates both edges, keeping the corner order that the uv rect is matched to. With the
  // pivot on the left edge, x from 0 to 2 becomes 0 to -2: the picture is mirrored and lies on the
  // pivot's other side.
  const float left = flipX ? -low.x : low.x;
  const float right = flipX ? -high.x : high.x;
  const float bottom = flipY ? -low.y : low.y;
  const float top = flipY ? -high.y : high.y;
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  return {toWorld.MultiplyPoint3x4(Vector3(left, bottom, 0.0f)), toWorld.MultiplyPoint3x4(Vector3(right, bottom, 0.0f)),
          toWorld.MultiplyPoint3x4(Vector3(right, top, 0.0f)), toWorld.MultiplyPoint3x4(Vector3(left, top, 0.0f))};
}

Bounds SpriteRenderer::bounds() const {
  if (!sprite) return Bounds(transform().position(), Vector3::zero());
  const std::array<Vector3, 4> corners = WorldCorners();
  // Starts from a corner, since a default box could pull the world origin in.
  Bounds box(corners[0], Vector3::zero());
  for (const Vector3& corner : corners) box.Encapsulate(corner);
  return box;
}

void SpriteRenderer::SubmitDraws(DrawList& list) {
  if (!sprite) return;
  DrawState state = WorldDrawState();
  state.texture = sprite->texture().get();
  list.AddQuad(state, WorldCorners(), sprite->uvRect(), color);
}

}  // namespace engine


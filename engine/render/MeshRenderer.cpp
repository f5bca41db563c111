/*
 * Transforms a mesh's vertices to world space on the CPU, both to measure its box and to hand its
 * triangles to the draw list.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<MeshRenderer>("MeshRenderer").Base<Renderer>().Field("mesh", &MeshRenderer::mesh);
}  // namespace

Bounds MeshRenderer::bounds() const {
  if (!mesh || mesh->vertices.empty()) return Bounds(transform().position(), Vector3::zero());
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  Bounds box(toWorld.MultiplyPoint3x4(mesh->vertices.front()), Vector3::zero());
  // Transforming every vertex, not just the corners of a local box, keeps the box tight when the
  // object is turned.
  for (const Vector3& vertex : mesh->vertices) box.Encapsulate(toWorld.MultiplyPoint3x4(vertex));
  return box;
}

void MeshRenderer::SubmitDraws(DrawList& list) {
  // Checked at each submission because the mesh's lists are public; the uv[i] read below relies on
  // one uv per vertex.
  if (!mesh || !material || !mesh->IsValid()) return;
  const Matrix4x4 toWorld = transform().localToWorldMatrix();
  vertices_.resize(mesh->vertices.size());
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    vertices_[i].position = toWorld.MultiplyPoint3x4(mesh->vertices[i]);
    vertices_[i].uv = mesh->uv.empty() ? Vector2() : mesh->uv[i];
  }
  DrawState state = WorldDrawState();
  state.texture = material->mainTexture().get();
  list.AddTriangles(state, vertices_, mesh->triangles);
}

}  // namespace engine

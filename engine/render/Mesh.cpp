/*
 * Checks mesh data, builds a unit quad and loads meshes from JSON through the asset database. The
 * loader reads the three lists entry by entry, then has IsValid check how they fit together, so a
 * loaded mesh has usable indices. The lists are public and can be edited later, so code that
 * indexes with them should check again.
 */
#include "engine/render/Mesh.h"

#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"

namespace engine {

// An empty mesh passes: it has no partial triangle and no index to be out of range.
bool Mesh::IsValid() const {
  if (triangles.size() % 3 != 0) return false;
  if (!uv.empty() && uv.size() != vertices.size()) return false;
  for (int index : triangles) {
    if (index < 0 || index >= static_cast<int>(vertices.size())) return false;
  }
  return true;
}

Mesh Mesh::Quad() {
  Mesh quad;
  quad.vertices = {{-0.5f, -0.5f, 0.0f}, {0.5f, -0.5f, 0.0f}, {-0.5f, 0.5f, 0.0f}, {0.5f, 0.5f, 0.0f}};
  quad.uv = {{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 1.0f}, {1.0f, 1.0f}};
  // Seen from -z, triangle 0, 2, 3 runs bottom-left, top-left, top-right, which is clockwise and
  // so front-facing. Swapping two indices would turn it away.
  quad.triangles = {0, 2, 3, 0, 3, 1};
  return quad;
}

namespace {
bool ReadNumbers(const nlohmann::json& item, float* out, size_t count) {
  if (!item.is_array() || item.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!item[i].is_number()) return false;
    out[i] = item[i].get<float>();
  }
  return true;
}

std::shared_ptr<Asset> LoadMesh(AssetDatabase& assets, const std::string& path) {
  const auto text = assets.ReadText(path);
  if (!text) return nullptr;
  // With exceptions turned off, bad JSON comes back as a discarded value, which the check below
  // reports.
  const nlohmann::json file = nlohmann::json::parse(*text, nullptr, false);
  const auto fail = [&](const std::string& what) -> std::shared_ptr<Asset> {
    LogError(path + ": " + what);
    return nullptr;
  };
  if (file.is_discarded() || !file.is_object() || !file.contains("vertices") || !file.contains("triangles")) {
    return fail("a mesh needs {\"vertices\": [[x, y, z], ...], \"triangles\": [...], \"uv\": [[u, v], ...]}");
  }
  auto mesh = std::make_shared<Mesh>();
  for (const auto& item : file["vertices"]) {
    Vector3 vertex;
    if (!ReadNumbers(item, &vertex.x, 3)) return fail("vertices: expected [x, y, z] entries");
    mesh->vertices.push_back(vertex);
  }
  for (const auto& item : file.value("uv", nlohmann::json::array())) {
    Vector2 uv;
    if (!ReadNumbers(item, &uv.x, 2)) return fail("uv: expected [u, v] entries");
    mesh->uv.push_back(uv);
  }
  for (const auto& item : file["triangles"]) {
    // A whole number written as a float, such as 1.0, is refused too.
    if (!item.is_number_integer()) return fail("triangles: expected vertex indices");
    mesh->triangles.push_back(item.get<int>());
  }
  if (!mesh->IsValid()) {
    return fail("triangles must be whole (3 indices each) and in range, and uv one per vertex or none");
  }
  return mesh;
}

[[maybe_unused]] const bool loaderRegistered = [] {
  AssetDatabase::RegisterLoader(typeid(Mesh), LoadMesh);
  return true;
}();
}  // namespace

}  // namespace engine

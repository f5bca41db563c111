/*
 * Reads gravity and the layer collision matrix from JSON and keeps the matrix consistent when it
 * changes. LoadFrom turns layer names into numbers and passes the pairs to IgnoreLayerCollision,
 * the same entry that later changes use. A bad entry costs itself alone: the loop goes on with the
 * next pair.
 */
#include "engine/physics/PhysicsSettings2D.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace engine {

namespace {
bool ValidLayer(int layer) {
  if (layer >= 0 && layer <= 31) return true;
  LogError("Layer " + std::to_string(layer) + " is outside 0..31; the collision matrix is unchanged");
  return false;
}
}  // namespace

void PhysicsSettings2D::LoadFrom(const std::string& filePath, const LayerNames& layers) {
  std::ifstream in(filePath);
  if (!in) return;
  // Exceptions are turned off here, so a syntax error comes back as a discarded value instead of a
  // throw.
  const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
  if (file.is_discarded() || !file.is_object()) {
    LogError(filePath + ": expected an object with \"gravity\" and \"ignoreLayerCollisions\"");
    return;
  }
  if (const auto g = file.find("gravity"); g != file.end()) {
    if (g->is_array() && g->size() == 2 && (*g)[0].is_number() && (*g)[1].is_number()) {
      gravity = Vector2((*g)[0].get<float>(), (*g)[1].get<float>());
    } else {
      LogError(filePath + ": gravity: expected [x, y]");
    }
  }
  const auto pairs = file.find("ignoreLayerCollisions");
  if (pairs == file.end()) return;
  if (!pairs->is_array()) {
    LogError(filePath + ": ignoreLayerCollisions: expected a list of [\"LayerA\", \"LayerB\"] pairs");
    return;
  }
  for (size_t i = 0; i < pairs->size(); ++i) {
    const nlohmann::json& pair = (*pairs)[i];
    const std::string where = filePath + ": ignoreLayerCollisions[" + std::to_string(i) + "]";
    if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
      LogError(where + ": expected [\"LayerA\", \"LayerB\"]");
      continue;
    }
    const int a = layers.NameToLayer(pair[0].get<std::string>());
    const int b = layers.NameToLayer(pair[1].get<std::string>());
    if (a < 0 || b < 0) {
      // When both names are unknown, the message names the first.
      LogError(where + ": unknown layer '" + pair[a < 0 ? 0 : 1].get<std::string>() +
               "' (name it in assets/config/layers.json)");
      continue;
    }
    IgnoreLayerCollision(a, b, true);
  }
}

// Writes both rows, because LayersCollide reads just the row of its first argument. Ignoring 3 and
// 5 clears bit 5 of row 3 and bit 3 of row 5. A layer paired with itself changes one bit twice,
// with the same result.
void PhysicsSettings2D::IgnoreLayerCollision(int layerA, int layerB, bool ignore) {
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return;
  auto set = [ignore](uint32_t& mask, int layer) {
    if (ignore) {
      mask &= ~(1u << layer);
    } else {
      mask |= 1u << layer;
    }
  };
  set(collisionMasks_[static_cast<size_t>(layerA)], layerB);
  set(collisionMasks_[static_cast<size_t>(layerB)], layerA);
}

bool PhysicsSettings2D::GetIgnoreLayerCollision(int layerA, int layerB) const {
  // An invalid layer is logged and reported as not ignored.
  if (!ValidLayer(layerA) || !ValidLayer(layerB)) return false;
  return !LayersCollide(layerA, layerB);
}

}  // namespace engine

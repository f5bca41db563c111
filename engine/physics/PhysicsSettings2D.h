#pragma once
// PhysicsSettings2D: the world-wide 2D settings of a Runtime: gravity and which pairs of layers
// collide (all of them, until told otherwise). They come from assets/config/physics.json:
//   {"gravity": [0, -9.81], "ignoreLayerCollisions": [["Hair", "Piece"], ["UI", "Default"]]}
// A missing file keeps the defaults; a malformed entry is logged and skipped.
// Layers that do not collide make no contacts and no trigger reports; queries ignore the
// matrix and use their own layer masks.
#include <array>
#include <cstdint>
#include <string>

#include "engine/core/LayerNames.h"
#include "engine/core/Vector2.h"

namespace engine {

class PhysicsSettings2D {
 public:
  Vector2 gravity{0.0f, -9.81f};  // world units per second squared

  void LoadFrom(const std::string& filePath, const LayerNames& layers);

  // Layers outside 0..31 are logged and ignored.
  void IgnoreLayerCollision(int layerA, int layerB, bool ignore = true);
  bool GetIgnoreLayerCollision(int layerA, int layerB) const;
  bool LayersCollide(int layerA, int layerB) const {
    return (collisionMasks_[static_cast<size_t>(layerA & 31)] >> (layerB & 31)) & 1u;
  }

 private:
  std::array<uint32_t, 32> collisionMasks_ = [] {
    std::array<uint32_t, 32> all{};
    all.fill(0xFFFFFFFFu);
    return all;
  }();
};

}  // namespace engine

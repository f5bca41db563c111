#pragma once
// BinPlacement: putting a trash bin on its spot, as both trash levels do (the trash sorting level
// Lv17 and the toy collecting level Lv24). The spots are 2D colliders on the layer
// "TrashBinPlacement"; a bin has its mouth (a 2D collider on its own layer, off until the bin is
// placed) among its children.
//
// A released bin looks for a spot with a 2D circle of radius 0.5 at its own position (the first
// collider reported). With a spot: sound 4, a 0.2 s OutQuad flight onto the spot's position, and
// at once every 2D collider on the bin and its active children is switched on (the mouth with
// them), and the spot's own collider off: a spot holds one bin, so a second bin let go over a
// taken spot finds nothing there and goes home. Without a spot: a 0.3 s InOutQuad flight home.
// What each level adds (sounds, sorting, effects at the end of the flight) hangs on the flight.
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace game {

// Where the two trash levels differ when a bin lands.
struct BinPlacementRules {
  // The placed bin's own collider goes off too, so it takes no more presses (Lv24, whose bins
  // the press-drag-release base would otherwise still drag about).
  bool ownColliderOffWhenPlaced = false;
};

struct BinDrop {
  bool placed = false;
  engine::TweenHandle flight;  // onto the spot, or home
};

class BinPlacement {
 public:
  static constexpr float kSpotRadius = 0.5f;
  static constexpr float kPlaceSeconds = 0.2f;
  static constexpr float kHomeSeconds = 0.3f;
  static constexpr int kPlacedSound = 4;
  static constexpr const char* kSpotLayer = "TrashBinPlacement";

  // The bin `bin` let go where it is: onto a free spot, or back to `home`.
  static BinDrop Drop(engine::Transform& bin, const engine::Vector3& home, const BinPlacementRules& rules);
};

}  // namespace game

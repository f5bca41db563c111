#pragma once
// The trash sorting level "Lv17" on its real scene, with the gestures its tests share: a bin or
// a piece of trash pressed where it lies, glided to a world point and let go.
#include <string>

#include "engine/core/Vector3.h"
#include "engine/physics/Collider2D.h"
#include "game/levels/trash_sorting/Lv17_GameManager.h"
#include "game/levels/trash_sorting/TrashBin.h"
#include "game/levels/trash_sorting/TrashItem.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {

class TrashSortingTest : public LevelPlayTest {
 protected:
  static constexpr int kSettleFrames = 40;  // a flight home (0.5 s) or into a bin (0.5 s), and then some

  void SetUp() override;

  static TrashItem& Piece(const std::string& name) { return Part<TrashItem>("Trash/" + name); }
  static TrashBin& Bin(const std::string& name) { return Part<TrashBin>("Bins/" + name); }
  static bool ColliderOn(const std::string& path) { return Part<engine::Collider2D>(path).enabled(); }
  // Presses the object at `path` where it stands, glides it to `to`, lets go and lets it settle.
  void Drag(const std::string& path, engine::Vector3 to, int settle = kSettleFrames);
  // Both bins onto their spots: paper on the left, plastic on the right.
  void PlaceBins();
  // The piece into the bin that stands at `bin`.
  void Throw(const std::string& piece, const std::string& bin) { Drag("Trash/" + piece, At("Bins/" + bin)); }

  Lv17_GameManager* manager = nullptr;
};

}  // namespace game::testing

#pragma once
// The princess level "Lv32" on its real scene: the room's chest and pieces, the mode button, the
// wear box and the clothing items, played with one finger through the real input path.
#include <string>

#include "engine/core/Vector3.h"
#include "game/levels/princess/PuzzleWear.h"
#include "game/levels/princess/PuzzleWearManager.h"
#include "game/levels/princess/Room_Manager.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {

class PrincessTest : public LevelPlayTest {
 protected:
  static constexpr float kFlightSeconds = 0.5f;
  static constexpr float kArcSeconds = 1.0f;

  void SetUp() override;

  // The room.
  Lv15_PuzzlePiece& Piece(const std::string& name);
  void TapChest(int settle = 20);
  void Swipe(float fromX, float toX);
  float CameraX() const;
  // Carries the room piece onto its slot (the camera must show both).
  void CarryHome(const std::string& name);
  // Taps the chest open, takes the nine pieces out and furnishes the room, panning as needed.
  void FurnishTheRoom();
  // Straight to the dressing mode, as the mode button's swap leaves it, and on until the box is open.
  void ShowTheDressing();

  // The dressing.
  PuzzleWear& Item(const std::string& name);
  void TapBox(int settle = 10);
  // Drags the item to `to` (where the item itself should end up) and lets go.
  void DragItemTo(const std::string& name, engine::Vector3 to);
  void PutOn(const std::string& name);
  bool BoxOpen() const;
  std::string DollWears() const;

  Room_Manager* room = nullptr;
  PuzzleWearManager* wear = nullptr;
};

}  // namespace game::testing

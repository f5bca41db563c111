#pragma once
// LayerManager: the shoe shelves level. A cabinet of shelves (`layers`, in play order) opened one
// at a time; shelf i has the doors door[2i] (left) and door[2i + 1] (right), which slide apart
// (-5, +5 in x, 1 s, Linear, sound 26) to open it and back to close it. After every insertion the
// open shelf is checked: when each of its slots holds a shoe whose pairID is the shelf's index,
// 0.1 s later its doors close, its contents switch off 1 s after that, and the next shelf opens
// (its children switched on, its slots listed); after the last shelf, timeStop is set and the
// level is won 2 s later. The first manager of a scene is the Instance.
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/levels/shoe_shelves/ShoeSlot.h"

namespace game {

// Whether a shelf is complete: every slot holds a shoe (its pair number here; none for a free
// slot) and every such number is the shelf's index.
bool IsShelfComplete(const std::vector<std::optional<int>>& pairsInSlots, int shelf);

class LayerManager : public engine::Behaviour {
 public:
  static constexpr float kDoorSlide = 5.0f;
  static constexpr float kDoorSeconds = 1.0f;
  static constexpr int kDoorSound = 26;
  static constexpr float kNextLayerDelay = 0.1f;
  static constexpr float kTurnOffDelay = 1.0f;
  static constexpr float kWinDelaySeconds = 2.0f;

  static LayerManager* Instance();

  std::vector<engine::Ref<engine::GameObject>> layers;
  std::vector<engine::Ref<engine::GameObject>> door;
  std::vector<engine::Ref<ShoeSlot>> currentLayerSlots;
  int currentLayerIndex = 0;
  int sortOtherLayer = 20;

  // Slides the open shelf's doors by `leftDoor` and `rightDoor` in x; a shelf without its two
  // doors in the list logs an error and nothing slides.
  void MoveDoor(float leftDoor, float rightDoor);
  void CheckAllPairs();
  void NextLayer();
  void TurnOffMokri(engine::GameObject& obj, float delay);
  void Win();

  void Awake() override;

 private:
  bool IsLastLayer() const { return currentLayerIndex >= static_cast<int>(layers.size()); }
};

}  // namespace game

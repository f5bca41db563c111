#pragma once
// Lv53_KeyChainManager: the key chain sorting level. Two rows of slots (KeyType), in order; after
// every chain that lands in a slot the rows are re-read (each slot takes the chain whose collider
// lies within 0.5 of it, or becomes empty), and every frame until the level is solved both rows
// are tested (KeyChainRows.h). Solved: input stops at once (isPause and timeStop) and Win runs
// 2 s later. The first manager of a scene is the Instance; a second stays unregistered.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/LayerMask.h"
#include "game/levels/key_chains/KeyChainRows.h"
#include "game/levels/key_chains/KeyType.h"

namespace game {

class Lv53_KeyChainManager : public engine::Behaviour {
 public:
  static constexpr float kSlotProbeRadius = 0.5f;
  static constexpr float kWinDelaySeconds = 2.0f;

  static Lv53_KeyChainManager* Instance();

  std::vector<engine::Ref<KeyType>> row1;
  std::vector<engine::Ref<KeyType>> row2;
  engine::LayerMask layerInteract;
  int sortOther = 10;  // the sorting order of the next chain picked up
  bool isWin = false;

  // Re-reads both rows from the chains now lying on their slots.
  void ResetTypeKey();
  void Win();

  void Awake() override;
  void Update() override;

 private:
  void ReadSlot(KeyType& slot) const;
  static std::vector<SlotContent> Contents(const std::vector<engine::Ref<KeyType>>& row);
};

}  // namespace game

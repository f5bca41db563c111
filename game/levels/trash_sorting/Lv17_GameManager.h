#pragma once
// Lv17_GameManager: the trash sorting level. Two bins to place (`trashBinToFalse`), then every
// piece of `Items` into the bin of its kind, then the broom over the dirt.
//
// The last piece in a bin switches the broom's collider on and shows `guildHand`. The broom's
// check after the sweep wins the level (once, and only with both bins placed): timeStop, sound 27
// twice, every doll of `dollEffectWin` jumps up by 1.7 (0.5 s, OutBack), and `Win` comes by name
// 2.5 s later (GameWin, then the log line "win winwin").
//
// The hint: once both bins stand, and until the win, every `popupInterval` seconds of game time
// without a drag, a piece not yet in a bin, picked at random, shakes (TrashItem::ShowHintPopup).
// The first manager of a scene is the Instance; a second one removes its object.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/levels/trash_sorting/TrashItem.h"

namespace game {

class Lv17_GameManager : public engine::Behaviour {
 public:
  static constexpr float kWinDelaySeconds = 2.5f;
  static constexpr int kCheerSound = 27;

  static Lv17_GameManager* Instance();

  bool isWin = false;
  std::vector<engine::Ref<engine::GameObject>> dollEffectWin;
  std::vector<engine::Ref<TrashItem>> Items;
  int trashBinToFalse = 2;
  engine::Ref<engine::GameObject> broom;  // its 2D collider starts off
  engine::Ref<engine::GameObject> guildHand;
  float timeCounter = 0.0f;
  float popupInterval = 3.0f;

  void CheckItemDone();
  void CheckWin();
  void Win();

  void Awake() override;
  void Update() override;
};

}  // namespace game

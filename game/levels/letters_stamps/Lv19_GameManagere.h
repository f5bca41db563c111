#pragma once
// Lv19_GameManagere: the letters and stamps level. Stamping: the stamps go on their letters in
// any order; once every stamp is on, the open letter box slides onto the closed box's place (0.5 s,
// OutBack) and then shows its first child (the slot's glow). Posting: the letters go in by their
// indexToBox, the next turn being currentIndexToBox (from 1; it grows only on a post). When every
// letter is in, the open box hides, the closed one shows, and WinGame comes 1.5 s later. The
// first manager of a scene is the Instance.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/levels/letters_stamps/Lv19_Letter.h"
#include "game/levels/letters_stamps/Lv19_Stamp.h"

namespace game {

class Lv19_GameManagere : public engine::Behaviour {
 public:
  static constexpr int kSortLayerStep = 2;
  static constexpr float kBoxSlideSeconds = 0.5f;
  static constexpr float kWinDelaySeconds = 1.5f;

  static Lv19_GameManagere* Instance();

  std::vector<engine::Ref<Lv19_Letter>> allTiles;
  std::vector<engine::Ref<Lv19_Stamp>> allStamps;
  int sortLayer = 10;  // the order of the next picked letter or stamp
  engine::Ref<engine::GameObject> boxOpen;
  engine::Ref<engine::GameObject> boxClose;  // hidden until every letter is in
  int currentIndexToBox = 1;
  bool gameWon = false;

  void Awake() override;
  void CheckStamp();
  void CheckWinCondition();
  void WinGame();
};

}  // namespace game

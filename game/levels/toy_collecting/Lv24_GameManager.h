#pragma once
// Lv24_GameManager: the toy collecting level. Two bins to place (`trashBinToFalse`), then the
// walking doll (Lv24_MokriMove) takes every toy of `listMokri` to the bin of its kind, then the
// pieces of `listLastGameObject` (under `lastGameObject`, shown once the toys are gone) go onto
// their places.
//
// The last piece placed, with both bins standing and no toy left: the dolls of `dollEffectWin`
// jump up by 1.7 (0.5 s, OutBack), the walking doll cheers ("yeh", looping), sound 24, and `Win`
// comes by name 3.5 s later (isWin, GameWin, the log line "win winwin").
//
// `sortLayer` is the sorting order the next final piece picked up is drawn at (+2 a pick).
// The first manager of a scene is the Instance; a second one removes its object.
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace game {

class Lv24_GameManager : public engine::Behaviour {
 public:
  static constexpr float kWinDelaySeconds = 3.5f;
  static constexpr int kCheerSound = 24;
  static constexpr const char* kCheerAnimation = "yeh";

  static Lv24_GameManager* Instance();

  bool isWin = false;
  engine::Ref<engine::ParticleSystem> particle;  // the burst at a bin as a toy lands
  std::vector<engine::Ref<engine::GameObject>> dollEffectWin;
  int trashBinToFalse = 2;
  std::vector<engine::Ref<engine::GameObject>> listMokri;  // the toys still to collect
  std::vector<engine::Ref<engine::GameObject>> listLastGameObject;
  engine::Ref<engine::Skeleton> mokri;
  engine::Ref<engine::GameObject> lastGameObject;  // hidden until the toys are gone
  int sortLayer = 31;

  // Drops the toys that are gone from listMokri; true when none is left.
  bool CheckMokri();
  void CheckWin();
  void Win();

  void Awake() override;
};

}  // namespace game

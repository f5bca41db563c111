#pragma once
// Lv11_CheckWin: the fan rib level. The ribs (`wing`, in unlock order) are opened one by one;
// finishing a rib unlocks the next. Every frame, once every rib stands at its target: turning
// stops, timeStop is set, sound 14 and the win effect play; 2.75 s later the fan shrinks away and
// the character appears and plays "animation" (PlaySpine), and 4.75 s after the fan was complete
// the level is won (Win). The first checker of a scene is the Instance; a second one removes its
// scene object.
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/levels/fan_ribs/Lv11_RotatingCircle.h"

namespace game {

class Lv11_CheckWin : public engine::Behaviour {
 public:
  static constexpr int kCompleteSound = 14;
  static constexpr int kCorrectSound = 0;
  static constexpr float kSpineDelaySeconds = 2.75f;
  static constexpr float kWinDelaySeconds = 4.75f;
  static constexpr float kCharacterScale = 1.6f;
  static constexpr int kFanEffectLayer = 99;
  static constexpr float kFanEffectScale = 7.5f;
  static constexpr const char* kAnimation = "animation";

  static Lv11_CheckWin* Instance();

  std::vector<engine::Ref<Lv11_RotatingCircle>> wing;
  engine::Ref<engine::Skeleton> skeletonAnimation;  // its object starts inactive
  engine::Ref<engine::GameObject> handfan;
  engine::Ref<engine::ParticleSystem> winEffect;
  bool canRotation = true;
  int currentIndexWings = 1;  // the next rib of `wing` to unlock
  bool gameWon = false;

  // Every rib at its target (an empty fan is complete).
  bool CheckAllWingsCorrect() const;
  void ResetAllDragging();
  // Unlocks wing[currentIndexWings], if there is one, and moves on.
  void UnlockNextWing();
  void PlaySpine();
  void Win();

  void Awake() override;
  void Update() override;
};

}  // namespace game

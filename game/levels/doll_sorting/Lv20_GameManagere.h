#pragma once
// Lv20_GameManagere: the sorting stage of the doll sorting level, behind the door that the
// chocolate and key stages open (Lv20_Socola, Lv20_Key).
//   - First frame: the 27 dolls of mokriPrefabs go three to a slot, bottom first, in slot order
//     (AssignExistingMokriToSlots); a stack that starts sorted is sorted at once. Any other number
//     of dolls is logged and the dolls stay where the scene put them.
//   - While the door is open, every checkInterval seconds the dolls of one kind not yet sorted,
//     picked at random, pulse (sound 27 a doll).
//   - Won when every slot of allTiles is sorted, once: the door closes ("close"), the dolls take
//     no more input, the hint stops, timeStop is set and the finale plays (EffectEndGame: the doll
//     character walks back, the second doll drops in beside it at 6 s, both cheer at 7 s with
//     sounds 24 and 27); WinGame comes 10 s after the last stack.
// The first controller of a scene is the Instance; a later copy stays unregistered.
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "game/levels/doll_sorting/Lv20_DollType.h"

namespace game {

class Lv20_GameManagere : public engine::Behaviour {
 public:
  static constexpr size_t kDollCount = 27;
  static constexpr float kWinDelaySeconds = 10.0f;
  static constexpr int kHintSound = 27;
  static constexpr int kCheerSound = 24;
  static constexpr float kHintScale = 1.2f;
  static constexpr float kHintSeconds = 0.18f;
  static constexpr float kWalkBackDistance = 15.0f;
  static constexpr float kWalkBackSeconds = 6.0f;
  static constexpr float kJoinDrop = 2.0f;
  static constexpr float kJoinStartScale = 0.3f;
  static constexpr float kJoinBeside = 5.0f;
  static constexpr float kJoinSeconds = 0.5f;
  static constexpr float kCheerDelaySeconds = 1.0f;

  static Lv20_GameManagere* Instance();

  std::vector<engine::Ref<engine::Transform>> slotPositions;  // the nine slots, also the drop targets
  std::vector<engine::Ref<Lv20_DollType>> allTiles;           // the same slots, for the sorted tests
  std::vector<engine::Ref<engine::GameObject>> mokriPrefabs;  // the 27 dolls, three a slot, bottom first
  engine::Ref<engine::Skeleton> door;     // "open", "close"
  engine::Ref<engine::Skeleton> mokri_1;  // the doll character: "eat", "walk", "kheu_mokri", "yeh"
  engine::Ref<engine::Skeleton> mokri_2;  // the second doll of the finale, inactive until then: "animation"
  bool isDoorOpen = false;
  bool gameWon = false;
  float checkInterval = 5.0f;  // seconds between hint pulses
  engine::Coroutine checkMokriRoutine;

  void Awake() override;
  void Start() override;

  void AssignExistingMokriToSlots();
  void CheckTypeAllPos();
  void CheckWinCondition();
  void EffectEndGame();
  void WinGame();
  void TryStartHintRoutine();

 private:
  engine::Routine ShakeMatchingMokriRoutine();
  void PulseKind(DollType kind);
  void StopHintRoutine();
  void JoinSecondDoll();
};

}  // namespace game

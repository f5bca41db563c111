#pragma once
// Lv5_GameStateManager: the doll grooming level's task state, the doll's cheer and the finale.
// One a scene, reached through Instance(); a second one destroys its own object on creation
// while the first still exists. The tools read and write its fields directly.
//
// Tasks: the dirt spots, wounds and teeth stains still on the doll (lists the scene fills; a
// destroyed entry counts as gone: Update drops it, after its completion test, so a list reads
// empty from the manager's first frame after its last object was destroyed), the hairs still to
// cut (the scissors hand each cut hair to CutHair), and the toothpaste, brushing and necklace
// flags. Every task only moves forward.
//
// The finale starts on the first frame on which every task is done: sound 27 and the level's
// VideoFinale (the scene sets it to: the surface fading in over 1.5 s, the video from 1.5 s, the
// fade-out at 7 s and GameStateChecker's GameWin at 8.5 s, all on scaled time). The level sets
// neither timeStop nor isPause; the tools stay usable meanwhile.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "game/mechanics/VideoFinale.h"

namespace game {

class Lv5_GameStateManager : public engine::Behaviour {
 public:
  static constexpr int kCheerSound = 14;
  static constexpr int kTasksDoneSound = 27;
  static constexpr float kHeartSeconds = 1.0f;
  static constexpr const char* kCheerState = "Happy_Mokri";
  static constexpr const char* kDislikeState = "Dislike";

  // The scene's manager, or null (none, or its scene was unloaded).
  static Lv5_GameStateManager* Instance();

  engine::Ref<engine::GameObject> heart;         // shown for 1 s at each cheer
  engine::Ref<engine::Animator> animatorMokri;   // the doll's animator, with the state "Happy_Mokri"
  bool isWin = false;                            // set when the finale starts
  std::vector<engine::Ref<engine::GameObject>> dirtSpots;
  // What band-aids remove: the wounds (tagged "BandAid") or the band-aids themselves, since a
  // band-aid destroys both.
  std::vector<engine::Ref<engine::GameObject>> wounds;
  std::vector<engine::Ref<engine::GameObject>> teethStains;
  std::vector<engine::Ref<engine::GameObject>> hairs;  // still to cut
  bool toothpasteApplied = false;
  bool brushingDone = false;
  bool necklaceWorn = false;
  engine::Ref<VideoFinale> videoFinale;          // the video that ends the level

  // The doll's cheer: sound 14, the heart for 1 s, "Happy_Mokri".
  void EffectCatLove();
  // The doll's "not yet" (shakes her head, eyes squeezed): a tool used before its turn.
  void EffectDislike();
  void HideHeart();
  bool AllTasksCompleted() const;
  // Drops destroyed entries from the dirt spots, wounds, teeth stains and hairs.
  void RemoveNullOnList();
  // Takes `hair` off the hairs still to cut; the cut that takes the last one cheers. A hair that
  // is not listed (cut before, or never listed) changes nothing, so extra cuts neither count nor
  // cheer again. Returns whether `hair` was still to cut.
  bool CutHair(const engine::GameObject& hair);

  void Awake() override;
  void Update() override;

 private:
  void StartFinale();
};

}  // namespace game

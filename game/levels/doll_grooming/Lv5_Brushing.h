#pragma once
// Lv5_Brushing: the sponge that wipes the dirt spots off the doll. While it is held a looping
// hand guide shows the wiping motion. Each drag frame wipes the spot it touches (layerInteract):
// sound 11 unless the effects source is sounding, the spot destroyed, the hint nudge reset. Once
// the manager's dirt list is empty (from the manager's frame after the last spot went), the next
// drag frame cheers once and plays `effectDone`.
// Hooks: down, move, up.
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv5_Brushing : public DragAndInteract {
 public:
  static constexpr int kWipeSound = 11;

  bool isDirtSpots = false;  // the cheer for the clean doll was given
  engine::Ref<engine::ParticleSystem> effectDone;
  engine::Ref<engine::GameObject> handGuideInfinity;

 protected:
  void InteractOnMouseDown() override;
  void InteractOnMouseUp() override;
  void InteractOnMouseMove() override;

 private:
  void ShowHandGuide(bool shown);
};

}  // namespace game

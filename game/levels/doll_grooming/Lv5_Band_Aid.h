#pragma once
// Lv5_Band_Aid: one band-aid (one component per band-aid). Released while any dirt spot is left,
// it is refused (logged, the doll shakes her head) and put back on its start at once. Otherwise it is used up only when it
// lands on a wound, an object tagged "BandAid" that it touches (layerInteract): the wound and
// the band-aid are destroyed, the doll cheers, sound 13 plays, the hint nudge resets and
// `particle` plays where the band-aid was. Anywhere else it goes back on its start at once.
// Hooks: up. Its scene turns isGoStart off (the up hook places it).
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv5_Band_Aid : public DragAndInteract {
 public:
  static constexpr int kApplySound = 13;
  static constexpr const char* kWoundTag = "BandAid";

  engine::Ref<engine::ParticleSystem> particle;

 protected:
  void InteractOnMouseUp() override;

 private:
  // The first touched object tagged "BandAid", or null.
  engine::GameObject* TouchedWound() const;
};

}  // namespace game

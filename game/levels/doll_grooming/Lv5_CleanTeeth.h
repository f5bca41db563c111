#pragma once
// Lv5_CleanTeeth: the scrubber that takes the stains off the teeth. Each drag frame scrubs the
// stain it touches (layerInteract): sound 11 unless the effects source is sounding, the stain
// destroyed, the hint nudge reset. The release after the manager's stain list has emptied
// cheers once and plays `effectDone`.
// Hooks: move, up.
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv5_CleanTeeth : public DragAndInteract {
 public:
  static constexpr int kScrubSound = 11;

  bool isTeethStainss = false;  // the cheer for the clean teeth was given
  engine::Ref<engine::ParticleSystem> effectDone;

 protected:
  void InteractOnMouseUp() override;
  void InteractOnMouseMove() override;
};

}  // namespace game

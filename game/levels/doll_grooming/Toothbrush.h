#pragma once
// Toothbrush: brushes the teeth once the stains are gone. Every trigger contact that begins
// between the brush's collider and a collider on `layerInteract` (the teeth) counts, held or
// not, but only while the manager's stain list is empty: sound 12 while the brush is being moved
// and the effects source is quiet (a pending StopSound is cancelled), the hint nudge reset, a
// foam puff on the touched tooth for 0.5 s, and one more brush. The 20th brush finishes the
// task: the teeth turn white, the paste on them (`paste`) is brushed away, the brush's box collider goes off (it can no longer be touched or
// pressed), the doll cheers and `effectDoneBrush` plays. A contact that ends stops the effects
// source 1 s later (StopSound by name); a release stops it at once.
// Hooks: move, up.
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv5_GameStateManager;

class Toothbrush : public DragAndInteract {
 public:
  static constexpr int kBrushSound = 12;
  static constexpr float kFoamSeconds = 0.5f;
  static constexpr float kStopSoundDelay = 1.0f;

  engine::Ref<engine::GameObject> foamPrefab;
  int brushCount = 0;
  int requiredBrushes = 20;
  engine::Ref<engine::SpriteRenderer> toothYellow;  // the teeth
  std::shared_ptr<engine::Sprite> toothWhite;       // the clean teeth
  engine::Ref<engine::GameObject> paste;            // the toothpaste on the teeth, gone once brushed
  bool isPlaySFX = false;                           // set by drag frames, cleared at the release
  engine::Ref<engine::ParticleSystem> effectDoneBrush;

  void StopSound();

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

 protected:
  void InteractOnMouseUp() override;
  void InteractOnMouseMove() override;

 private:
  void FinishBrushing(Lv5_GameStateManager& manager);
};

}  // namespace game

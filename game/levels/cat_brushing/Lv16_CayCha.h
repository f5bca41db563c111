#pragma once
// Lv16_CayCha: the brush of the cat brushing level (hooks: move, up). Its collider is a trigger,
// off until the cat is placed. Each drag frame it tilts to `rotateAngle` (OutQuad, in
// `rotateDuration`), the release tilts it back upright; the base takes it home. While it lies
// over the cat (tag "Doll") the scrub sound 11 plays whenever the effects source is silent. The
// brush head (Lv16_Cha, a child) takes the hairs.
#include "engine/physics/Collider2D.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

class Lv16_CayCha : public DragAndInteract {
 public:
  static constexpr const char* kCatTag = "Doll";
  static constexpr int kScrubSound = 11;

  float rotateAngle = 20.0f;
  float rotateDuration = 0.2f;
  engine::TweenHandle rotateTween;

  void OnTriggerStay2D(engine::Collider2D& other) override;

 protected:
  void InteractOnMouseMove() override;
  void InteractOnMouseUp() override;

 private:
  void TiltTo(float degrees);
};

}  // namespace game

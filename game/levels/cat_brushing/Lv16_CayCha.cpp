/*
 * Tilts the brush while it is dragged, rights it on release and sounds the scrubbing over the cat.
 * Both hooks go through TiltTo, which keeps a single rotation running.
 */
#include "game/levels/cat_brushing/Lv16_CayCha.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Lv16_CayCha::TiltTo(float degrees) {
  // The move hook comes here again and again during a drag; without the kill, older rotations
  // would compete with the new one.
  if (rotateTween.IsActive()) rotateTween.Kill();
  rotateTween = Tween::Rotate(transform(), Vector3(0.0f, 0.0f, degrees), rotateDuration).SetEase(Ease::OutQuad);
}

void Lv16_CayCha::InteractOnMouseMove() { TiltTo(rotateAngle); }

void Lv16_CayCha::InteractOnMouseUp() { TiltTo(0.0f); }

void Lv16_CayCha::OnTriggerStay2D(Collider2D& other) {
  // Stay events repeat while the two overlap, so the sound must not restart on each.
  if (other.gameObject().CompareTag(kCatTag)) PlaySfxUnlessSounding(kScrubSound);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv16_CayCha>("Lv16_CayCha")
                                               .Base<DragAndInteract>()
                                               .Field("rotateAngle", &Lv16_CayCha::rotateAngle)
                                               .Field("rotateDuration", &Lv16_CayCha::rotateDuration);
}  // namespace

}  // namespace game

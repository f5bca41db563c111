/*
 * Slides a released snowman part onto its slot and, when the slide ends, has the GameStateChecker
 * play the placement burst on it.
 */
#include "game/levels/snowman/Lv13_SnowMan.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

void Lv13_SnowMan::SettleOnPlace() {
  Tween::Move(transform(), targetSlot->position(), kSlideSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete([self = Ref<Lv13_SnowMan>(this)] {
        // The slide outlasts this call, so the callback holds a Ref and looks the keeper up late;
        // with either gone by then, no burst plays.
        GameStateChecker* keeper = GameStateChecker::Instance();
        if (self && keeper) keeper->EffectCorrect(self->transform(), kEffectOrder, kEffectScale);
      });
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv13_SnowMan>("Lv13_SnowMan")
                                               .Base<Lv13_Piece>()
                                               .Field("sortOtherSnap", &Lv13_SnowMan::sortOtherSnap);
}  // namespace

}  // namespace game

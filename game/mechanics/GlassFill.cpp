/*
 * Raises the fill from trigger contact and stretches the liquid sprite to match, so the level
 * stands still while no water touches the glass.
 */
#include "game/mechanics/GlassFill.h"

#include <algorithm>

#include "engine/runtime/Runtime.h"
#include "engine/time/TimeState.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void GlassFill::OnTriggerStay2D(Collider2D& other) {
  if (!other.gameObject().CompareTag(kWaterTag)) return;
  // The clamp stops the last step at the brim: 0.99 plus a step of 0.02 gives 1.0 with maxFill 1,
  // not 1.01.
  fillAmount = std::clamp(fillAmount + Time().deltaTime, 0.0f, maxFill);
  if (SpriteRenderer* liquid = liquidSprite.Get()) liquid->transform().SetLocalScale(Vector3(1.0f, fillAmount, 1.0f));
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<GlassFill>("GlassFill")
                                               .Base<Behaviour>()
                                               .Field("liquidSprite", &GlassFill::liquidSprite)
                                               .Field("fillAmount", &GlassFill::fillAmount)
                                               .Field("maxFill", &GlassFill::maxFill);
}  // namespace

}  // namespace game

#pragma once
// GlassFill: a glass that fills while water touches it. On every physics step a collider tagged
// "Water" stays in the glass's trigger, the fill rises by that step's time (each staying water
// collider adds its share), up to maxFill; liquidSprite's local y scale shows it. The glass only
// fills, and reports nothing: a scene checks fillAmount itself.
#include <string>

#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"

namespace game {

class GlassFill : public engine::Behaviour {
 public:
  static constexpr const char* kWaterTag = "Water";

  engine::Ref<engine::SpriteRenderer> liquidSprite;
  float fillAmount = 0.0f;
  float maxFill = 1.0f;

  bool IsFull() const { return fillAmount >= maxFill; }
  void OnTriggerStay2D(engine::Collider2D& other) override;
};

}  // namespace game

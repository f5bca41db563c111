#pragma once
// Lv16_DestroyHair: the floor under the cat, a trigger. A fallen hair (tag "Hair") that reaches
// it turns solid, so it lands on the floor, and is switched off 4 s later (scaled time).
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"

namespace game {

class Lv16_DestroyHair : public engine::Behaviour {
 public:
  static constexpr const char* kHairTag = "Hair";
  static constexpr float kVanishDelay = 4.0f;

  engine::Routine DeactiveHair(float delay, engine::Ref<engine::GameObject> hair);

  void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace game

#pragma once
// Rope: the rope a fish hangs by, drawn as a two-point line from the fish to its hook, with an
// edge collider along it (a trigger on the "Rope" layer, so swipes find it and nothing bumps into
// it). Every frame both follow the two ends. The collider's points are the ends in the rope
// object's own space, so the rope can be cut wherever its hook hangs and wherever the rope object
// sits.
#include "engine/core/Ref.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Transform.h"

namespace game {

class FishController;

class Rope : public engine::Behaviour {
 public:
  engine::Ref<engine::LineRenderer> lr;
  engine::Ref<engine::EdgeCollider2D> edgeCollider;
  engine::Ref<FishController> fish;
  engine::Ref<engine::Transform> pointA;  // the fish
  engine::Ref<engine::Transform> pointB;  // the hook

  // Ties the rope to its fish and hook and puts the line and the collider on them at once.
  void Tie(FishController& fish, engine::Transform& hook);
  void Update() override;
};

}  // namespace game

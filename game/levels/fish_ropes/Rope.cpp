/*
 * Tie stores the two ends and Update copies their positions into the line and the edge collider,
 * each of which may be absent without stopping the other.
 */
#include "game/levels/fish_ropes/Rope.h"

#include "engine/scene/TypeRegistry.h"
#include "game/levels/fish_ropes/FishController.h"

namespace game {

using namespace engine;

void Rope::Tie(FishController& tiedFish, Transform& hook) {
  fish = Ref<FishController>(&tiedFish);
  pointA = Ref<Transform>(&tiedFish.transform());
  pointB = Ref<Transform>(&hook);
  // The line needs its two points before Update writes to positions 0 and 1.
  if (LineRenderer* line = lr.Get()) line->SetPositionCount(2);
  Update();
}

void Rope::Update() {
  const Transform* a = pointA.Get();
  const Transform* b = pointB.Get();
  if (!a || !b) return;
  if (LineRenderer* line = lr.Get()) {
    line->SetPosition(0, a->position());
    line->SetPosition(1, b->position());
  }
  if (EdgeCollider2D* edge = edgeCollider.Get()) {
    // The line takes world positions but the collider takes local ones: with an unturned, unscaled
    // rope object at (2, 1), a fish at (2, -1) becomes (0, -2).
    const Vector3 localA = transform().InverseTransformPoint(a->position());
    const Vector3 localB = transform().InverseTransformPoint(b->position());
    edge->SetPoints({Vector2(localA.x, localA.y), Vector2(localB.x, localB.y)});
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Rope>("Rope")
                                               .Base<Behaviour>()
                                               .Field("lr", &Rope::lr)
                                               .Field("edgeCollider", &Rope::edgeCollider);
}  // namespace

}  // namespace game

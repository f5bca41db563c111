/*
 * Turns the state of mouse button 0 into pointer hooks on scene objects. Dispatch reads the button
 * once per call: a press picks a 2D and a 3D target and remembers them, and later calls send drags
 * and the release to those same targets without picking again. Send rechecks target and handlers
 * around each hook, because a hook may destroy or disable any of them.
 */
#include "engine/physics/ColliderPointerRouter.h"

#include <cmath>
#include <optional>
#include <utility>

#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/physics/FrontMostSprite.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/input/InputState.h"

namespace engine {

namespace {
// The active and enabled behaviours of `object` that take collider presses.
std::vector<Ref<Behaviour>> Handlers(const GameObject& object) {
  // Holds Refs rather than raw pointers, because the hooks called from this list may destroy
  // behaviours further along it.
  std::vector<Ref<Behaviour>> handlers;
  for (Component* component : object.components()) {
    auto* behaviour = dynamic_cast<Behaviour*>(component);
    if (behaviour && dynamic_cast<ColliderPointerHandler*>(behaviour) && !behaviour->IsDestroyPending() &&
        behaviour->isActiveAndEnabled()) {
      handlers.emplace_back(behaviour);
    }
  }
  return handlers;
}

GameObject* FrontMostTakingPresses(const std::vector<Collider2D*>& hits) {
  GameObject* winner = nullptr;
  for (Collider2D* hit : hits) {
    GameObject& object = hit->gameObject();
    if (Handlers(object).empty()) continue;
    if (!winner || DrawnAbove(object, *winner)) winner = &object;
  }
  return winner;
}

// Where the camera's ray through the screen point meets the plane z = 0 of the 2D world.
std::optional<Vector2> WorldPointOnPlane(const Ray& ray) {
  // A ray almost parallel to the plane would divide by nearly zero. Otherwise, an origin at z -10
  // with direction z 0.5 meets the plane at distance 10 / 0.5 = 20.
  if (std::abs(ray.direction.z) < 1e-6f) return std::nullopt;
  const float distance = -ray.origin.z / ray.direction.z;
  return Vector2(ray.GetPoint(distance));
}
}  // namespace

void ColliderPointerRouter::Dispatch(Runtime& runtime) {
  const InputState& input = runtime.input;
  if (input.GetMouseButtonDown(0)) {
    Press(runtime);
  } else if (input.GetMouseButtonUp(0)) {
    // The member is emptied before its hooks run, so the target is already forgotten while
    // OnMouseUp executes.
    Send(std::exchange(pressed2D_, nullptr), Hook::Up);
    Send(std::exchange(pressed3D_, nullptr), Hook::Up);
  } else if (input.GetMouseButton(0)) {
    Send(pressed2D_, Hook::Drag);
    Send(pressed3D_, Hook::Drag);
  }
}

void ColliderPointerRouter::Press(Runtime& runtime) {
  // Cleared before the early returns, so a press taken by the UI cannot leave an older target
  // receiving drags.
  pressed2D_ = nullptr;
  pressed3D_ = nullptr;
  if (const auto* ui = runtime.FindModule<EventSystem>(); ui && ui->pointerDownClaimed()) return;
  const Camera* camera = Camera::main();
  if (!camera) return;
  const Ray ray = camera->ScreenPointToRay(runtime.input.mousePosition());
  if (const auto point = WorldPointOnPlane(ray)) {
    pressed2D_ = FrontMostTakingPresses(Physics2D::OverlapPointAll(*point, Physics2D::kDefaultRaycastLayers));
  }
  if (RaycastHit hit; Physics::Raycast(ray, hit, camera->farClipPlane, Physics::kDefaultRaycastLayers)) {
    pressed3D_ = &hit.collider->gameObject();
  }
  // Both picks are finished before either hook runs, so what the 2D object does in OnMouseDown
  // cannot change the 3D pick.
  Send(pressed2D_, Hook::Down);
  Send(pressed3D_, Hook::Down);
}

void ColliderPointerRouter::Send(const Ref<GameObject>& target, Hook hook) {
  GameObject* object = target.Get();
  if (!object || object->IsDestroyPending() || !object->activeInHierarchy()) return;
  for (const Ref<Behaviour>& handlerRef : Handlers(*object)) {
    Behaviour* behaviour = handlerRef.Get();
    // Looked up again for each handler, as the previous hook may have destroyed or deactivated the
    // object. That ends the delivery, while a lost or disabled behaviour is only skipped.
    object = target.Get();
    if (!object || !object->activeInHierarchy()) return;
    if (!behaviour || behaviour->IsDestroyPending() || !behaviour->isActiveAndEnabled()) continue;
    auto* handler = dynamic_cast<ColliderPointerHandler*>(behaviour);
    switch (hook) {
      case Hook::Down: handler->OnMouseDown(); break;
      case Hook::Drag: handler->OnMouseDrag(); break;
      case Hook::Up: handler->OnMouseUp(); break;
    }
  }
}

}  // namespace engine

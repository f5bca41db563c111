/*
 * Turns pointer movement into cuts: each frame's segment is cast against the rope colliders, and a
 * hit leads through Rope to its fish, whose CutRope does the rest. lastPos_ and isSwiping_ carry
 * the swipe between frames.
 */
#include "game/levels/fish_ropes/SwipeDetector.h"

#include "engine/input/InputState.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/fish_ropes/FishController.h"
#include "game/levels/fish_ropes/Rope.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/mechanics/PausableDrag.h"
#include "game/shell/PressOnLevel.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

namespace {
Vector2 Flat(const Vector3& point) { return Vector2(point.x, point.y); }
}  // namespace

void SwipeDetector::Update() {
  if (IsLevelPaused()) return;
  const InputState& input = Input();
  if (PointerPressedOnLevel()) {
    isSwiping_ = true;
    // Starting the segment at the press keeps the first test from reaching back to where the
    // previous swipe ended.
    lastPos_ = Flat(PointerWorldPosition(transform()));
  }
  if (input.GetMouseButtonUp(0)) {
    isSwiping_ = false;
    return;
  }
  if (!isSwiping_) return;
  const Vector2 at = Flat(PointerWorldPosition(transform()));
  for (const RaycastHit2D& hit : Physics2D::LinecastAll(lastPos_, at, ropeLayer)) {
    const Rope* rope = hit.collider ? hit.collider->GetComponent<Rope>() : nullptr;
    FishController* fish = rope ? rope->fish.Get() : nullptr;
    // A collider without a Rope, or a rope whose fish is gone, is passed over without a sound.
    if (!fish) continue;
    fish->CutRope();
    PlaySfx(kCutSound);
  }
  // The next segment begins where this one ended, so the swipe has no gaps.
  lastPos_ = at;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<SwipeDetector>("SwipeDetector")
                                               .Base<Behaviour>()
                                               .Field("ropeLayer", &SwipeDetector::ropeLayer);
}  // namespace

}  // namespace game

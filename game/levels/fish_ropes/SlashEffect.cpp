/*
 * Moves its object with the pointer between press and release, with isSlashing_ carrying the state
 * from frame to frame and the trail's emission switched alongside it.
 */
#include "game/levels/fish_ropes/SlashEffect.h"

#include "engine/input/InputState.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/mechanics/PausableDrag.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

void SlashEffect::FollowPointer() {
  const Vector3 at = PointerWorldPosition(transform());
  transform().SetPosition(Vector3(at.x, at.y, 0.0f));
}

void SlashEffect::Update() {
  if (IsLevelPaused()) return;
  const InputState& input = Input();
  TrailRenderer* ribbon = trail.Get();
  if (PointerPressedOnLevel()) {
    FollowPointer();
    if (ribbon) {
      // Cleared after the jump to the finger, or the ribbon would stretch from the last swipe's
      // end to the new press.
      ribbon->Clear();
      ribbon->emitting = true;
    }
    isSlashing_ = true;
  }
  if (input.GetMouseButtonUp(0)) {
    isSlashing_ = false;
    if (ribbon) ribbon->emitting = false;
  }
  // Tested after the release, so the object stays put in the frame the finger lifts.
  if (isSlashing_) FollowPointer();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<SlashEffect>("SlashEffect")
                                               .Base<Behaviour>()
                                               .Field("trail", &SlashEffect::trail);
}  // namespace

}  // namespace game

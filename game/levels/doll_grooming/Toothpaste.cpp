/*
 * Drives the tube's animation from the press hooks and records progress in three flags. A release
 * starts the run state, later holds advance the apply state, and its normalized time decides when
 * the paste is on. CheckEnd then turns "applied" into "done", after which a hold returns early and
 * a release no longer starts the run.
 */
#include "game/levels/doll_grooming/Toothpaste.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/doll_grooming/Lv5_GameStateManager.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Toothpaste::Awake() {
  animator = GetComponentInParent<Animator>();
  if (!animator) LogWarning(name() + ": Toothpaste needs an Animator on its object or a parent");
}

bool Toothpaste::InState(const char* state) const {
  const Animator* tube = animator.Get();
  return tube && tube->GetCurrentAnimatorStateInfo(0).IsName(state);
}

void Toothpaste::InteractOnMouseMove() {
  isDragging = false;
  if (isToothDone) return;
  if (isEndAnimTooth_Run) PlayAndStopAnim();
  Animator* tube = animator.Get();
  // Starts from the last saved progress, which stands when there is no animator or another state
  // is current. A saved 0.40, for example, keeps the test below false.
  float reached = savedTime;
  if (tube) {
    const AnimatorStateInfo state = tube->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(kApplyState)) reached = savedTime = state.normalizedTime;
  }
  // Entered once: CheckEnd, called further down in the same pass, sets isToothDone, and the next
  // hold then returns before it gets here.
  if (reached >= kAppliedAt) {
    if (Lv5_GameStateManager* manager = Lv5_GameStateManager::Instance()) manager->toothpasteApplied = true;
    isEndAnimTooth_Apply = true;
    if (GameObject* shown = paste.Get()) shown->SetActive(true);
    if (tube) tube->speed = 0.0f;
  }
  CheckEnd();
  KillHintHighlight();
}

void Toothpaste::PlayAndStopAnim() {
  if (Animator* tube = animator.Get()) {
    tube->Play(kApplyState);
    // Undoes the speed of 0 left by the last release; otherwise the squeeze would stay frozen on
    // the next hold.
    tube->speed = 1.0f;
  }
  PlaySfxUnlessSounding(kSqueezeSound);
}

void Toothpaste::CheckEnd() {
  if (!isEndAnimTooth_Apply) return;
  Animator* tube = animator.Get();
  if (tube) tube->Play(kIdleState);
  isToothDone = true;
  // If the idle state is not current yet, the animator stays on and the CheckEnd call of a later
  // release tests again.
  if (tube && InState(kIdleState)) tube->SetEnabled(false);
}

void Toothpaste::InteractOnMouseUp() {
  CheckEnd();
  Animator* tube = animator.Get();
  if (!isToothDone && !isEndAnimTooth_Run) {
    if (tube) tube->Play(kRunState);
    isEndAnimTooth_Run = true;
  }
  if (tube) {
    const AnimatorStateInfo state = tube->GetCurrentAnimatorStateInfo(0);
    // Only the apply state is frozen. A release while the run state plays leaves the speed alone,
    // so the tube carries on to its place.
    if (state.IsName(kApplyState)) {
      savedTime = state.normalizedTime;
      tube->speed = 0.0f;
    }
  }
  KillHintHighlight();
  StopSfx();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Toothpaste>("Toothpaste")
                                               .Base<DragAndInteract>()
                                               .Field("paste", &Toothpaste::paste)
                                               .Method("PlayAndStopAnim", &Toothpaste::PlayAndStopAnim)
                                               .Method("CheckEnd", &Toothpaste::CheckEnd);
}  // namespace

}  // namespace game

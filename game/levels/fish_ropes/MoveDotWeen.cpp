/*
 * Start builds one endless tween and keeps its handle; from then on Update only holds or resumes
 * that tween to follow the shell's pause flag.
 */
#include "game/levels/fish_ropes/MoveDotWeen.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenNode.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

void MoveDotWeen::Start() {
  const Vector3 from = transform().position();
  if (isMoveX) {
    // The end point is worked out once from the starting place: from x = 1 with a distance of 3 it
    // moves between 1 and 4, and a negative distance goes the other way first.
    currentTween = Tween::MoveX(transform(), from.x + moveDistance, moveDuration);
  } else if (isMoveY) {
    currentTween = Tween::MoveY(transform(), from.y + moveDistance, moveDuration);
  } else {
    return;
  }
  // The tween ignores the time scale, so stopping scaled time would not hold it; Update has to
  // pause it explicitly.
  currentTween.SetEase(easeType).SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo).SetUpdate(true).SetTarget(this);
}

void MoveDotWeen::Update() {
  const GameStateChecker* keeper = GameStateChecker::Instance();
  if (!keeper || !currentTween.IsActive()) return;
  // Checking IsPlaying first means Pause and Play are called only when the state has to change.
  if (keeper->isPause && currentTween.IsPlaying()) currentTween.Pause();
  if (!keeper->isPause && !currentTween.IsPlaying()) currentTween.Play();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<MoveDotWeen>("MoveDotWeen")
                                               .Base<Behaviour>()
                                               .Field("moveDistance", &MoveDotWeen::moveDistance)
                                               .Field("moveDuration", &MoveDotWeen::moveDuration)
                                               .Field("easeType", &MoveDotWeen::easeType)
                                               .Field("isMoveX", &MoveDotWeen::isMoveX)
                                               .Field("isMoveY", &MoveDotWeen::isMoveY);
}  // namespace

}  // namespace game

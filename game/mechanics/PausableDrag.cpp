/*
 * Reduces a press to a held flag and a snapshot of the object's position, scale and rotation, and
 * asks about the pause afresh at every step. Press has to come first: Drag and Release answer from
 * its flag, and ReturnToRest goes back to its snapshot.
 */
#include "game/mechanics/PausableDrag.h"

#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

bool IsLevelPaused() {
  const GameStateChecker* checker = GameStateChecker::Instance();
  return checker && checker->isPause;
}

bool PausableDrag::Press(const Transform& object) {
  held_ = !IsLevelPaused();
  if (held_) {
    restPosition_ = object.position();
    restScale_ = object.localScale();
    restRotation_ = object.eulerAngles();
  }
  return held_;
}

bool PausableDrag::Drag() const { return held_ && !IsLevelPaused(); }

PausableDrag::Ending PausableDrag::Release() {
  if (!held_) return Ending::NotHeld;
  // Cleared before the pause is checked, so a cancelled drag is over too and a second Release
  // gives NotHeld.
  held_ = false;
  return IsLevelPaused() ? Ending::Cancelled : Ending::Dropped;
}

TweenHandle PausableDrag::ReturnToRest(Transform& object, Turn turn) const {
  Tween::Scale(object, restScale_, kScaleSeconds).SetEase(Ease::OutBack).SetUpdate(true);
  TweenHandle move = Tween::Move(object, restPosition_, kReturnSeconds).SetEase(Ease::InOutQuad);
  if (turn == Turn::AsNow) return move;
  Sequence way = Sequence::Create();
  way.Append(move).Join(Tween::Rotate(object, restRotation_, kReturnSeconds).SetEase(Ease::InOutQuad));
  return way;
}

}  // namespace game

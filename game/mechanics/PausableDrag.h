#pragma once
// PausableDrag: what the level's pause does to one press of a draggable, the same for every
// draggable of the game. DragAndInteract runs its press, drag frames and release through it; a
// level piece that moves itself (reading the pointer) does the same.
//
// - A press while the level is paused is refused (Press() is false), and so are that press's drag
//   frames and its release, even once the pause is over: nothing runs for a press not taken.
// - Drag frames of a taken press wait while the pause lasts (Drag() is false): the object stays.
// - A release during the pause cancels the drag (Release() gives Cancelled): the drag ends, and
//   none of the release's work runs (no up hook, no drop, no snap, no sound: no level work happens
//   while paused). The draggable then calls ReturnToRest, so nothing is left enlarged, turned, off
//   its place or carried by no finger once the pause is over. Any other release gives Dropped.
//
// Where a level's own rule says what a release during the pause does and that leaves nothing
// stranded, the level follows its rule instead. "Paused" is GameStateChecker's isPause; without a
// checker nothing pauses.
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace game {

// Whether the running level is paused.
bool IsLevelPaused();

class PausableDrag {
 public:
  static constexpr float kReturnSeconds = 0.3f;
  static constexpr float kScaleSeconds = 0.15f;

  enum class Ending { NotHeld, Dropped, Cancelled };

  // A press on `object`; true when taken. Remembers where the object is, how it is turned and its
  // local scale.
  bool Press(const engine::Transform& object);
  // Whether a drag frame of the press runs now: the press was taken and the level is not paused.
  bool Drag() const;
  // The release of the press; the press is over whichever it gives.
  Ending Release();
  bool held() const { return held_; }

  // How a cancelled drag leaves the object turned: as the press found it (a piece its level turned
  // while held, upright or tilted, lies as before the press), or as it is now (a piece whose drag
  // is the player turning it keeps the turn).
  enum class Turn { AsPressed, AsNow };

  // After a cancelled drag: moves (and by `turn`, turns) `object` back to where and how the press
  // found it in 0.3 s (InOutQuad, scaled time, so it waits while the game's time scale is 0), and
  // scales it back to its local scale of the press in 0.15 s (OutBack, unscaled). Returns the way
  // back (move and turn as one), so that the next press can stop it.
  engine::TweenHandle ReturnToRest(engine::Transform& object, Turn turn = Turn::AsPressed) const;

 private:
  bool held_ = false;
  engine::Vector3 restPosition_;
  engine::Vector3 restRotation_;  // world euler degrees
  engine::Vector3 restScale_ = engine::Vector3::one();
};

}  // namespace game

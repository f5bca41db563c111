#pragma once
// DragAndInteract: the base of world objects (sprites, props) that the player presses, drags and
// releases with one finger through the object's own collider. The base moves the object with the
// finger; a subclass adds the level's work in three hooks, each called only while its flag is on
// (the flags are scene data).
//
// Press (not while the level is paused): the offset between the object and the finger is kept,
// the pick-up sound 19 plays, the object pops to 1.1 times `originalScale` (0.15 s, OutBack, on
// unscaled time, so it plays while the game's time scale is 0), then the down hook. Each drag
// frame (every frame the finger stays down, moved or not): the object follows the finger plus the
// offset while `isDragging`, then the move hook runs (also when a subclass cleared `isDragging`
// to hold the object still). Release: the object shrinks back (unscaled), then the up hook, then,
// with `isGoStart`, a 0.3 s InOutQuad tween back to `startPosition` on scaled time (it waits while
// the time scale is 0). A subclass whose up hook moves the object turns `isGoStart` off.
//
// Pause: the game's one rule for draggables (PausableDrag.h). A press during the pause is refused
// with its drag frames and its release; drag frames wait while the pause lasts; a release during
// the pause cancels the drag: no up hook runs, and the object goes back to where the press took
// it from, at its scale of then (the base's pop or a press hook's own), whatever `isGoStart`
// says, so nothing stays enlarged and stranded.
//
// A new press stops the base's own return tween, so the object never slides away under the finger.
// `startPosition` (world) and `originalScale` (local) are recorded when the object starts and
// never refreshed (a subclass that overrides Start calls DragAndInteract::Start first). Tweens
// started here die with the object's transform. Scene fields: isGoStart, the three hook flags,
// layerInteract, isEffectScale.
//
// A hook a subclass does not implement must keep its flag off in the scene; if the flag is on
// anyway the call logs an error naming the object and switches that flag off.
#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/physics/LayerMask.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanics/PausableDrag.h"

namespace game {

// The pointer's position in the world at the depth of `at` as the main camera sees it. Without
// a main camera: `at`'s own position (logged), so nothing moves.
engine::Vector3 PointerWorldPosition(const engine::Transform& at);

// Reports a hook called with its flag on that the subclass does not implement, and switches the
// flag off so the error comes once.
void ReportMissingHook(const engine::Behaviour& self, const char* hook, bool& flag);

class DragAndInteract : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kPickUpSound = 19;
  static constexpr float kHeldScale = 1.1f;
  static constexpr float kScaleSeconds = 0.15f;
  static constexpr float kReturnSeconds = 0.3f;

  engine::Vector3 offset;        // object position minus the pointer's world position at the press
  bool isDragging = false;       // while set, drag frames move the object to the pointer + offset
  bool isGoStart = true;         // tween back to startPosition at the release
  bool isInteractOnMouseDown = false;
  bool isInteractOnMouseUp = false;
  bool isInteractOnMouseMove = false;
  engine::Vector3 startPosition;  // world position when the object started
  engine::LayerMask layerInteract;  // for the subclasses' hit tests; the base never reads it
  engine::Vector3 originalScale = engine::Vector3::one();  // local scale when the object started
  bool isEffectScale = true;     // the pop at the press and the shrink at the release

  // The pointer in the world at this object's depth.
  engine::Vector3 GetMouseWorldPos() const;

  void Start() override;
  void OnMouseDown() final;
  void OnMouseDrag() final;
  void OnMouseUp() final;

 protected:
  DragAndInteract() = default;

  virtual void InteractOnMouseDown();
  virtual void InteractOnMouseUp();
  virtual void InteractOnMouseMove();

  // The base's return: to startPosition in 0.3 s, InOutQuad, scaled time. Subclasses that send
  // a refused object home use it too, so the next press can stop it.
  void TweenBackToStart();
 private:
  void TweenScale(const engine::Vector3& to);

  PausableDrag drag_;  // a press the base took, until its release
  engine::TweenHandle returnTween_;
};

}  // namespace game

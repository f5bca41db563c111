#pragma once
// HandGuide: what the three moving tutorial hands share (HandGuideOptimized slides, HandGuideArc
// sweeps, HandGuideInfinity traces a figure of eight). A guide sits on the hand's own object,
// which carries the hand's SpriteRenderer; it needs no collider and takes no input away from
// the level.
//
// Lifetime: when the guide starts it takes the sprite renderer, hides it, and calls its start
// operation by name (StartOperationName()) after StartDelay() seconds of game time. The start
// operation shows the hand opaque white on the first point of its path and plays a sequence
// that loops for ever. From then on the first touch, or a press of the primary button, stops
// the guide for good (when StopsOnTouch()): the sequence is killed and the object deactivated;
// it comes back only with a new load of its scene. A touch before the start operation does
// nothing. Everything runs on game time, so a time scale of 0 holds the hand where it is.
#include <string_view>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Sequence.h"

namespace game {

class HandGuide : public engine::Behaviour {
 public:
  engine::Ref<engine::SpriteRenderer> spriteRenderer;  // taken when the guide starts
  engine::Sequence guideSequence;                       // the running loop, once started

  // Kills the loop and deactivates the guide's object.
  void StopGuide();

  void Start() override;
  void Update() override;

 protected:
  virtual float StartDelay() const = 0;
  virtual bool StopsOnTouch() const = 0;
  // The registered name of the start operation, called by name after the start delay.
  virtual std::string_view StartOperationName() const = 0;

  // What a start operation does first: the hand shown opaque white on the path's first point
  // and a new, empty guideSequence for the motion. False (nothing shown) for an empty path.
  bool BeginLoop(const std::vector<engine::Vector3>& path);
  // Closes the loop as it stands: the sequence plays for ever, restarting from its beginning.
  void LoopForEver();
  // A path of fewer than two points cannot move the hand: says so once, naming `field` and
  // `count`, so the hand holds still on its only point.
  void WarnIfSinglePoint(std::string_view field, int count) const;
};

}  // namespace game

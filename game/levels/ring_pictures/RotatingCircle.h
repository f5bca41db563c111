#pragma once
// RotatingCircle: one ring of a picture of the ring pictures level (a sprite and the 2D colliders
// of its band). The first touch (the mouse on the desktop) that begins on the ring, where the
// ring is the front-most sprite under it, takes the ring: it grows to 1.05 (0.15 s, OutBack,
// unscaled time), and every frame the touch is held the ring turns about its own axis by five
// times the angle the finger swept around the ring's centre since the frame before
// (CirclingGesture). At the release it shrinks back and snaps (SnapRotation): it turns to the
// nearest multiple of `rotationStep` (0.4 s, OutCubic) and, when that is upright, locks: its
// colliders go off for good, sound 0 and the correct burst.
//
// The finger's point is the touch's screen position 10 units in front of the main camera. The
// level's pause follows PausableDrag: a touch that begins during the pause takes nothing, the
// ring holds while the pause lasts, and a release during it ends the turn without a snap. A
// cancelled touch (the system took it) ends the turn like a release.
#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "game/mechanics/PausableDrag.h"

namespace game {

class RotatingCircle : public engine::Behaviour {
 public:
  static constexpr float kSweepFactor = 5.0f;
  static constexpr float kFingerDepth = 10.0f;
  static constexpr float kHeldScale = 1.05f;
  static constexpr float kScaleSeconds = 0.15f;
  static constexpr float kSnapSeconds = 0.4f;
  static constexpr int kLockSound = 0;
  static constexpr int kCorrectEffectLayer = 99;
  static constexpr float kCorrectEffectScale = 2.5f;

  float rotationStep = 30.0f;  // the snap grid, degrees
  bool isDragging = false;
  engine::Vector3 lastMousePos;  // the finger's previous world point

  // The ring's angle about the screen axis, as read back.
  float Reading() const;
  // Whether the ring is the front-most sprite under the world point `finger`.
  bool IsTopMostOrder(const engine::Vector3& finger) const;
  void SnapRotation();

  void Update() override;

 private:
  void TakeTouch(const engine::Vector3& finger);
  void Turn(const engine::Vector3& finger);
  void LetGo();

  PausableDrag drag_;
};

}  // namespace game

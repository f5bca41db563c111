#pragma once
// Tween shortcuts on a Transform. The transform is the target: Tween::KillAll(transform) stops
// them, and destroying it kills them. World-space moves and rotations go through position() /
// eulerAngles(); the Local forms, scales, shakes and punches work on the local values.
// Durations are seconds; angles degrees.
#include <vector>

#include "engine/scene/Transform.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

enum class RotateMode {
  Fast,           // each angle the short way round (never more than 180 degrees)
  FastBeyond360,  // the angles as written: 0 to 720 turns twice; with SetRelative, a spin by that much
};

enum class PathMode {
  Full3D,    // the points as given
  Planar2D,  // x and y of the points; the object keeps its z
};

}  // namespace engine

namespace engine::Tween {

TweenHandle Move(Transform& transform, const Vector3& position, float duration);
TweenHandle MoveX(Transform& transform, float x, float duration);
TweenHandle MoveY(Transform& transform, float y, float duration);
TweenHandle LocalMove(Transform& transform, const Vector3& localPosition, float duration);
TweenHandle LocalMoveX(Transform& transform, float x, float duration);
TweenHandle LocalMoveY(Transform& transform, float y, float duration);

TweenHandle Scale(Transform& transform, float uniformScale, float duration);
TweenHandle Scale(Transform& transform, const Vector3& localScale, float duration);
TweenHandle ScaleX(Transform& transform, float x, float duration);
TweenHandle ScaleY(Transform& transform, float y, float duration);

TweenHandle Rotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                   RotateMode mode = RotateMode::Fast);
TweenHandle LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration,
                        RotateMode mode = RotateMode::Fast);

// Moves the world position along a Catmull-Rom curve from where the object is when the tween
// starts through `waypoints`, at an even speed along the curve. `resolution`: samples per
// segment for measuring the curve.
TweenHandle Path(Transform& transform, std::vector<Vector3> waypoints, float duration,
                 PathMode mode = PathMode::Full3D, int resolution = 10);

// Shakes around the local value the tween starts from and ends back on it. `strength` per axis
// (units, degrees or scale), `vibrato` shakes per second, `randomness` degrees (0..180) of
// turn away from the opposite direction at each shake, `fadeOut` shrinks the shakes to nothing.
// Default ease Linear.
TweenHandle ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
TweenHandle ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                          float randomness = 90.0f, bool fadeOut = true);
TweenHandle ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato = 10,
                       float randomness = 90.0f, bool fadeOut = true);

// Swings the local value by `punch` and back, `vibrato` swings per second, going back past the
// start by `elasticity` (0..1) of each swing; ends back on the start. Default ease Linear.
TweenHandle PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                          float elasticity = 1.0f);
TweenHandle PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato = 10,
                       float elasticity = 1.0f);

}  // namespace engine::Tween

/*
 * Builds tweens that animate a Transform's position, scale and Euler angles. A public function
 * chooses a getter and a setter for one property, directly or through a helper, and Drive wraps
 * them in a Tweener that goes to Run with the transform as its target. Short-way turns, paths,
 * shakes and punches also supply a shape factory, which takes the start value and returns a
 * function from progress to value. The closures hold a raw Transform pointer, so they must not be
 * called once that Transform is gone.
 */
#include "engine/tween/TransformTweens.h"

#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/tween/PathCurve.h"
#include "engine/tween/ShakeCurve.h"
#include "engine/tween/Tween.h"

namespace engine::Tween {

namespace {

// Callers spell out T because it cannot be deduced from a lambda passed as a std::function. A null
// shape gives the Tweener no custom route from start to end.
template <class T>
TweenHandle Drive(Transform& transform, std::function<T()> getter, std::function<void(const T&)> setter,
                  const T& endValue, float duration, typename Tweener<T>::ShapeFactory shape = nullptr) {
  return Run(std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration, std::move(shape)),
             &transform);
}

// One axis of the world or local position; the other axes are read live, so tweens of two axes
// do not fight.
TweenHandle MoveAxis(Transform& transform, int axis, bool local, float value, float duration) {
  Transform* t = &transform;
  return Drive<float>(
      transform, [t, axis, local] { return (local ? t->localPosition() : t->position())[axis]; },
      [t, axis, local](const float& v) {
        // Rereading the whole vector at each write picks up other changes: if this tween puts x at
        // 4 just after another set y to 7, it writes (4, 7, z).
        Vector3 position = local ? t->localPosition() : t->position();
        position[axis] = v;
        local ? t->SetLocalPosition(position) : t->SetPosition(position);
      },
      value, duration);
}

TweenHandle ScaleAxis(Transform& transform, int axis, float value, float duration) {
  Transform* t = &transform;
  return Drive<float>(
      transform, [t, axis] { return t->localScale()[axis]; },
      [t, axis](const float& v) {
        // Read afresh on each write, so ScaleX and ScaleY running together keep each other's
        // latest value.
        Vector3 scale = t->localScale();
        scale[axis] = v;
        t->SetLocalScale(scale);
      },
      value, duration);
}

TweenHandle RotateIn(Transform& transform, bool local, const Vector3& eulerDegrees, float duration, RotateMode mode) {
  Transform* t = &transform;
  // Stays empty in modes other than Fast, so the Tweener then gets the requested angles without a
  // custom shape.
  typename Tweener<Vector3>::ShapeFactory shortWay;
  if (mode == RotateMode::Fast) {
    shortWay = [](const Vector3& start, const Vector3& end) {
      // Each axis gets its own signed turn, measured once from the start angles. With a start of
      // 350 and a turn of 20, halfway is 360 and the end is 370, not 10, so the value never runs
      // backwards through the circle.
      const Vector3 turn(Mathf::DeltaAngle(start.x, end.x), Mathf::DeltaAngle(start.y, end.y),
                         Mathf::DeltaAngle(start.z, end.z));
      return [start, turn](float progress) { return start + turn * progress; };
    };
  }
  return Drive<Vector3>(
      transform, [t, local] { return local ? t->localEulerAngles() : t->eulerAngles(); },
      [t, local](const Vector3& v) { local ? t->SetLocalEulerAngles(v) : t->SetEulerAngles(v); }, eulerDegrees,
      duration, std::move(shortWay));
}

// A tween of a local value around its start along an offset curve made when it starts.
TweenHandle Wobble(Transform& transform, std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                   float duration, std::function<ShakeCurve()> makeCurve) {
  // The zero end value is a filler: the shape ignores its second parameter and adds offsets to the
  // start value. The ease is Linear because the curve already carries its own timing, and another
  // ease would stretch some of its equal steps and squeeze others.
  return Drive<Vector3>(transform, std::move(getter), std::move(setter), Vector3::zero(), duration,
                        [makeCurve = std::move(makeCurve)](const Vector3& start, const Vector3&) {
                          // Shared ownership lets copies of the returned function use one curve
                          // instead of copying its offsets.
                          auto curve = std::make_shared<ShakeCurve>(makeCurve());
                          return [start, curve](float progress) { return start + curve->OffsetAt(progress); };
                        })
      .SetEase(Ease::Linear);
}

// These helpers supply matching getters and setters for one local property. Each closure copies
// the pointer, so it does not depend on the helper's own parameter.
std::function<Vector3()> LocalPositionOf(Transform* t) { return [t] { return t->localPosition(); }; }
std::function<void(const Vector3&)> SetLocalPositionOf(Transform* t) {
  return [t](const Vector3& v) { t->SetLocalPosition(v); };
}
std::function<Vector3()> LocalScaleOf(Transform* t) { return [t] { return t->localScale(); }; }
std::function<void(const Vector3&)> SetLocalScaleOf(Transform* t) {
  return [t](const Vector3& v) { t->SetLocalScale(v); };
}
std::function<Vector3()> LocalEulerAnglesOf(Transform* t) { return [t] { return t->localEulerAngles(); }; }
std::function<void(const Vector3&)> SetLocalEulerAnglesOf(Transform* t) {
  return [t](const Vector3& v) { t->SetLocalEulerAngles(v); };
}

// The duration must match the one given to Wobble, since the step count is worked out from it:
// vibrato 10 over 0.5 seconds gives 5 steps of 0.1 seconds each.
std::function<ShakeCurve()> ShakeOf(float duration, const Vector3& strength, int vibrato, float randomness,
                                    bool fadeOut) {
  // Copies the strength vector, not the reference to it, because the closure runs after this call
  // has returned. Random() is drawn on when the curve is made, so building the tween uses up no
  // random numbers.
  return [=] {
    return ShakeCurve::Shake(ShakeCurve::StepsFor(vibrato, duration), strength, randomness, fadeOut, Random());
  };
}

std::function<ShakeCurve()> PunchOf(float duration, const Vector3& punch, int vibrato, float elasticity) {
  // Uses no random source, so equal arguments give equal swings.
  return [=] { return ShakeCurve::Punch(ShakeCurve::StepsFor(vibrato, duration), punch, elasticity); };
}

}  // namespace

// Writes all three axes from its own start and end, so it overwrites what a MoveX or MoveY on the
// same transform sets.
TweenHandle Move(Transform& transform, const Vector3& position, float duration) {
  Transform* t = &transform;
  return Drive<Vector3>(transform, [t] { return t->position(); }, [t](const Vector3& v) { t->SetPosition(v); },
                        position, duration);
}

// Index 0 is x and 1 is y; the false selects world position, where the LocalMove variants pass
// true.
TweenHandle MoveX(Transform& transform, float x, float duration) {
  return MoveAxis(transform, 0, false, x, duration);
}

TweenHandle MoveY(Transform& transform, float y, float duration) {
  return MoveAxis(transform, 1, false, y, duration);
}

TweenHandle LocalMove(Transform& transform, const Vector3& localPosition, float duration) {
  Transform* t = &transform;
  return Drive<Vector3>(transform, LocalPositionOf(t), SetLocalPositionOf(t), localPosition, duration);
}

TweenHandle LocalMoveX(Transform& transform, float x, float duration) {
  return MoveAxis(transform, 0, true, x, duration);
}

TweenHandle LocalMoveY(Transform& transform, float y, float duration) {
  return MoveAxis(transform, 1, true, y, duration);
}

// Sets z as well as x and y, which matters for a transform whose axes are scaled differently.
TweenHandle Scale(Transform& transform, float uniformScale, float duration) {
  return Scale(transform, Vector3(uniformScale, uniformScale, uniformScale), duration);
}

TweenHandle Scale(Transform& transform, const Vector3& localScale, float duration) {
  Transform* t = &transform;
  return Drive<Vector3>(transform, LocalScaleOf(t), SetLocalScaleOf(t), localScale, duration);
}

TweenHandle ScaleX(Transform& transform, float x, float duration) { return ScaleAxis(transform, 0, x, duration); }
TweenHandle ScaleY(Transform& transform, float y, float duration) { return ScaleAxis(transform, 1, y, duration); }

TweenHandle Rotate(Transform& transform, const Vector3& eulerDegrees, float duration, RotateMode mode) {
  return RotateIn(transform, false, eulerDegrees, duration, mode);
}

TweenHandle LocalRotate(Transform& transform, const Vector3& eulerDegrees, float duration, RotateMode mode) {
  return RotateIn(transform, true, eulerDegrees, duration, mode);
}

// The curve begins at the position held when the tween starts, so waypoints need not include it;
// with no waypoints the start is the curve's sole point.
TweenHandle Path(Transform& transform, std::vector<Vector3> waypoints, float duration, PathMode mode, int resolution) {
  Transform* t = &transform;
  const bool planar = mode == PathMode::Planar2D;
  // In planar mode the setter keeps the live z, so something else may change depth while the path
  // runs.
  return Drive<Vector3>(
      transform, [t] { return t->position(); },
      [t, planar](const Vector3& v) { t->SetPosition(planar ? Vector3(v.x, v.y, t->position().z) : v); },
      waypoints.empty() ? Vector3::zero() : waypoints.back(), duration,
      [waypoints = std::move(waypoints), planar, resolution](const Vector3& start, const Vector3&) {
        std::vector<Vector3> points{start};
        // Flattening to the start's z keeps depth out of the arc length. From (0, 0, 5) to (3, 4,
        // 0) the planar distance is 5, not about 7.07, so hidden depth does not distort the speed.
        for (const Vector3& point : waypoints) points.push_back(planar ? Vector3(point.x, point.y, start.z) : point);
        auto curve = std::make_shared<PathCurve>(std::move(points), resolution);
        return [curve](float progress) { return curve->PointAt(progress); };
      });
}

TweenHandle ShakePosition(Transform& transform, float duration, const Vector3& strength, int vibrato, float randomness,
                          bool fadeOut) {
  Transform* t = &transform;
  return Wobble(transform, LocalPositionOf(t), SetLocalPositionOf(t), duration,
                ShakeOf(duration, strength, vibrato, randomness, fadeOut));
}

// Offsets are added to the local Euler angles, so strength is in degrees per axis.
TweenHandle ShakeRotation(Transform& transform, float duration, const Vector3& strength, int vibrato, float randomness,
                          bool fadeOut) {
  Transform* t = &transform;
  return Wobble(transform, LocalEulerAnglesOf(t), SetLocalEulerAnglesOf(t), duration,
                ShakeOf(duration, strength, vibrato, randomness, fadeOut));
}

// Offsets are added to the scale, not multiplied: an offset of 0.5 takes a scale of 2 to 2.5.
TweenHandle ShakeScale(Transform& transform, float duration, const Vector3& strength, int vibrato, float randomness,
                       bool fadeOut) {
  Transform* t = &transform;
  return Wobble(transform, LocalScaleOf(t), SetLocalScaleOf(t), duration,
                ShakeOf(duration, strength, vibrato, randomness, fadeOut));
}

TweenHandle PunchPosition(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
  Transform* t = &transform;
  return Wobble(transform, LocalPositionOf(t), SetLocalPositionOf(t), duration,
                PunchOf(duration, punch, vibrato, elasticity));
}

// Punch is likewise an added amount, so an offset of 0.2 on a scale of 1 shows as 1.2 before the
// curve returns it to 1.
TweenHandle PunchScale(Transform& transform, const Vector3& punch, float duration, int vibrato, float elasticity) {
  Transform* t = &transform;
  return Wobble(transform, LocalScaleOf(t), SetLocalScaleOf(t), duration,
                PunchOf(duration, punch, vibrato, elasticity));
}

}  // namespace engine::Tween

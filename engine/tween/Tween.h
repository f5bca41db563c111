#pragma once
// Tween: making tweens, in the style the game's scripts were written in:
//
//   Tween::Move(transform(), target, 0.3f).SetEase(Ease::OutBack).OnComplete(...);
//   Tween::To<float>([&] { return volume; }, [&](const float& v) { volume = v; }, 0.0f, 1.0f)
//       .SetTarget(this);
//   Tween::DelayedCall(0.5f, [] { ... });
//   Tween::KillAll(transform());          // every tween whose target is this transform
//
// Shortcuts per target kind live in TransformTweens.h, RenderTweens.h and UiTweens.h; this
// header holds the generic core. Every tween starts playing at once (see TweenManager.h
// for when it first moves); TweenHandle.h has the settings and their defaults; Sequence.h
// builds timelines.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/Tweener.h"

namespace engine::Tween {

// Hands `node` to the running Runtime's tweens with `target` as its target (may be null).
// A null handle (after an error) when no Runtime runs.
TweenHandle Run(std::unique_ptr<TweenNode> node, Object* target);

// A tween of any value kind (float, Vector2, Vector3, Color, Quaternion) between a getter and a
// setter. Without SetTarget nothing ties it to an object: the getter and setter must stay valid
// for as long as it runs.
template <class T>
TweenHandle To(std::type_identity_t<std::function<T()>> getter,
               std::type_identity_t<std::function<void(const T&)>> setter, const T& endValue, float duration) {
  return Run(std::make_unique<Tweener<T>>(std::move(getter), std::move(setter), endValue, duration), nullptr);
}

// A tween of a plain field of `target` (a member of it, or of one of its parts), which it lives
// and dies with: Tween::Field(camera, camera.orthographicSize, 11.5f, 1.5f).
template <class T>
TweenHandle Field(Object& target, T& field, const T& endValue, float duration) {
  T* value = &field;
  return Run(std::make_unique<Tweener<T>>([value] { return *value; }, [value](const T& v) { *value = v; }, endValue,
                                          duration),
             &target);
}

// The alpha of a colour field of `target` (its red, green and blue are left as they are).
TweenHandle FadeField(Object& target, Color& color, float alpha, float duration);

// Calls `callback` after `delaySeconds` (scaled time unless SetUpdate(true)).
TweenHandle DelayedCall(float delaySeconds, std::function<void()> callback);

// Kills every running tween (not those inside sequences) whose target is `target`; with
// `complete` each first jumps to its end and fires its completion. Returns how many.
int KillAll(const Object& target, bool complete = false);

}  // namespace engine::Tween

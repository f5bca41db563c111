#pragma once
// Tweener<T>: a node that drives one value between its start (read through `getter` when the
// tween is first reached) and an end value, through a setter. The getter and setter may touch
// the tween's target only: they are called only while that target lives.
//
// A shape replaces the straight blend for curves (paths, shakes, rotations the short way): it is
// made when the tween starts, from the start and end values, and maps the eased progress (0 at
// the start, 1 at the end, beyond for overshooting eases) to the value.
#include <functional>
#include <utility>

#include "engine/tween/TweenNode.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <class T>
class Tweener final : public TweenNode {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  using Shape = std::function<T(float progress)>;
  using ShapeFactory = std::function<Shape(const T& start, const T& end)>;

  Tweener(Getter getter, Setter setter, const T& endValue, float duration, ShapeFactory shapeFactory = nullptr)
      : TweenNode(duration, Ease::OutQuad),
        getter_(std::move(getter)),
        setter_(std::move(setter)),
        endValue_(endValue),
        shapeFactory_(std::move(shapeFactory)) {}

 private:
  void Startup() override {
    if (!OwnTargetAlive()) return;
    start_ = getter_();
    end_ = settings.relative ? TweenValue<T>::Add(start_, endValue_) : endValue_;
    if (shapeFactory_) shape_ = shapeFactory_(start_, end_);
  }

  void MoveContent(double from, double to, bool /*fire*/) override {
    if (!OwnTargetAlive()) return;
    const double duration = settings.duration;
    float progress;
    if (to < 0.0) progress = 0.0f;
    else if (duration > 0.0) progress = static_cast<float>(to / duration);
    else progress = to > from ? 1.0f : 0.0f;
    setter_(shape_ ? shape_(progress) : TweenValue<T>::Lerp(start_, end_, progress));
  }

  Getter getter_;
  Setter setter_;
  T endValue_;
  ShapeFactory shapeFactory_;
  Shape shape_;
  T start_{};
  T end_{};
};

}  // namespace engine

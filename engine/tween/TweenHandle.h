#pragma once
// TweenHandle: how game code holds and steers a tween (and Sequence, a handle with a timeline).
// A handle is a small value: copy it, keep it in a field, compare it. It never dangles: once its
// tween has completed or was killed every call does nothing and IsActive() is false.
//
//   TweenHandle pop = Tween::Scale(transform(), 1.2f, 0.15f).SetEase(Ease::OutBack)
//                         .SetLoops(2, LoopType::Yoyo).OnComplete([self = Ref<Lv_Item>(this)] {...});
//   pop.Kill();                       // no completion callback
//   co_await pop.WaitForCompletion(); // in a routine: ends when it completes or is killed
//
// Defaults: ease OutQuad (sequences Linear), no delay, one loop, scaled time, absolute end
// values. Delay, loops and relative are read when the tween starts: set them in the chain that
// creates it. A tween inside a sequence follows the sequence's clock: kill, pause or play the
// sequence, not the tween.
#include <functional>

#include "engine/time/Routine.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class Object;

template <class Self>
class TweenControls {
 public:
  Self& SetEase(Ease ease);
  Self& SetDelay(float seconds);
  // `loops` > 0, or TweenNode::kInfiniteLoops (-1) for ever.
  Self& SetLoops(int loops, LoopType loopType = LoopType::Restart);
  // True: follow unscaled time, so it plays while the time scale is 0.
  Self& SetUpdate(bool unscaledTime);
  // The end value is an offset from the start value (tweeners; paths and shakes ignore it).
  Self& SetRelative(bool relative = true);
  // Ties the tween to `target`: Tween::KillAll(target) finds it and it dies with the target.
  // The shortcuts set their own target.
  Self& SetTarget(Object* target);
  // Replaces the callback. Completion comes once, after the last loop; never after Kill().
  Self& OnComplete(std::function<void()> callback);
  Self& OnUpdate(std::function<void()> callback);

  // Stops the tween for good. With `complete`, it first jumps to its end and fires its
  // completion (not for infinite loops, nor from the tween's own callbacks: those just stop).
  void Kill(bool complete = false);
  void Pause();
  void Play();
  // Alive: not yet completed or killed (paused and delayed tweens are active).
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;
  // Seconds of one loop (0 when inactive).
  float Duration() const;
  // For `co_await` in a routine: resumes once the tween has completed or was killed.
  routine_detail::WaitAwaiter WaitForCompletion() const;

  TweenId id() const { return id_; }
  // True when the handle was given a tween, even one that has ended since (test IsActive()).
  explicit operator bool() const { return id_.generation != 0; }
  friend bool operator==(const TweenControls& a, const TweenControls& b) { return a.id_ == b.id_; }

 protected:
  TweenControls() = default;
  explicit TweenControls(TweenId id) : id_(id) {}
  // The live node, or null.
  TweenNode* Node() const;
  // The live node when it may still be set up; logs why not otherwise.
  TweenNode* SetupNode(const char* what) const;
  // The live node when it is top-level (can be controlled); logs otherwise.
  TweenNode* ControlNode(const char* what) const;
  Self& self() { return static_cast<Self&>(*this); }

  TweenId id_;
};

class TweenHandle : public TweenControls<TweenHandle> {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenId id) : TweenControls(id) {}
};

}  // namespace engine

#pragma once
// TrackEntry: one animation playing on one track of a skeleton, as SetAnimation returns it.
// Keep the shared pointer as long as you like: an entry replaced on its track just stops
// changing. An entry for an unknown animation name is on no track and never completes.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/PropertyWriter.h"

namespace engine {

class AnimationClip;

class TrackEntry {
 public:
  TrackEntry(std::string animationName, std::shared_ptr<const AnimationClip> animation, bool loop);

  const std::string& animationName() const { return animationName_; }
  bool loop() const { return loop_; }
  // Seconds played (the skeleton's time scale applied).
  float trackTime() const { return static_cast<float>(time_); }
  // Seconds of one pass of the animation.
  float duration() const;
  // A one-shot that has reached its end (it then holds its last frame).
  bool IsComplete() const;

  // Called at the end of every pass: once for a one-shot, at each loop's end for a looping one.
  // Replaces the callback set before.
  TrackEntry& OnComplete(std::function<void()> callback);

 private:
  friend class Skeleton;
  // Moves on by `seconds`; returns how many passes ended.
  int Advance(double seconds);
  float ClipTime() const;

  std::string animationName_;
  std::shared_ptr<const AnimationClip> animation_;
  bool loop_;
  double time_ = 0.0;
  double eventTime_ = -1.0;  // events were fired up to here (before 0 at the start)
  bool ended_ = false;       // for animations of no length: their one pass is over
  std::function<void()> onComplete_;
  std::vector<CurveBinding> bindings_;
};

}  // namespace engine

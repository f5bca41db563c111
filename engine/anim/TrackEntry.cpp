/*
 * Keeps the time of one playing animation: Advance moves it and counts the passes that ended, and
 * ClipTime maps it to a moment within the clip. The time is not wrapped for loops, so both work
 * from the total seconds played. An animation of no length has no end to compare with, so a flag
 * marks its single pass as over, looping or not.
 */
#include "engine/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"

namespace engine {

namespace {
// A very long frame on a very short loop reports at most this many loop ends.
constexpr int kMaxPassesPerAdvance = 16;
}  // namespace

TrackEntry::TrackEntry(std::string animationName, std::shared_ptr<const AnimationClip> animation, bool loop)
    : animationName_(std::move(animationName)), animation_(std::move(animation)), loop_(loop) {}

float TrackEntry::duration() const { return animation_ ? animation_->length : 0.0f; }

bool TrackEntry::IsComplete() const {
  if (!animation_ || loop_) return false;
  return duration() > 0.0f ? time_ >= duration() : ended_;
}

TrackEntry& TrackEntry::OnComplete(std::function<void()> callback) {
  onComplete_ = std::move(callback);
  return *this;
}

int TrackEntry::Advance(double seconds) {
  if (!animation_) return 0;
  const double previous = time_;
  time_ = std::max(0.0, time_ + seconds);
  const double length = duration();
  if (length <= 0.0) {
    if (ended_) return 0;
    ended_ = true;
    return 1;
  }
  if (loop_) {
    // Counts the loop ends crossed: with length 0.5, going from 0.4 to 1.2 gives 2 - 0 = 2. A step
    // backwards gives a negative count, clamped to 0.
    const double passes = std::floor(time_ / length) - std::floor(previous / length);
    return static_cast<int>(std::clamp(passes, 0.0, double(kMaxPassesPerAdvance)));
  }
  return previous < length && time_ >= length ? 1 : 0;
}

float TrackEntry::ClipTime() const {
  const double length = duration();
  if (length <= 0.0) return 0.0f;
  // At exactly its length a loop reads 0 again, while a one-shot stays at the end.
  return static_cast<float>(loop_ ? std::fmod(time_, length) : std::min(time_, length));
}

}  // namespace engine

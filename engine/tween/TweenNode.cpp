/*
 * Runs a node's clock and turns positions into movement of its content. A position is seconds over
 * all loops without the delay; content is eased seconds within one loop, or kBeforeStart. Advance
 * uses up the delay and calls Goto, which runs Startup once, crosses loop boundaries in WalkLoops
 * and hands each change to MoveContent, then fires onUpdate and, at the end, onComplete.
 */
#include "engine/tween/TweenNode.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A very short loop must not stall a frame: beyond this many whole loops in one update the
// clock jumps to the last one without playing the loops between.
constexpr int kMaxLoopsPerUpdate = 64;

// Clears a flag when the scope ends, however it ends.
class BusyScope {
 public:
  explicit BusyScope(bool& flag) : flag_(flag), previous_(flag) { flag_ = true; }
  // Restores the earlier value instead of false, so a nested Goto on the same node leaves the
  // outer one marked busy.
  ~BusyScope() { flag_ = previous_; }
  BusyScope(const BusyScope&) = delete;
  BusyScope& operator=(const BusyScope&) = delete;

 private:
  bool& flag_;
  bool previous_;
};
}  // namespace

TweenNode::TweenNode(float duration, Ease ease) {
  settings.duration = std::max(duration, 0.0f);
  settings.ease = ease;
}

double TweenNode::FullDuration() const {
  // Tested before the loop count, so a zero-length tween completes on its first Goto even when set
  // to loop for ever.
  if (settings.duration <= 0.0f) return 0.0;
  if (settings.loops == kInfiniteLoops) return std::numeric_limits<double>::infinity();
  return double(settings.duration) * std::max(settings.loops, 1);
}

bool TweenNode::OwnTargetAlive() const {
  // Generation 0 means no target was set, which counts as alive.
  return settings.target.handle().generation == 0 || settings.target.Get() != nullptr;
}

bool TweenNode::TargetsAlive() const { return OwnTargetAlive(); }

bool TweenNode::Advance(float seconds) {
  if (!delayDone_) {
    delayElapsed_ += seconds;
    if (delayElapsed_ < settings.delay) return false;
    // Time beyond the delay carries over: with a delay of 0.5, 0.48 elapsed and a step of 0.05,
    // the tween starts 0.03 in.
    seconds = delayElapsed_ - settings.delay;
    delayDone_ = true;
  }
  Goto(position_ + seconds, true, true);
  return complete_;
}

int TweenNode::LoopAt(double position, bool forward) const {
  const double duration = settings.duration;
  if (duration <= 0.0) return 0;
  // A position on a loop boundary ends the earlier loop when arrived at going forward.
  const double loop = forward ? std::ceil(position / duration) - 1.0 : std::floor(position / duration);
  // With duration 1 and three loops, position 2 is loop 1 going forward but loop 2 going back.
  // Position 0 going forward gives -1, raised to 0.
  int index = static_cast<int>(std::max(loop, 0.0));
  if (settings.loops != kInfiniteLoops) index = std::min(index, std::max(settings.loops, 1) - 1);
  return index;
}

double TweenNode::ContentAt(double position, int loop, bool forward) const {
  if (position <= 0.0 && !forward) return kBeforeStart;
  const double duration = settings.duration;
  if (duration <= 0.0) return 0.0;
  double local = std::clamp(position - loop * duration, 0.0, duration);
  // With duration 2, position 2.5 is loop 1 at local 0.5, mirrored to 1.5.
  if (settings.loopType == LoopType::Yoyo && loop % 2 == 1) local = duration - local;
  return EaseValue(settings.ease, static_cast<float>(local / duration)) * duration;
}

double TweenNode::LoopEndContent(int loop) const {
  return ContentAt((loop + 1) * double(settings.duration), loop, true);
}

void TweenNode::MoveContentTo(double content, bool fire) {
  if (content == content_) return;
  const double from = content_;
  content_ = content;
  MoveContent(from, content, fire);
}

void TweenNode::WalkLoops(int targetLoop, bool forward, bool fire) {
  const bool restart = settings.loopType == LoopType::Restart;
  if (std::abs(targetLoop - loop_) > kMaxLoopsPerUpdate) {
    // Stops one loop short so that the walk below still makes the last crossing: going from loop 0
    // to 100, loop_ becomes 99.
    loop_ = forward ? targetLoop - 1 : targetLoop + 1;
    MoveContentTo(forward ? LoopEndContent(loop_) : ContentAt(loop_ * double(settings.duration), loop_, true), false);
  }
  while (loop_ != targetLoop && !killed_) {
    if (forward) {
      MoveContentTo(LoopEndContent(loop_), fire);
      ++loop_;
      // Restart rewinds silently; a yoyo turns at the end it reached.
      if (restart) MoveContentTo(kBeforeStart, false);
    } else {
      MoveContentTo(ContentAt(loop_ * double(settings.duration), loop_, true), fire);
      --loop_;
      if (restart) MoveContentTo(LoopEndContent(loop_), false);
    }
  }
}

void TweenNode::Goto(double position, bool forward, bool fire) {
  if (killed_) return;
  BusyScope busy(busy_);
  position = std::clamp(position, 0.0, FullDuration());
  if (!started_) {
    started_ = true;
    Startup();
  } else if (position != position_) {
    // The caller's direction only counts on the first call or when the position is unchanged.
    forward = position > position_;
  } else if (ContentAt(position, loop_, forward) == content_) {
    return;  // nothing moves, so nothing is applied or reported
  }
  WalkLoops(LoopAt(position, forward), forward, fire);
  // Callbacks can kill this node, hence the repeated tests. Its members stay readable because the
  // manager deletes killed nodes only after the step.
  if (killed_) return;
  MoveContentTo(ContentAt(position, loop_, forward), fire);
  position_ = position;
  if (killed_) return;
  if (fire && settings.onUpdate) settings.onUpdate();
  if (killed_) return;
  if (!forward) {
    // Going back re-arms completion, so reaching the end again can fire onComplete again.
    complete_ = false;
  } else if (position >= FullDuration() && !complete_) {
    complete_ = true;
    if (fire && settings.onComplete) settings.onComplete();
  }
}

}  // namespace engine

#pragma once
// TweenNode: the clock of one tween or sequence. A node plays `duration` seconds of content per
// loop, `loops` times (kInfiniteLoops: for ever), restarting or going back and forth, after a
// delay, through an ease that warps the time within each loop. Tweeners (a value between two
// ends) and sequences (a timeline of nodes and callbacks) supply the content.
//
// Positions are seconds from the start of the first loop (delay excluded). A node reads its start
// value the first time it is reached (at the end of its delay, or when its sequence gets to it).
// Nodes live in the TweenManager; game code holds TweenHandle / Sequence, never a node.
#include <cstdint>
#include <functional>
#include <limits>

#include "engine/core/Ref.h"
#include "engine/core/Ease.h"
#include "engine/core/SlotPool.h"

namespace engine {

enum class LoopType {
  Restart,  // each loop starts again from the beginning
  Yoyo,     // every second loop plays backwards, so an even count ends where it began
};

// A tween's place in its manager's slot pool; a zero id names no tween.
using TweenId = SlotId;

class TweenNode {
 public:
  static constexpr int kInfiniteLoops = -1;
  // Content position of a loop that has not begun (or was rewound): before every callback at 0.
  static constexpr double kBeforeStart = -1.0;

  struct Settings {
    float duration = 0.0f;       // seconds of one loop; 0 jumps to the end on the first update
    float delay = 0.0f;          // seconds before the first loop (top-level nodes only)
    int loops = 1;               // kInfiniteLoops for ever
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;   // sequences default to Linear
    bool unscaledTime = false;   // follow Time().unscaledDeltaTime instead of deltaTime
    bool relative = false;       // tweeners: the end value is an offset from the start value
    Ref<Object> target;          // kill-by-target key; the node dies with it
    std::function<void()> onComplete;  // once the last loop ends (not when killed)
    std::function<void()> onUpdate;    // after every update that moved the node
  };

  explicit TweenNode(float duration, Ease ease);
  virtual ~TweenNode() = default;
  TweenNode(const TweenNode&) = delete;
  TweenNode& operator=(const TweenNode&) = delete;

  Settings settings;

  // Seconds of all loops; infinity for infinite loops.
  double FullDuration() const;
  bool IsInfinite() const { return settings.loops == kInfiniteLoops && settings.duration > 0.0f; }

  // Top-level clock: spends the delay, then moves on by `seconds`. True once the end is reached.
  bool Advance(float seconds);
  // Moves to `position` (clamped to [0, FullDuration()]) and applies everything passed on the
  // way, firing callbacks when `fire`. `forward` breaks the tie when the position is unchanged
  // (a parent rewinding a zero-length child).
  void Goto(double position, bool forward, bool fire);

  // False once the target (or, for a sequence, any target inside it) is destroyed.
  virtual bool TargetsAlive() const;
  virtual void ForEachChild(const std::function<void(TweenNode&)>& /*visit*/) {}

  TweenId id() const { return id_; }
  TweenNode* parent() const { return parent_; }
  bool started() const { return started_; }
  bool complete() const { return complete_; }
  bool killed() const { return killed_; }
  bool busy() const { return busy_; }
  bool playing() const { return playing_; }
  void SetPlaying(bool playing) { playing_ = playing; }

 protected:
  bool OwnTargetAlive() const;
  // Reads the start value (tweeners) when the node is first reached.
  virtual void Startup() {}
  // The content moved from `from` to `to` (seconds within one loop after easing, or
  // kBeforeStart). Moving backwards happens when a parent rewinds or plays back and forth.
  virtual void MoveContent(double from, double to, bool fire) = 0;

 private:
  friend class TweenManager;
  friend class SequenceNode;

  int LoopAt(double position, bool forward) const;
  double ContentAt(double position, int loop, bool forward) const;
  double LoopEndContent(int loop) const;
  void MoveContentTo(double content, bool fire);
  void WalkLoops(int targetLoop, bool forward, bool fire);

  TweenId id_;
  TweenNode* parent_ = nullptr;
  double position_ = 0.0;
  double content_ = kBeforeStart;
  int loop_ = 0;
  float delayElapsed_ = 0.0f;
  bool delayDone_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool busy_ = false;
  bool playing_ = true;
};

}  // namespace engine

#pragma once
// Sequence: a handle to a tween made of other tweens, intervals and callbacks on one timeline.
//
//   Sequence pop = Sequence::Create();
//   pop.Append(Tween::Move(transform(), spot, 0.3f).SetEase(Ease::OutBack))
//      .Join(Tween::Scale(transform(), 1.2f, 0.3f))     // starts with the move
//      .Append(Tween::Scale(transform(), 1.0f, 0.15f))  // after both
//      .AppendCallback([] { ... })
//      .SetLoops(TweenNode::kInfiniteLoops);
//
// A tween given to a sequence leaves the running list and plays on the sequence's clock; it reads
// its start value when the sequence reaches it. Build the sequence before its first update (the
// frame step after it was made): once it runs, additions are refused with a warning. A sequence
// dies with any target of the tweens in it. Default ease Linear (over the whole timeline).
#include <functional>

#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceNode;

class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  explicit Sequence(TweenId id) : TweenControls(id) {}

  // A new empty sequence; null handle (after an error) when no Runtime runs.
  static Sequence Create();

  // Adds at the end of the timeline.
  Sequence& Append(const TweenHandle& tween);
  // Adds at the start time of the tween or interval added last (0 when none).
  Sequence& Join(const TweenHandle& tween);
  // Adds at `atSeconds` from the start of the timeline.
  Sequence& Insert(float atSeconds, const TweenHandle& tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything later by `seconds`.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float atSeconds, std::function<void()> callback);

  // So a sequence can be kept in a TweenHandle or nested in another sequence.
  operator TweenHandle() const { return TweenHandle(id_); }

 private:
  SequenceNode* Building(const char* what) const;
  Sequence& Place(SequenceNode* sequence, const TweenHandle& tween, double atSeconds, const char* what);
};

}  // namespace engine

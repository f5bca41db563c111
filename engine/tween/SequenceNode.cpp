/*
 * Keeps nested tweens and callbacks sorted by start time and plays them as the play head moves.
 * The building methods place items and stretch settings.duration to cover them. MoveContent then
 * walks the items in the direction of travel, firing callbacks that were passed and sending nested
 * nodes to their own local time.
 */
#include "engine/tween/SequenceNode.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

double SequenceNode::Insert(double atSeconds, std::unique_ptr<TweenNode> child) {
  if (child->settings.loops == kInfiniteLoops) {
    LogWarning("A tween with infinite loops was put into a sequence: it plays one loop there "
               "(loop the sequence instead)");
    child->settings.loops = 1;
  }
  // The delay becomes part of the start time and is then cleared so that it does not count twice.
  // Inserted at 1 with a delay of 0.5 and a full duration of 2, the child starts at 1.5 and the
  // sequence lasts at least 3.5.
  const double start = std::max(atSeconds, 0.0) + std::max(child->settings.delay, 0.0f);
  child->settings.delay = 0.0f;
  child->delayDone_ = true;
  child->parent_ = this;
  // The full duration is read after the loop count and delay are settled. Taking the maximum keeps
  // a short child from cutting a longer timeline.
  settings.duration = static_cast<float>(std::max<double>(settings.duration, start + child->FullDuration()));
  lastInsertTime_ = start;
  AddItem(Item{start, std::move(child), nullptr});
  return start;
}

void SequenceNode::InsertCallback(double atSeconds, std::function<void()> callback) {
  const double at = std::max(atSeconds, 0.0);
  settings.duration = static_cast<float>(std::max<double>(settings.duration, at));
  AddItem(Item{at, nullptr, std::move(callback)});
}

void SequenceNode::AppendInterval(double seconds) {
  // Records the old end, so a Join after an interval starts together with the interval.
  lastInsertTime_ = settings.duration;
  settings.duration += static_cast<float>(std::max(seconds, 0.0));
}

void SequenceNode::PrependInterval(double seconds) {
  const double shift = std::max(seconds, 0.0);
  // Shifting the items by the same amount keeps them sorted. A negative interval counts as 0.
  for (Item& item : items_) item.start += shift;
  lastInsertTime_ += shift;
  settings.duration += static_cast<float>(shift);
}

void SequenceNode::AddItem(Item item) {
  const double start = item.start;
  // upper_bound puts a new item behind those with the same start, which keeps ties in insertion
  // order.
  auto after = std::upper_bound(items_.begin(), items_.end(), start,
                                [](double at, const Item& existing) { return at < existing.start; });
  items_.insert(after, std::move(item));
}

// Searches nested sequences at any depth by address; the sequence itself does not count as
// contained.
bool SequenceNode::Contains(const TweenNode& node) const {
  for (const Item& item : items_) {
    if (!item.node) continue;
    if (item.node.get() == &node) return true;
    const auto* nested = dynamic_cast<const SequenceNode*>(item.node.get());
    if (nested && nested->Contains(node)) return true;
  }
  return false;
}

// One lost target at any depth makes the whole sequence report false. Callbacks have no target to
// lose.
bool SequenceNode::TargetsAlive() const {
  if (!OwnTargetAlive()) return false;
  return std::all_of(items_.begin(), items_.end(),
                     [](const Item& item) { return !item.node || item.node->TargetsAlive(); });
}

void SequenceNode::ForEachChild(const std::function<void(TweenNode&)>& visit) {
  for (Item& item : items_) {
    if (item.node) visit(*item.node);
  }
}

void SequenceNode::MoveContent(double from, double to, bool fire) {
  const bool forward = to > from;
  const auto touch = [&](Item& item) {
    if (!item.node) {
      // The range leaves out from and includes to, so a callback on the border of two moves fires
      // once: going 0 to 1 and then 1 to 2 fires one at 1 in the first move. A callback at 0 needs
      // a forward move that begins below 0.
      const bool passed = forward ? (from < item.start && item.start <= to) : (to <= item.start && item.start < from);
      if (passed && fire && item.callback) item.callback();
      return;
    }
    const double end = item.start + item.node->FullDuration();
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    // Merely touching the span counts, so a node is still brought to its exact start or end.
    if (end < low || item.start > high) return;
    // The local time may lie outside the child's span: moving from 0.5 to 4 sends a child that
    // covers 1 to 3 to local time 3.
    item.node->Goto(to - item.start, forward, fire);
  };
  // Index loops: a callback may not add items (the sequence is locked once started), but it may
  // kill this sequence, which stops the pass.
  if (forward) {
    for (size_t i = 0; i < items_.size() && !killed(); ++i) touch(items_[i]);
  } else {
    for (size_t i = items_.size(); i-- > 0 && !killed();) touch(items_[i]);
  }
}

}  // namespace engine

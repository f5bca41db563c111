#pragma once
// SequenceNode: a timeline of nested nodes and callbacks, played as the content of one node.
// Nested nodes keep their own ease and loops; their delays become their place on the timeline.
// Moving forward applies, in order of start time, every nested node whose span the play head
// touches, and fires the callbacks it passes; moving backward does the same in reverse.
#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/TweenNode.h"

namespace engine {

class SequenceNode final : public TweenNode {
 public:
  SequenceNode() : TweenNode(0.0f, Ease::Linear) {}

  // Places `child` at `atSeconds` (plus its own delay) and returns that start time.
  double Insert(double atSeconds, std::unique_ptr<TweenNode> child);
  void InsertCallback(double atSeconds, std::function<void()> callback);
  void AppendInterval(double seconds);
  void PrependInterval(double seconds);

  double length() const { return settings.duration; }
  // Where Join places the next node: the start of the last node or interval added.
  double lastInsertTime() const { return lastInsertTime_; }
  bool Contains(const TweenNode& node) const;

  bool TargetsAlive() const override;
  void ForEachChild(const std::function<void(TweenNode&)>& visit) override;

 private:
  struct Item {
    double start = 0.0;
    std::unique_ptr<TweenNode> node;   // or
    std::function<void()> callback;
  };
  void AddItem(Item item);
  void MoveContent(double from, double to, bool fire) override;

  std::vector<Item> items_;  // by start time, ties in insertion order
  double lastInsertTime_ = 0.0;
};

}  // namespace engine

#pragma once
// TweenManager: the engine module that owns every running tween of a Runtime and advances them
// at step 6 of the frame, in creation order, so that of two tweens driving one value the one
// created later writes last. A tween created before step 6 moves by that frame's delta; one
// created during step 6 (in a tween callback) starts in the next frame.
//
// Killing a node frees its handle at once (IsActive turns false) and deletes it after the step.
// A node whose target is destroyed is killed at the start of the next step, without completion.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/SlotPool.h"
#include "engine/runtime/Module.h"
#include "engine/time/TimeState.h"
#include "engine/tween/TweenNode.h"

namespace engine {

class TweenManager final : public Module {
 public:
  explicit TweenManager(const TimeState& time) : time_(time) {}

  // The manager of the running Runtime; null when none runs.
  static TweenManager* Current();

  // Takes a new top-level node; it runs from this frame's tween step.
  TweenId Add(std::unique_ptr<TweenNode> node);
  // The live node of `id`, nested or not; null once it was killed or has completed.
  TweenNode* Find(TweenId id) const;
  // Takes a top-level node that has not started out of the running list, for a sequence.
  // Null (after a warning) when `node` is nested already, has started or is `into` or an
  // ancestor of it.
  std::unique_ptr<TweenNode> TakeForNesting(TweenNode& node, const TweenNode& into);

  // Kills a top-level node; with `complete` it is first sent to its end (firing its completion),
  // unless it loops for ever or is the node being updated.
  void Kill(TweenNode& node, bool complete);
  // Kills every top-level node whose target is `target`; returns how many.
  int KillAll(const Object& target, bool complete);

  size_t runningCount() const;

  void AdvanceTweens() override;

 private:
  void Release(TweenNode& node);

  const TimeState& time_;
  SlotPool<TweenNode*> ids_;  // live nodes, nested or not
  std::vector<std::unique_ptr<TweenNode>> running_;  // creation order
};

}  // namespace engine

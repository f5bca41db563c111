/*
 * Keeps the top-level tween nodes in one list in creation order and steps them once a frame, while
 * a slot pool maps ids to live nodes. Nodes enter through Add and leave either by moving into a
 * sequence, which leaves a null slot, or by being marked killed in Release. The list is compacted
 * only at the end of AdvanceTweens, so indices stay valid while callbacks add, kill or nest
 * tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/ModuleRegistry.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
[[maybe_unused]] const bool moduleRegistered = [] {
  RegisterModule(ModuleOrder::Tweens,
                 [](Runtime& runtime) { return std::make_unique<TweenManager>(runtime.time); });
  return true;
}();

bool IsAncestorOrSelf(const TweenNode& candidate, const TweenNode& node) {
  for (const TweenNode* at = &node; at; at = at->parent()) {
    if (at == &candidate) return true;
  }
  return false;
}
}  // namespace

TweenManager* TweenManager::Current() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime ? runtime->FindModule<TweenManager>() : nullptr;
}

TweenId TweenManager::Add(std::unique_ptr<TweenNode> node) {
  node->id_ = ids_.Insert(node.get());
  const TweenId id = node->id_;
  running_.push_back(std::move(node));
  return id;
}

TweenNode* TweenManager::Find(TweenId id) const {
  TweenNode* const* node = ids_.Find(id);
  return node ? *node : nullptr;
}

std::unique_ptr<TweenNode> TweenManager::TakeForNesting(TweenNode& node, const TweenNode& into) {
  if (node.parent_) {
    LogWarning("This tween is in a sequence already: a tween can be nested only once");
    return nullptr;
  }
  if (node.started_) {
    LogWarning("This tween is running already: nest tweens in a sequence before their first update");
    return nullptr;
  }
  // Walks up from `into`, so a sequence is refused by its own descendants as well as by itself;
  // either would make a cycle of ownership.
  if (IsAncestorOrSelf(node, into)) {
    LogWarning("A sequence cannot contain itself");
    return nullptr;
  }
  // Nesting usually takes the tween just made, so look from the newest.
  for (auto it = running_.rbegin(); it != running_.rend(); ++it) {
    if (it->get() == &node) return std::move(*it);
  }
  return nullptr;
}

void TweenManager::Kill(TweenNode& node, bool complete) {
  if (node.killed_) return;
  // A busy node is not sent to its end, so a kill from its own callback just stops it, and an
  // infinite one has no end to reach.
  if (complete && !node.busy_ && !node.IsInfinite()) node.Goto(node.FullDuration(), true, true);
  Release(node);
}

int TweenManager::KillAll(const Object& target, bool complete) {
  int killed = 0;
  // By index: a completion fired here may start new tweens, which are left alone.
  const size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenNode* node = running_[i].get();
    if (!node || node->killed_ || node->settings.target.Get() != &target) continue;
    Kill(*node, complete);
    ++killed;
  }
  return killed;
}

size_t TweenManager::runningCount() const {
  return static_cast<size_t>(std::count_if(running_.begin(), running_.end(),
                                           [](const auto& node) { return node && !node->killed_; }));
}

void TweenManager::AdvanceTweens() {
  // Taken up front so that tweens added by callbacks wait for the next step; indexing survives the
  // reallocation their push_back may cause.
  const size_t count = running_.size();
  for (size_t i = 0; i < count; ++i) {
    TweenNode* node = running_[i].get();
    if (!node || node->killed_) continue;
    // Comes before the pause test so that a paused tween also dies with its target.
    if (!node->TargetsAlive()) {
      Release(*node);
      continue;
    }
    if (!node->playing_) continue;
    const float delta = node->settings.unscaledTime ? time_.unscaledDeltaTime : time_.deltaTime;
    if (node->Advance(delta) && !node->killed_) Release(*node);
  }
  std::erase_if(running_, [](const auto& node) { return !node || node->killed_; });
}

void TweenManager::Release(TweenNode& node) {
  node.killed_ = true;
  // The id is freed while it still maps to this node, so releasing twice does no harm.
  if (TweenNode* const* live = ids_.Find(node.id_); live && *live == &node) ids_.Take(node.id_);
  node.ForEachChild([this](TweenNode& child) { Release(child); });
}

}  // namespace engine

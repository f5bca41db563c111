/*
 * Turns handle calls into changes on live tween nodes. Each call looks its node up again by id in
 * the current manager, so once the tween has ended, or with no manager, it gets null and does
 * nothing. Delay, loops and relative go through SetupNode, Kill, Pause and Play through
 * ControlNode, and the rest through Node, which also accepts running and nested tweens.
 */
#include "engine/tween/TweenHandle.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"

namespace engine {

template <class Self>
TweenNode* TweenControls<Self>::Node() const {
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->Find(id_) : nullptr;
}

template <class Self>
TweenNode* TweenControls<Self>::SetupNode(const char* what) const {
  TweenNode* node = Node();
  if (node && (node->started() || node->parent())) {
    LogWarning(std::string(what) + " is ignored: the tween has started or is in a sequence; set it "
               "where the tween is made");
    return nullptr;
  }
  return node;
}

template <class Self>
TweenNode* TweenControls<Self>::ControlNode(const char* what) const {
  TweenNode* node = Node();
  if (node && node->parent()) {
    LogWarning(std::string(what) + " is ignored: the tween is in a sequence; control the sequence");
    return nullptr;
  }
  return node;
}

template <class Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
  // The ease is read again for every position, so a change in mid-run applies from the next update
  // and can make the value jump.
  if (TweenNode* node = Node()) node->settings.ease = ease;
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
  // Negative and NaN delays both fail the test and become 0.
  if (TweenNode* node = SetupNode("SetDelay")) node->settings.delay = seconds > 0.0f ? seconds : 0.0f;
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType loopType) {
  if (TweenNode* node = SetupNode("SetLoops")) {
    // The clock compares with kInfiniteLoops exactly, so -3 has to be folded into it; 0 becomes a
    // single loop.
    node->settings.loops = loops < 0 ? TweenNode::kInfiniteLoops : (loops == 0 ? 1 : loops);
    node->settings.loopType = loopType;
  }
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetUpdate(bool unscaledTime) {
  if (TweenNode* node = Node()) node->settings.unscaledTime = unscaledTime;
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetRelative(bool relative) {
  if (TweenNode* node = SetupNode("SetRelative")) node->settings.relative = relative;
  return self();
}

template <class Self>
Self& TweenControls<Self>::SetTarget(Object* target) {
  if (TweenNode* node = Node()) node->settings.target = Ref<Object>(target);
  return self();
}

template <class Self>
Self& TweenControls<Self>::OnComplete(std::function<void()> callback) {
  if (TweenNode* node = Node()) node->settings.onComplete = std::move(callback);
  return self();
}

template <class Self>
Self& TweenControls<Self>::OnUpdate(std::function<void()> callback) {
  if (TweenNode* node = Node()) node->settings.onUpdate = std::move(callback);
  return self();
}

template <class Self>
void TweenControls<Self>::Kill(bool complete) {
  // A non-null node proves that a manager exists, so Current() needs no test here.
  if (TweenNode* node = ControlNode("Kill")) TweenManager::Current()->Kill(*node, complete);
}

template <class Self>
void TweenControls<Self>::Pause() {
  if (TweenNode* node = ControlNode("Pause")) node->SetPlaying(false);
}

template <class Self>
void TweenControls<Self>::Play() {
  if (TweenNode* node = ControlNode("Play")) node->SetPlaying(true);
}

template <class Self>
bool TweenControls<Self>::IsActive() const {
  return Node() != nullptr;
}

template <class Self>
bool TweenControls<Self>::IsPlaying() const {
  const TweenNode* node = Node();
  if (!node) return false;
  while (node->parent()) node = node->parent();
  // Only the outermost node's flags count. Inside its own completion callback a top-level tween is
  // still active, but complete() already makes this false.
  return node->playing() && !node->complete();
}

template <class Self>
float TweenControls<Self>::Duration() const {
  const TweenNode* node = Node();
  return node ? node->settings.duration : 0.0f;
}

template <class Self>
routine_detail::WaitAwaiter TweenControls<Self>::WaitForCompletion() const {
  const TweenId id = id_;
  // Holds the id by value, so the handle may be gone before the wait ends. Losing the manager ends
  // the wait too.
  return WaitUntil([id] {
    TweenManager* manager = TweenManager::Current();
    return !manager || !manager->Find(id);
  });
}

// The member templates are defined only in this .cpp, so a new Self type needs its own
// instantiation here or its calls fail to link.
template class TweenControls<TweenHandle>;
template class TweenControls<Sequence>;

}  // namespace engine

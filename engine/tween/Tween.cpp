/*
 * Builds tween nodes and hands them to the running TweenManager, which owns them from then on. Run
 * writes the target into the node before adding it; with no manager the node is destroyed and the
 * caller gets a null handle.
 */
#include "engine/tween/Tween.h"

#include "engine/core/Log.h"
#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine::Tween {

TweenHandle Run(std::unique_ptr<TweenNode> node, Object* target) {
  TweenManager* manager = TweenManager::Current();
  if (!manager) {
    LogError("A tween was made with no Runtime running; it is dropped");
    return TweenHandle();
  }
  node->settings.target = Ref<Object>(target);
  return TweenHandle(manager->Add(std::move(node)));
}

TweenHandle FadeField(Object& target, Color& color, float alpha, float duration) {
  // The lambdas outlive this call, so they hold a pointer to the caller's field, which must stay
  // valid while the tween runs.
  Color* value = &color;
  return Run(std::make_unique<Tweener<float>>([value] { return value->a; }, [value](const float& a) { value->a = a; },
                                              alpha, duration),
             &target);
}

TweenHandle DelayedCall(float delaySeconds, std::function<void()> callback) {
  // An empty timeline as long as the delay, completing into the callback.
  auto node = std::make_unique<SequenceNode>();
  node->AppendInterval(delaySeconds);
  node->settings.onComplete = std::move(callback);
  return Run(std::move(node), nullptr);
}

int KillAll(const Object& target, bool complete) {
  TweenManager* manager = TweenManager::Current();
  return manager ? manager->KillAll(target, complete) : 0;
}

}  // namespace engine::Tween

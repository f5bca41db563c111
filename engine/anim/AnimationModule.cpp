/*
 * Keeps a list of references to animated components and advances the live, enabled ones in the
 * order they were added. Add appends, Remove only empties a slot, and LateAdvance drops empty
 * slots once its walk is over.
 */
#include "engine/anim/AnimationModule.h"

#include <algorithm>

#include "engine/anim/AnimatedBehaviour.h"
#include "engine/runtime/ModuleRegistry.h"
#include "engine/runtime/Runtime.h"

namespace engine {

namespace {
[[maybe_unused]] const bool moduleRegistered = [] {
  RegisterModule(ModuleOrder::Animation,
                 [](Runtime& runtime) { return std::make_unique<AnimationModule>(runtime.time); });
  return true;
}();
}  // namespace

AnimationModule* AnimationModule::Current() {
  Runtime* runtime = Runtime::TryCurrent();
  return runtime ? runtime->FindModule<AnimationModule>() : nullptr;
}

void AnimationModule::Add(AnimatedBehaviour& animated) { animated_.emplace_back(&animated); }

void AnimationModule::Remove(const AnimatedBehaviour& animated) {
  // Left as an empty slot: the list may be walked right now.
  for (Ref<AnimatedBehaviour>& entry : animated_) {
    if (entry.Get() == &animated) entry.Reset();
  }
}

void AnimationModule::LateAdvance() {
  // The count is fixed and slots are read by index because an Advance may lead to Add, which can
  // reallocate the vector: with 3 entries at the start, a fourth waits.
  const size_t count = animated_.size();
  for (size_t i = 0; i < count; ++i) {
    AnimatedBehaviour* animated = animated_[i].Get();
    if (animated && animated->isActiveAndEnabled() && !animated->IsDestroyPending()) animated->Advance(time_);
  }
  std::erase_if(animated_, [](const Ref<AnimatedBehaviour>& entry) { return !entry; });
}

}  // namespace engine

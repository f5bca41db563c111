/*
 * Enabling adds the component to the current module's list and disabling removes it; without a
 * module both do nothing.
 */
#include "engine/anim/AnimatedBehaviour.h"

#include "engine/anim/AnimationModule.h"

namespace engine {

void AnimatedBehaviour::OnEnable() {
  if (AnimationModule* module = AnimationModule::Current()) module->Add(*this);
}

void AnimatedBehaviour::OnDisable() {
  if (AnimationModule* module = AnimationModule::Current()) module->Remove(*this);
}

}  // namespace engine

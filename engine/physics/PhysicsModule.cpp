/*
 * Registers the physics module with the engine at static initialisation and forwards the frame's
 * steps to the 2D world, the 3D world and the pointer router.
 */
#include "engine/physics/PhysicsModule.h"

#include <cassert>

#include "engine/runtime/Runtime.h"
#include "engine/runtime/ModuleRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const bool registered = [] {
  RegisterModule(ModuleOrder::Physics, [](Runtime& runtime) { return std::make_unique<PhysicsModule>(runtime); });
  return true;
}();
}  // namespace

// `world2D` is declared before `runtime_` and so is built first; its arguments must come from the
// parameter, not the member.
PhysicsModule::PhysicsModule(Runtime& runtime)
    : world2D(runtime.config().assetsDirectory + "/config/physics.json", runtime.layers), runtime_(runtime) {}

PhysicsModule& PhysicsModule::Current() {
  // The assert vanishes in builds with NDEBUG, so this relies on the registration above having run
  // before the Runtime was built.
  auto* physics = Runtime::Current().FindModule<PhysicsModule>();
  assert(physics && "the physics module is registered for every Runtime");
  return *physics;
}

void PhysicsModule::FixedStep(float fixedDeltaTime) {
  world2D.Step(fixedDeltaTime);
  world3D.AfterStep();
}

void PhysicsModule::AfterFixedSteps(float fraction) { world2D.DrawBetweenSteps(fraction); }

void PhysicsModule::DispatchPointer() { pointer_.Dispatch(runtime_); }

}  // namespace engine

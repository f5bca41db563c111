#pragma once
// PhysicsModule: the physics of one Runtime in the frame (internal to engine/physics): at each
// fixed step the 2D world steps and reports its contacts, then the 3D layer reports its trigger
// overlaps; after the fixed steps interpolated bodies are drawn between their last two steps;
// at the pointer step the collider pointer hooks go out.
#include "engine/runtime/Module.h"
#include "engine/physics/ColliderPointerRouter.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/PhysicsWorld3D.h"

namespace engine {

class Runtime;

class PhysicsModule final : public Module {
 public:
  explicit PhysicsModule(Runtime& runtime);

  // The physics of the running Runtime (every Runtime has it).
  static PhysicsModule& Current();

  void FixedStep(float fixedDeltaTime) override;
  void AfterFixedSteps(float fraction) override;
  void DispatchPointer() override;

  PhysicsWorld2D world2D;
  PhysicsWorld3D world3D;

 private:
  Runtime& runtime_;
  ColliderPointerRouter pointer_;
};

}  // namespace engine

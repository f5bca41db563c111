#pragma once
// Module: an engine service that takes part in the frame (physics, UI events, tweens, audio,
// rendering...). The Runtime calls its stages in the frame order of docs/architecture.md, and
// modules in the order they were added.
namespace engine {

class Scene;

class Module {
 public:
  virtual ~Module() = default;
  virtual void FixedStep(float /*fixedDeltaTime*/) {}  // step 3: the physics step and its hooks
  // End of step 3, every frame, stepped or not: `fraction` is how far the frame has come
  // towards the next fixed step (0 to 1), for poses drawn between steps.
  virtual void AfterFixedSteps(float /*fraction*/) {}
  virtual void DispatchPointer() {}                      // step 4: UI and collider pointer events
  virtual void AdvanceTweens() {}                         // step 6
  virtual void LateAdvance() {}                           // step 7: animators, particles, video
  virtual void Render() {}                                // step 9
  virtual void SceneUnloading(Scene& /*scene*/) {}       // step 10, before the old objects go
};

}  // namespace engine

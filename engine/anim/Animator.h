#pragma once
// Animator: plays the states of an AnimatorController on its object and the children its clips
// name. Each frame (step 7) it applies a pending Play, moves the current state on by
// deltaTime x speed x the state's speed, fires the clip's events it passed (SendMessage on this
// object), takes at most one transition whose conditions hold, and writes the clip's values at
// the current time.
//
// Play(state) takes effect at the next animator step: until then the current state is the old
// one (GetCurrentAnimatorStateInfo reports it). Playing the state already current continues it.
// Triggers stay set until a transition uses them or ResetTrigger. Disabling the animator (or its
// object) and enabling it again starts over: default state, default parameter values.
// Unknown states and parameters are logged and ignored. One layer (layer 0).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimatedBehaviour.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/PropertyWriter.h"

namespace engine {

enum class AnimatorUpdateMode { Normal, UnscaledTime };

struct AnimatorStateInfo {
  std::string name;          // empty when the animator plays nothing
  float normalizedTime = 0;  // time / length: the integer part counts finished passes
  float length = 0;          // seconds of the state's clip
  bool loop = false;
  bool IsName(std::string_view stateName) const { return name == stateName; }
};

class Animator : public AnimatedBehaviour {
 public:
  std::shared_ptr<AnimatorController> controller;
  float speed = 1.0f;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  void Play(std::string_view stateName);

  void SetBool(std::string_view name, bool value);
  void SetInteger(std::string_view name, int value);
  void SetFloat(std::string_view name, float value);
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetBool(std::string_view name) const;
  int GetInteger(std::string_view name) const;
  float GetFloat(std::string_view name) const;

  // Layer 0 only; another layer is logged and reads as layer 0.
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layerIndex = 0) const;

  void OnDisable() override;
  void Advance(const TimeState& time) override;

 private:
  // Starts over when the controller is new or the animator was re-enabled.
  bool EnsureStarted();
  void EnterState(int state);
  bool TakeTransition(double previousNormalized, double normalized);
  bool ConditionsHold(const AnimatorTransition& transition) const;
  void Sample();
  float Length() const;
  // The index of parameter `name` when it has a fitting type; -1 (logged) otherwise.
  int ParameterIndex(std::string_view name, bool (*fits)(AnimatorParameterType)) const;
  void SetValue(std::string_view name, bool (*fits)(AnimatorParameterType), float value);
  float Value(std::string_view name, bool (*fits)(AnimatorParameterType)) const;

  std::shared_ptr<const AnimatorController> started_;  // kept: the bindings point into its clips
  bool restart_ = false;
  std::vector<float> values_;  // per parameter; bools and triggers 0 or 1
  int state_ = -1;
  int pendingState_ = -1;
  double time_ = 0.0;          // seconds in the state
  double eventTime_ = 0.0;     // where the events were fired up to (before 0 on entry)
  std::vector<CurveBinding> bindings_;
};

}  // namespace engine

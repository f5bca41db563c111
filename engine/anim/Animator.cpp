/*
 * Runs a controller's state machine: each Advance moves a play head, fires the events it passed,
 * tries the transitions and writes the clip's values to the bound objects. EnsureStarted is the
 * gate for it: it fills the parameter values and enters the default state, so code that indexes
 * those values or the current state relies on it having run. Const getters do not start anything
 * and fall back to the controller's defaults. Clip events can run code that destroys the animator,
 * so Advance checks itself after firing them.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/PropertyWriter.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration = [] {
  RegisterEnum<AnimatorUpdateMode>({{"Normal", AnimatorUpdateMode::Normal},
                                    {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
  return RegisterType<Animator>("Animator")
      .Base<Behaviour>()
      .Field("controller", &Animator::controller)
      .Field("speed", &Animator::speed)
      .Field("updateMode", &Animator::updateMode);
}();

bool IsBool(AnimatorParameterType type) { return type == AnimatorParameterType::Bool; }
bool IsInt(AnimatorParameterType type) { return type == AnimatorParameterType::Int; }
bool IsFloat(AnimatorParameterType type) { return type == AnimatorParameterType::Float; }
bool IsTrigger(AnimatorParameterType type) { return type == AnimatorParameterType::Trigger; }

// Whether the play head, going from `from` to `to` (normalised), passes `exitTime`: once for an
// exit time of 1 or more, at every pass for one below 1.
bool PassesExitTime(double from, double to, double exitTime) {
  if (exitTime >= 1.0) return from < exitTime && exitTime <= to;
  // Finds the first pass whose exit point lies strictly after `from`. With an exit time of 0.75,
  // going from 0.8 to 1.8 gives pass 1 and 1.75 <= 1.8. The clamp matters on entry: from -1 with
  // an exit time of 0.25 would give pass -1, and -0.75 would count as passed.
  const double pass = std::max(0.0, std::floor(from - exitTime) + 1.0);
  return exitTime + pass <= to;
}

// Below 0 so that the first step also passes time 0: an exit time of 0 yields pass 0 from here,
// but pass 1 from a start of 0.
constexpr double kBeforeStart = -1.0;
}  // namespace

void Animator::OnDisable() {
  AnimatedBehaviour::OnDisable();
  // Only marks the restart; the values and state are replaced by the next EnsureStarted, and until
  // then the getters report defaults.
  restart_ = true;
}

bool Animator::EnsureStarted() {
  if (!controller || controller->states.empty()) return false;
  if (started_ == controller && !restart_) return true;
  // Holding the controller here keeps the curves behind bindings_ alive, even if `controller` is
  // reassigned before the next start.
  started_ = controller;
  restart_ = false;
  values_.clear();
  for (const AnimatorParameter& parameter : controller->parameters) values_.push_back(parameter.defaultValue);
  pendingState_ = -1;
  EnterState(controller->defaultState);
  return true;
}

// Targets are looked up once, on entry, so a child added or renamed later is not picked up until a
// state is entered again. A curve without a target is skipped and the others still play.
void Animator::EnterState(int state) {
  state_ = state;
  time_ = 0.0;
  eventTime_ = kBeforeStart;
  bindings_.clear();
  const auto& clip = controller->states[size_t(state)].clip;
  if (!clip) return;
  for (const PropertyCurve& curve : clip->curves) {
    Transform* target = curve.target.empty() ? &transform() : transform().Find(curve.target);
    if (!target) {
      LogWarning("Animator '" + name() + "': the clip '" + clip->path() + "' animates '" + curve.target +
                 "', which is not below '" + name() + "'");
      continue;
    }
    bindings_.push_back(CurveBinding{&curve, Ref<GameObject>(&target->gameObject())});
  }
}

void Animator::Play(std::string_view stateName) {
  // Starting has to come before the request is stored, because a start clears pendingState_. Of
  // several calls before one step, the last valid one wins.
  if (!EnsureStarted()) {
    LogWarning("Animator '" + name() + "' has no controller with states: cannot play '" + std::string(stateName) + "'");
    return;
  }
  const int state = controller->FindState(stateName);
  if (state < 0) {
    LogWarning("Animator '" + name() + "': no state named '" + std::string(stateName) + "'");
    return;
  }
  pendingState_ = state;
}

float Animator::Length() const {
  const auto& clip = controller->states[size_t(state_)].clip;
  // Never 0, since Advance divides by it.
  return clip && clip->length > 0.0f ? clip->length : 1.0f;
}

void Animator::Advance(const TimeState& time) {
  if (!EnsureStarted()) return;
  if (pendingState_ >= 0) {
    if (pendingState_ != state_) EnterState(pendingState_);
    pendingState_ = -1;
  }
  const float delta = (updateMode == AnimatorUpdateMode::UnscaledTime ? time.unscaledDeltaTime : time.deltaTime) *
                      speed * controller->states[size_t(state_)].speed;
  // Negative speeds run the state backwards and stop at its start. The time is not wrapped here:
  // 2.5 seconds into a one-second clip stays 2.5, which exit times above 1 need.
  time_ = std::max(0.0, time_ + delta);
  const double length = Length();
  const double previousNormalized = eventTime_ / length;
  const Ref<Animator> self(this);
  if (const auto& clip = controller->states[size_t(state_)].clip) {
    clip->FireEvents(eventTime_, time_, Ref<GameObject>(&gameObject()));
    if (!self) return;  // an event destroyed the object
  }
  eventTime_ = time_;
  // Entering a state resets its time to 0, so what was left of this step is dropped. The new
  // state's start events fire at once, and eventTime_ then moves to 0 so the next step does not
  // cover the start again.
  if (TakeTransition(previousNormalized, time_ / length)) {
    if (const auto& clip = controller->states[size_t(state_)].clip) {
      clip->FireEvents(kBeforeStart, 0.0, Ref<GameObject>(&gameObject()));
      if (!self) return;
    }
    eventTime_ = 0.0;
  }
  Sample();
}

bool Animator::TakeTransition(double previousNormalized, double normalized) {
  // List order is priority: the first transition that fits wins. One that names the current state
  // as both ends is allowed and restarts it.
  for (const AnimatorTransition& transition : controller->transitions) {
    const bool fromHere = transition.from == state_ ||
                          (transition.from == AnimatorTransition::kAnyState && transition.to != state_);
    if (!fromHere) continue;
    // With an exit time of 1 or more, the conditions must hold in the very step that passes it: if
    // they fail while going from 0.9 to 1.1, an exit time of 1 is not met going from 1.1 to 1.3.
    if (transition.hasExitTime && !PassesExitTime(previousNormalized, normalized, transition.exitTime)) continue;
    if (!ConditionsHold(transition)) continue;
    // Triggers are used up only by the transition taken, so a rejected one leaves them set for
    // those after it and for later steps.
    for (const AnimatorCondition& condition : transition.conditions) {
      const size_t parameter = size_t(condition.parameter);
      if (IsTrigger(controller->parameters[parameter].type)) values_[parameter] = 0.0f;
    }
    EnterState(transition.to);
    return true;
  }
  return false;
}

bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
  // An empty condition list holds, which lets a transition depend on its exit time alone.
  return std::all_of(transition.conditions.begin(), transition.conditions.end(), [this](const AnimatorCondition& c) {
    const float value = values_[size_t(c.parameter)];
    switch (c.mode) {
      case AnimatorConditionMode::If: return value > 0.5f;
      case AnimatorConditionMode::IfNot: return value <= 0.5f;
      case AnimatorConditionMode::Greater: return value > c.threshold;
      case AnimatorConditionMode::Less: return value < c.threshold;
      case AnimatorConditionMode::Equals: return std::lround(value) == std::lround(c.threshold);
      case AnimatorConditionMode::NotEqual: return std::lround(value) != std::lround(c.threshold);
    }
    return false;
  });
}

void Animator::Sample() {
  const auto& clip = controller->states[size_t(state_)].clip;
  if (!clip) return;
  WriteBindings(bindings_, clip->ClipTime(time_));
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layerIndex) const {
  if (layerIndex != 0) {
    LogWarning("Animator '" + name() + "' has one layer: layer " + std::to_string(layerIndex) + " reads as layer 0");
  }
  AnimatorStateInfo info;
  if (!controller || controller->states.empty()) return info;
  // Before a start, or while a restart is due, this describes the default state at time 0. A clip
  // of length 0 is reported as such, but its normalised time counts seconds.
  const bool current = started_ == controller && !restart_ && state_ >= 0;
  const AnimatorState& state = controller->states[size_t(current ? state_ : controller->defaultState)];
  info.name = state.name;
  info.length = state.clip ? state.clip->length : 0.0f;
  info.loop = state.clip && state.clip->loop;
  const float length = info.length > 0.0f ? info.length : 1.0f;
  info.normalizedTime = current ? static_cast<float>(time_ / length) : 0.0f;
  return info;
}

int Animator::ParameterIndex(std::string_view name, bool (*fits)(AnimatorParameterType)) const {
  const int index = controller ? controller->FindParameter(name) : -1;
  if (index < 0) {
    LogWarning("Animator '" + this->name() + "': parameter '" + std::string(name) + "' does not exist");
    return -1;
  }
  if (!fits(controller->parameters[size_t(index)].type)) {
    LogWarning("Animator '" + this->name() + "': parameter '" + std::string(name) + "' is of another type");
    return -1;
  }
  return index;
}

void Animator::SetValue(std::string_view name, bool (*fits)(AnimatorParameterType), float value) {
  const int index = ParameterIndex(name, fits);
  // The start must precede the write: it refills values_ from the defaults and would otherwise
  // wipe the new value at the next step. It also sizes the list that the index refers to.
  if (index >= 0 && EnsureStarted()) values_[size_t(index)] = value;
}

float Animator::Value(std::string_view name, bool (*fits)(AnimatorParameterType)) const {
  const int index = ParameterIndex(name, fits);
  if (index < 0) return 0.0f;
  const bool current = started_ == controller && !restart_;
  return current ? values_[size_t(index)] : controller->parameters[size_t(index)].defaultValue;
}

void Animator::SetBool(std::string_view name, bool value) { SetValue(name, IsBool, value ? 1.0f : 0.0f); }
// Stored as a float, so whole numbers are exact only up to 16777216 in size.
void Animator::SetInteger(std::string_view name, int value) { SetValue(name, IsInt, static_cast<float>(value)); }
void Animator::SetFloat(std::string_view name, float value) { SetValue(name, IsFloat, value); }
void Animator::SetTrigger(std::string_view name) { SetValue(name, IsTrigger, 1.0f); }
void Animator::ResetTrigger(std::string_view name) { SetValue(name, IsTrigger, 0.0f); }
bool Animator::GetBool(std::string_view name) const { return Value(name, IsBool) > 0.5f; }
int Animator::GetInteger(std::string_view name) const { return static_cast<int>(std::lround(Value(name, IsInt))); }
float Animator::GetFloat(std::string_view name) const { return Value(name, IsFloat); }

}  // namespace engine

#pragma once
// Behaviour: a component with an enabled flag and the lifecycle hooks the frame calls
// (docs/architecture.md has the order). Game scripts derive from it.
//
// Lifecycle rules: Awake runs once, when the object is first active in its hierarchy (even when
// the behaviour is disabled); OnEnable/OnDisable follow "active and enabled"; Start runs once,
// before the first FixedUpdate or Update, on the first frame the behaviour is active and enabled;
// OnDestroy runs when a behaviour that was awoken is destroyed.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace engine {

class Collider2D;
class Collision2D;
class Collider;

class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Active in the hierarchy and enabled: the state in which hooks run.
  bool isActiveAndEnabled() const;

  // Routines owned by this behaviour (engine/time/Routine.h). Starting one on an inactive object
  // logs an error and returns an empty handle.
  Coroutine StartCoroutine(Routine routine);
  void StopCoroutine(Coroutine coroutine);
  void StopAllCoroutines();

  // Calls of a registered method by name on scaled time. They go on while the object is
  // inactive and end with its destruction. An unknown name is logged.
  void Invoke(std::string_view methodName, float delaySeconds);
  void InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatSeconds);
  void CancelInvoke();
  void CancelInvoke(std::string_view methodName);
  bool IsInvoking() const;
  bool IsInvoking(std::string_view methodName) const;

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Physics hooks: delivered after each physics step (stay: every step while touching).
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
  virtual void OnCollisionEnter2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionStay2D(Collision2D& /*collision*/) {}
  virtual void OnCollisionExit2D(Collision2D& /*collision*/) {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}

 private:
  friend class Lifecycle;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool live_ = false;          // OnEnable ran and OnDisable has not
  bool startQueued_ = false;
};

}  // namespace engine

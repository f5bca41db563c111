#pragma once
// A test behaviour that writes every lifecycle hook it receives into a shared journal, as
// "<object name>.<Hook>", so tests can check the order of hooks across objects and frames.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace engine::testing {

// The journal of the running test; tests clear it in their set-up.
std::vector<std::string>& Journal();

class JournalBehaviour : public Behaviour {
 public:
  void Awake() override { Write("Awake"); }
  void OnEnable() override { Write("OnEnable"); }
  void Start() override { Write("Start"); }
  void FixedUpdate() override { Write("FixedUpdate"); }
  void Update() override { Write("Update"); }
  void LateUpdate() override { Write("LateUpdate"); }
  void OnDisable() override { Write("OnDisable"); }
  void OnDestroy() override { Write("OnDestroy"); }

  // Scene data can ask an object to destroy itself in Awake.
  bool destroyInAwake = false;
  void Mark() { Write("Mark"); }

 private:
  void Write(const char* hook);
};

}  // namespace engine::testing

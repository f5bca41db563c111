#pragma once
// The repair levels' requirement gates on objects built here: the level's controller and its
// gate on one inactive "GameManager" (so a test sets the gate's references before its first
// frame), the times onAllRequirementsMet was raised, and the rule every gate shares: one gate per
// scene, a second one removing only its own component.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "tests/game/mechanics/MechanicsTestSupport.h"

namespace game::testing {

template <class Controller, class Gate>
class RequirementGateTest : public MechanicsTest {
 protected:
  void SetUp() override {
    MechanicsTest::SetUp();
    managerObject = engine::GameObject::Create("GameManager");
    managerObject->SetActive(false);
    controller = managerObject->AddComponent<Controller>();
    gate = managerObject->AddComponent<Gate>();
    gate->onAllRequirementsMet.AddListener([this] { ++met; });
  }
  // The manager comes on and its first frame runs.
  void Begin() {
    managerObject->SetActive(true);
    test.Step();
  }
  // A second gate made once the first runs warns, removes its own component (its object stays)
  // and leaves the first one the gate.
  void ExpectASecondGateRemovesItselfAndTheFirstStays() {
    Begin();
    engine::GameObject* other = engine::GameObject::Create("OtherManager");
    other->AddComponent<Gate>();
    test.Step();
    EXPECT_EQ(Gate::Instance(), gate);
    EXPECT_TRUE(gate->enabled());
    EXPECT_EQ(other->GetComponent<Gate>(), nullptr);
    EXPECT_NE(engine::Find("OtherManager"), nullptr);
    EXPECT_TRUE(test.Logged("OtherManager: a second gate in the scene; it removes itself and 'GameManager' stays the gate"));
  }

  engine::GameObject* managerObject = nullptr;
  Controller* controller = nullptr;
  Gate* gate = nullptr;
  int met = 0;
};

}  // namespace game::testing

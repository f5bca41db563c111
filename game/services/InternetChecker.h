#pragma once
// InternetChecker: the gate that lets the services start. It stands in the loading scene and
// lives to the end of the process. One frame after it starts it raises OnHasInternet once (the
// game never waits for a connection: the event comes online or offline), which starts the
// analytics (FirebaseInit); 1 s of game time after its start it starts the consent flow (UMP).
// On every physics step it keeps its no-connection panel hidden.
//
// The event waits one frame so that every component of the scene has started, and so
// subscribed, whatever the order in which the scene created them; a handler added after the
// event was raised is never called.
#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"

namespace game {

class InternetChecker : public engine::Behaviour {
 public:
  static InternetChecker* Instance();

  engine::Ref<engine::GameObject> InternetErrorPanel;  // kept inactive
  engine::Event<> OnHasInternet;

  // Starts the consent flow (called by name 1 s after the start).
  void InitUMP();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

 private:
  engine::Routine RaiseHasInternet();
};

}  // namespace game

/*
 * Runs two separate start-up steps from Start: a coroutine that raises OnHasInternet on the next
 * frame, and a delayed call by name that hands over to UMP. Neither step tests the connection, and
 * neither waits for the other.
 */
#include "game/services/InternetChecker.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/InstanceClaim.h"
#include "game/services/UMP.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

using namespace engine;

InternetChecker* InternetChecker::Instance() { return Instances().Get<InternetChecker>(); }

void InternetChecker::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::TakesOver, engine::InstanceLifetime::AcrossScenes});
}

void InternetChecker::Start() {
  // The name must match the method registered at the end of the file; renaming one without the
  // other breaks the delayed call.
  Invoke("InitUMP", 1.0f);
  StartCoroutine(RaiseHasInternet());
}

Routine InternetChecker::RaiseHasInternet() {
  co_await NextFrame();
  if (!OnHasInternet.Empty()) OnHasInternet.Invoke();
}

void InternetChecker::InitUMP() {
  // Looked up when the delay has passed, so a UMP that awakes after this Start is still found.
  if (UMP* ump = UMP::Instance()) ump->InitUMP();
  else LogError("InternetChecker: there is no UMP in the loading scene; consent and ads do not start");
}

void InternetChecker::FixedUpdate() {
  if (GameObject* panel = InternetErrorPanel.Get()) panel->SetActive(false);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<InternetChecker>("InternetChecker")
                                               .Base<Behaviour>()
                                               .Field("InternetErrorPanel", &InternetChecker::InternetErrorPanel)
                                               .Method("InitUMP", &InternetChecker::InitUMP);
}  // namespace

}  // namespace game

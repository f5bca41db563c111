/*
 * Hands one contact report to the behaviours of the collider's object and then of its body's
 * object, checking before each call that the report and its receiver still hold.
 */
#include "engine/physics/ContactReports.h"

namespace engine {

void ForEachReceiver(GameObject& object, GameObject* bodyObject, const std::function<bool()>& stillValid,
                     const std::function<void(Behaviour&)>& hook) {
  std::vector<Ref<GameObject>> receivers{&object};
  // A collider on the body's own object would otherwise hear each report twice.
  if (bodyObject && bodyObject != &object) receivers.emplace_back(bodyObject);
  for (const Ref<GameObject>& receiverRef : receivers) {
    GameObject* receiver = receiverRef.Get();
    if (!receiver || !receiver->activeInHierarchy() || receiver->IsDestroyPending()) continue;
    // Refs first: hooks may add or destroy components.
    std::vector<Ref<Behaviour>> behaviours;
    for (Component* component : receiver->components()) {
      if (auto* behaviour = dynamic_cast<Behaviour*>(component)) behaviours.emplace_back(behaviour);
    }
    for (const Ref<Behaviour>& behaviourRef : behaviours) {
      if (!stillValid()) return;
      receiver = receiverRef.Get();
      // Leaves this object but still goes on to the body's, whereas a failed stillValid ends the
      // whole report.
      if (!receiver || !receiver->activeInHierarchy()) break;
      Behaviour* behaviour = behaviourRef.Get();
      if (behaviour && !behaviour->IsDestroyPending()) hook(*behaviour);
    }
  }
}

}  // namespace engine

#pragma once
// QRVMono: the toolkit's base behaviour. It runs an action after a delay of scaled game time and
// raises `destroyEvent` when its object is destroyed.
//
// Lifetime: a delayed action is a routine of this behaviour, so it is dropped without running
// when the object is deactivated or destroyed before the delay ends, and a time scale of 0 holds
// it. Subclasses that override OnDestroy call QRVMono::OnDestroy from theirs.
#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/time/Routine.h"

namespace game {

class QRVMono : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  // Raised once, from OnDestroy, calling its handlers in the order they were added. Owners add
  // and remove handlers freely (Add returns the connection that Remove takes).
  engine::Event<> destroyEvent;

  // Calls `action` once after `after` seconds of scaled time; a delay of 0 or less still waits
  // for a later frame. An empty action is logged and nothing is started.
  void DoItAfter(float after, Action action);
  // The same routine, not started: for callers that start it themselves.
  engine::Routine EnumDoItAfter(float after, Action action);

  void OnDestroy() override;
};

}  // namespace game

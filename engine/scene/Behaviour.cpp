/*
 * Gives scripts their enabled flag, coroutines and calls by name. Little state lives here: changes
 * to the flag are passed to the current World's lifecycle, and coroutines and delayed calls go to
 * its scheduler, with this behaviour as their owner. A World must therefore be current whenever
 * these methods run.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void Behaviour::SetEnabled(bool enabled) {
  // Setting the same value again does nothing, so the lifecycle hears only of real changes.
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  World::Current().lifecycle.RefreshEnabled(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine) {
  // Only the object's state counts here: a disabled behaviour on an active object can still start
  // a coroutine.
  if (!gameObject().activeInHierarchy() || IsDestroyPending()) {
    LogError("Coroutine couldn't be started because the game object '" + gameObject().name() +
             "' is inactive!");
    return {};
  }
  return World::Current().scheduler.Start(*this, std::move(routine));
}

void Behaviour::StopCoroutine(Coroutine coroutine) { World::Current().scheduler.Stop(coroutine); }
void Behaviour::StopAllCoroutines() { World::Current().scheduler.StopAll(*this); }

void Behaviour::Invoke(std::string_view methodName, float delaySeconds) {
  World::Current().scheduler.Invoke(*this, methodName, delaySeconds, 0.0f);
}

void Behaviour::InvokeRepeating(std::string_view methodName, float delaySeconds, float repeatSeconds) {
  // Logs but carries on; a repeat of 0 is also what Invoke passes for a single call.
  if (repeatSeconds <= 0.0f) {
    LogError("InvokeRepeating of " + std::string(methodName) +
             ": the repeat rate must be above 0; it is called once");
  }
  World::Current().scheduler.Invoke(*this, methodName, delaySeconds, repeatSeconds);
}

void Behaviour::CancelInvoke() { World::Current().scheduler.CancelInvoke(*this, ""); }
void Behaviour::CancelInvoke(std::string_view methodName) {
  World::Current().scheduler.CancelInvoke(*this, methodName);
}
bool Behaviour::IsInvoking() const { return World::Current().scheduler.IsInvoking(*this, ""); }
bool Behaviour::IsInvoking(std::string_view methodName) const {
  return World::Current().scheduler.IsInvoking(*this, methodName);
}

namespace {
// Component is registered first because Behaviour names it as its base. Setting "enabled" goes
// through SetEnabled, so the lifecycle is told.
[[maybe_unused]] const auto componentType = RegisterType<Component>("Component");
[[maybe_unused]] const auto behaviourType =
    RegisterType<Behaviour>("Behaviour").Base<Component>().Property("enabled", &Behaviour::enabled, &Behaviour::SetEnabled);
}  // namespace

}  // namespace engine

/*
 * Runs the SDK start as a chain of asynchronous steps, each begun by the answer to the one before.
 * Start subscribes to the internet check, InitFirebase asks for the dependencies, and
 * OnDependenciesChecked switches the services on and enters the remote-configuration part:
 * SetDefaults, OnDefaultsSet, OnFetched, OnActivated. A step can fail by an exception or by a bad
 * answer, and both lead to EndStartAsFailed. EndStart is the single place that publishes the
 * outcome to waiting subscribers.
 */
#include "game/services/FirebaseInit.h"

#include <map>

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/SdkModule.h"
#include "game/services/InternetChecker.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

using namespace engine;

namespace {
// An SDK answer for `self`, dropped when the component is gone by then.
template <class... Args>
std::function<void(Args...)> ForLiving(FirebaseInit* self, void (FirebaseInit::*handler)(Args...)) {
  // The lambda holds a Ref, not the raw pointer, because the answer may come after the component
  // is destroyed. The handlers are private, but their addresses are taken inside the class, so
  // this free function can call them.
  return [target = Ref<FirebaseInit>(self), handler](Args... args) {
    if (FirebaseInit* living = target.Get()) (living->*handler)(args...);
  };
}
}  // namespace

FirebaseInit* FirebaseInit::Instance() { return Instances().Get<FirebaseInit>(); }

void FirebaseInit::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject, engine::InstanceLifetime::AcrossScenes});
}

void FirebaseInit::Start() {
  InternetChecker* checker = InternetChecker::Instance();
  if (!checker) {
    LogError("FirebaseInit: there is no InternetChecker in the loading scene; the analytics never start");
    return;
  }
  // Kept as a Ref so that OnDestroy can tell whether the checker still exists; it stays empty when
  // Start returned early.
  subscribedChecker_ = checker;
  hasInternetConnection_ = checker->OnHasInternet.Add(Ref<Object>(this), [this] { InitFirebase(); });
}

void FirebaseInit::OnDestroy() {
  if (InternetChecker* checker = subscribedChecker_.Get()) checker->OnHasInternet.Remove(hasInternetConnection_);
}

EventConnection FirebaseInit::WhenStartEnded(Ref<Object> owner, std::function<void()> handler) {
  if (startEnded_) {
    // Runs inside this call, before the caller has the returned connection. The handler gets no
    // outcome and must read isFirebaseReady for it.
    handler();
    return {};
  }
  return owner ? OnFirebaseReady.Add(owner, std::move(handler)) : OnFirebaseReady.Add(std::move(handler));
}

void FirebaseInit::InitFirebase() {
  // If OnHasInternet is raised again while the check is pending, this keeps a second check from
  // starting.
  if (isInitializing) return;
  isInitializing = true;
  try {
    Sdk().analytics().CheckAndFixDependenciesAsync(ForLiving(this, &FirebaseInit::OnDependenciesChecked));
  } catch (const std::exception& error) {
    isInitializing = false;
    EndStartAsFailed(std::string("FirebaseInit: the dependency check failed: ") + error.what());
  }
}

void FirebaseInit::OnDependenciesChecked(DependencyStatus status) {
  dependencyStatus = status;
  if (status != DependencyStatus::Available) {
    isInitializing = false;
    EndStartAsFailed(std::string("FirebaseInit: the SDK's dependencies are not available: ") +
                     DependencyStatusName(status));
    return;
  }
  SdkModule& sdk = Sdk();
  if (!sdk.analytics().HasDefaultApp()) {
    EndStartAsFailed("FirebaseInit: the SDK has no default app object; the analytics stay off");
    return;
  }
  try {
    sdk.analytics().SetAnalyticsCollectionEnabled(true);
    sdk.crashReporting().SetReportUncaughtExceptionsAsFatal(true);
    sdk.crashReporting().SetCrashCollectionEnabled(true);
    // SetDefaults catches its own std::exception, so the handler below does not end the start a
    // second time for the same failure.
    SetDefaults();
    isInitializing = false;
  } catch (const std::exception& error) {
    isInitializing = false;
    EndStartAsFailed(std::string("FirebaseInit: starting analytics and crash reporting failed: ") + error.what());
  }
}

void FirebaseInit::SetDefaults() {
  try {
    // An activated start without a remote interval gives adInterval 120, while one that fails
    // earlier leaves it as it was, 60 unless the scene set another.
    std::map<std::string, ConfigDefault> defaults{
        {"vashemokri_ad_interval", ConfigDefault(int64_t{120})},
        {"vashemokri_is_review_app", ConfigDefault(false)},
    };
    Sdk().remoteConfig().SetDefaultsAsync(std::move(defaults), ForLiving(this, &FirebaseInit::OnDefaultsSet));
  } catch (const std::exception& error) {
    EndStartAsFailed(std::string("FirebaseInit: setting the remote defaults failed: ") + error.what());
  }
}

void FirebaseInit::OnDefaultsSet(const SdkTaskResult& result) {
  if (result.faulted) {
    EndStartAsFailed("FirebaseInit: setting the remote defaults failed: " + result.error);
    return;
  }
  try {
    Sdk().remoteConfig().FetchAsync(0.0, ForLiving(this, &FirebaseInit::OnFetched));
  } catch (const std::exception& error) {
    EndStartAsFailed(std::string("FirebaseInit: fetching the remote values failed: ") + error.what());
  }
}

void FirebaseInit::OnFetched(const SdkTaskResult& result) {
  if (result.faulted) {
    EndStartAsFailed("FirebaseInit: fetching the remote values failed: " + result.error);
    return;
  }
  try {
    // Fetched values take effect only once activated, so nothing is read before OnActivated.
    Sdk().remoteConfig().ActivateAsync(ForLiving(this, &FirebaseInit::OnActivated));
  } catch (const std::exception& error) {
    EndStartAsFailed(std::string("FirebaseInit: activating the remote values failed: ") + error.what());
  }
}

void FirebaseInit::OnActivated(const SdkTaskResult& result) {
  if (result.faulted) {
    EndStartAsFailed("FirebaseInit: activating the remote values failed: " + result.error);
    return;
  }
  // Truncated to 32 bits, not clamped, as the remote value is read as a 64-bit integer.
  adInterval = static_cast<int>(Sdk().remoteConfig().GetValue("vashemokri_ad_interval").LongValue());
  // adInterval is set first, so handlers run by EndStart already see the new value.
  EndStart(true);
}

void FirebaseInit::EndStartAsFailed(const std::string& error) {
  LogError(error);
  EndStart(false);
}

void FirebaseInit::EndStart(bool ready) {
  isFirebaseReady = ready;
  // Both flags are set before the event, so a handler that calls WhenStartEnded has its action run
  // at once instead of waiting for an event already under way.
  startEnded_ = true;
  if (!OnFirebaseReady.Empty()) OnFirebaseReady.Invoke();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<FirebaseInit>("FirebaseInit")
                                               .Base<Behaviour>()
                                               .Field("adInterval", &FirebaseInit::adInterval)
                                               .Field("isSwapLv1_2", &FirebaseInit::isSwapLv1_2);
}  // namespace

}  // namespace game

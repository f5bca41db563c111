/*
 * Runs the wheel's cool-down through its live values. A status of DONE sets the spin time, the
 * binding on that time works out what is left, and a coroutine lowers countDown from there. The
 * two bindings are made in Start and taken off again through destroyEvent, because their callbacks
 * hold a pointer to this manager.
 */
#include "game/framework/lucky_wheel/QRVLuckyWheelManager.h"

#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/QRVDate.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/storage/PrefsStore.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVLuckyWheelManager>("QRVLuckyWheelManager")
        .Base<QRVMono>()
        .Field("timeIntervalCountDown", &QRVLuckyWheelManager::timeIntervalCountDown);

// Kept as text because it stands in for the stored string and goes through the same parsing in
// LoadTime.
constexpr const char* kNeverSpun = "86400";
}  // namespace

QRVLuckyWheelManager* QRVLuckyWheelManager::Instance() { return engine::Instances().Get<QRVLuckyWheelManager>(); }

void QRVLuckyWheelManager::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject, engine::InstanceLifetime::AcrossScenes});
}

void QRVLuckyWheelManager::Start() { RegisterLiveData(); }

void QRVLuckyWheelManager::SaveTime(QRVLiveData<int64_t>& value) {
  engine::Prefs().SetString(value.name, std::to_string(value.Get()));
}

int64_t QRVLuckyWheelManager::LoadTime(QRVLiveData<int64_t>& value) {
  const std::string stored = engine::Prefs().GetString(value.name, kNeverSpun);
  int64_t seconds = 0;
  const auto [end, error] = std::from_chars(stored.data(), stored.data() + stored.size(), seconds);
  // The end must be reached as well, since from_chars stops without an error at the first
  // character that is not a digit: "12abc" would otherwise read as 12.
  if (error != std::errc() || end != stored.data() + stored.size()) {
    engine::LogError("\"" + value.name + "\" holds \"" + stored +
                     "\", which is not whole seconds; the wheel counts as never spun");
    return 86400;
  }
  return seconds;
}

void QRVLuckyWheelManager::RegisterLiveData() {
  const QRVBindingHandle timeBinding = TimeUseLuckyWheel.Binding([this](const int64_t&) { CheckAndCountDown(); });
  const QRVBindingHandle statusBinding = SpiningStatus.Binding([this](const SpinStatus& status) {
    if (status == SpinStatus::DONE) TimeUseLuckyWheel.Set(QRVDate::NowTimeInterval(), true);
  });
  destroyEvent.Add([this, timeBinding, statusBinding] {
    TimeUseLuckyWheel.UnBinding(timeBinding);
    SpiningStatus.UnBinding(statusBinding);
  });
}

void QRVLuckyWheelManager::CheckAndCountDown() {
  // With an interval of 300, a last spin at 1000 and the time now 1100, 300 + 1000 - 1100 leaves
  // 200 seconds.
  const int64_t remaining = timeIntervalCountDown + TimeUseLuckyWheel.Get() - QRVDate::NowTimeInterval();
  // Exactly zero passes on, so countDown is still published as 0.
  if (remaining < 0) return;
  countDown.Set(remaining, true);
  // A routine left running would lower the same countDown beside the new one, and the time would
  // run down too fast.
  if (countDownEnumator) StopCoroutine(countDownEnumator);
  countDownEnumator = StartCoroutine(CountDownEnumator());
}

engine::Routine QRVLuckyWheelManager::CountDownEnumator() {
  while (countDown.Get() > 0) {
    // Lowered before the wait: a start at 200 publishes 199 first and then waits a second.
    countDown.Set(countDown.Get() - 1, true);
    co_await engine::WaitForSeconds(1.0f);
  }
  // Reached at once when the count starts at zero, so listeners get a 0 in that case too.
  countDown.Set(0, true);
}

}  // namespace game

/*
 * Keeps the open count, the claimed count and the last counted minute in the key-value store, with
 * no copy in fields, so every getter reads the stored value. A focus change compares the current
 * minute with the stored stamp and, if they differ, replaces the stamp and raises the count. The
 * claimed count is only read and written here on request.
 */
#include "game/framework/daily_reward/QRVDailyRewardManager.h"

#include <cstdio>

#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/QRVClock.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/storage/PrefsStore.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVDailyRewardManager>("QRVDailyRewardManager")
        .Base<QRVMono>()
        .Method("ResetData", &QRVDailyRewardManager::ResetData);

constexpr const char* kOldDay = "OldDayOpenGame";
constexpr const char* kOpenCount = "OldDayOpenGameCount";
constexpr const char* kClaimedCount = "OldDayOpenGameCountDailyClaimed";
}  // namespace

QRVDailyRewardManager* QRVDailyRewardManager::Instance() {
  return engine::Instances().Get<QRVDailyRewardManager>();
}

void QRVDailyRewardManager::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject});
}

// Starting from -1 makes the first counted change store 0, the Day of the first reward.
int QRVDailyRewardManager::OpenGameCount() const { return engine::Prefs().GetInt(kOpenCount, -1); }
int QRVDailyRewardManager::OpenGameCountDailyClaimed() const {
  return engine::Prefs().GetInt(kClaimedCount, -1);
}
std::string QRVDailyRewardManager::OldDayOpenGame() const { return engine::Prefs().GetString(kOldDay, ""); }

void QRVDailyRewardManager::SaveDayOpenGame(const std::string& dayStr) { engine::Prefs().SetString(kOldDay, dayStr); }
void QRVDailyRewardManager::SaveDayOpenGameCount(int count) { engine::Prefs().SetInt(kOpenCount, count); }
void QRVDailyRewardManager::SaveDayOpenGameCountDailyClaimed(int count) {
  engine::Prefs().SetInt(kClaimedCount, count);
}

std::string QRVDailyRewardManager::TodayString() {
  const std::tm local = QRVClock::LocalTime(QRVClock::Now());
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min);
  return text;
}

// Afterwards the getters fall back to -1 and "", so the next focus change is counted as the first
// one.
void QRVDailyRewardManager::ResetData() { engine::Prefs().DeleteAll(); }

void QRVDailyRewardManager::OnApplicationFocus(bool) {
  const std::string today = TodayString();
  // Only equality is tested: a second change at 08:48 is ignored, while any other stamp counts, an
  // earlier one too.
  if (OldDayOpenGame() == today) return;
  SaveDayOpenGame(today);
  SaveDayOpenGameCount(OpenGameCount() + 1);
}

}  // namespace game

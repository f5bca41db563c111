/*
 * Hands out numbered daily rewards, with the next number and the last hand-out time kept in the
 * key-value store. DayReward decides by the list's size and by CheckReward, then stores a new time
 * and the raised number. The time travels as text through a writer and a reader that must keep the
 * same format. Rewards themselves are looked up by position in the list.
 */
#include "game/framework/daily_reward/QRVDailyRewardDataSystem.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/QRVClock.h"
#include "engine/storage/PrefsStore.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVDailyRewardDataSystem>("QRVDailyRewardDataSystem")
        .Field("DailyRewardsDatas", &QRVDailyRewardDataSystem::DailyRewardsDatas)
        .Field("dayTime", &QRVDailyRewardDataSystem::dayTime);

constexpr const char* kNextReward = "DailyReward";
constexpr const char* kClampTime = "Reward_Clamp_DateTime";

// Local time with its offset, so the text reads back to the same instant in any time zone.
std::string LocalDateTimeText(QRVClock::TimePoint at) {
  int offset = 0;
  const std::tm local = QRVClock::LocalTime(at, &offset);
  // The sign is printed apart from the magnitude: an offset of -12600 seconds gives 210 minutes,
  // written "-0330".
  const int offsetMinutes = (offset < 0 ? -offset : offset) / 60;
  char text[80];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d %c%02d%02d", local.tm_year + 1900,
                local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
                offset < 0 ? '-' : '+', offsetMinutes / 60, offsetMinutes % 60);
  return text;
}

std::optional<QRVClock::TimePoint> ReadDateTimeText(const std::string& text) {
  int year, month, day, hour, minute, second, offsetHours, offsetMinutes;
  char sign, end;
  // The last conversion is there to fail: nine matches mean the text ended after the offset, while
  // a tenth means something follows it and the text is refused.
  if (std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d %c%2d%2d%c", &year, &month, &day, &hour, &minute,
                  &second, &sign, &offsetHours, &offsetMinutes, &end) != 9 ||
      (sign != '+' && sign != '-')) {
    return std::nullopt;
  }
  using namespace std::chrono;
  const year_month_day date{std::chrono::year(year), std::chrono::month(unsigned(month)),
                            std::chrono::day(unsigned(day))};
  // The date check refuses days such as 30 February; second 60 is let through for a leap second.
  if (!date.ok() || hour > 23 || minute > 59 || second > 60 || offsetMinutes > 59) return std::nullopt;
  const seconds offset = hours(offsetHours) + minutes(offsetMinutes);
  // Taking the offset away turns local time into UTC: 08:48:03 +0100 becomes 07:48:03.
  return sys_days(date) + hours(hour) + minutes(minute) + seconds(second) - (sign == '-' ? -offset : offset);
}
}  // namespace

void QRVDailyRewardDataSystem::GenerateHashtable() {
  for (const auto& data : DailyRewardsDatas) {
    // emplace leaves an existing entry alone, so the first reward with a given Day stays in the
    // table.
    if (!hashtable.emplace(data.Day, data).second) {
      engine::LogError("QRVDailyRewardDataSystem '" + path() + "': Day " + std::to_string(data.Day) +
                       " occurs more than once; give every reward its own Day");
    }
  }
}

const QRVDailyItem::DailyRewardItemData* QRVDailyRewardDataSystem::GetRewardItem(int day) {
  if (hashtable.empty()) GenerateHashtable();
  if (day < 0 || day >= static_cast<int>(DailyRewardsDatas.size())) {
    engine::LogError("QRVDailyRewardDataSystem '" + path() + "': no reward at position " + std::to_string(day) +
                     " (the list holds " + std::to_string(DailyRewardsDatas.size()) + ")");
    return nullptr;
  }
  // Points into the list itself, so it holds only until the list is changed or the asset goes
  // away.
  return &DailyRewardsDatas[day];
}

bool QRVDailyRewardDataSystem::CheckReward() {
  const QRVClock::TimePoint now = QRVClock::Now();
  QRVClock::TimePoint last = now;
  if (engine::Prefs().HasKey(kClampTime)) {
    const std::string stored = engine::Prefs().GetString(kClampTime);
    if (auto read = ReadDateTimeText(stored)) {
      last = *read;
    } else {
      engine::LogError(std::string("\"") + kClampTime + "\" holds \"" + stored +
                       "\", which is not a date and time; the wait starts again now");
      // `last` is still `now` here, so the result below agrees with the time just stored.
      SetRewardClampDateTime();
    }
  }
  return now - last >= std::chrono::seconds(dayTime);
}

int QRVDailyRewardDataSystem::DayReward() {
  const int next = engine::Prefs().GetInt(kNextReward, 1);
  // Number 1 needs no wait. The size is tested first, so a used-up list never reaches CheckReward,
  // which may rewrite the stored time. With 7 rewards the numbers 1 to 7 are handed out, and 8
  // gives -1.
  if (static_cast<int>(DailyRewardsDatas.size()) < next || (next != 1 && !CheckReward())) return -1;
  SetRewardClampDateTime();
  engine::Prefs().SetInt(kNextReward, next + 1);
  return next;
}

void QRVDailyRewardDataSystem::SetRewardClampDateTime() {
  engine::Prefs().SetString(kClampTime, LocalDateTimeText(QRVClock::Now()));
}

}  // namespace game

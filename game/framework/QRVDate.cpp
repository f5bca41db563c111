/*
 * Turns clock time points into Unix seconds, with the current time taken from QRVClock's source,
 * and splits a duration into text.
 */
#include "game/framework/QRVDate.h"

namespace game {

int64_t QRVDate::TimeInterval(QRVClock::TimePoint date) {
  return std::chrono::duration_cast<std::chrono::seconds>(date.time_since_epoch()).count();
}

int64_t QRVDate::NowTimeInterval() { return TimeInterval(QRVClock::Now()); }

std::string QRVDate::GetDayHouseMinSecondString(int64_t timeInterval) {
  const int64_t hours = timeInterval / 3600;
  // Whole minutes less those already counted as hours: 3725 gives 62 - 60 = 2.
  const int64_t minutes = timeInterval / 60 - hours * 60;
  const int64_t seconds = timeInterval % 60;
  return std::to_string(hours) + ":" + std::to_string(minutes) + ":" + std::to_string(seconds);
}

}  // namespace game

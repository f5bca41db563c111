#pragma once
// QRVDate: time stamps in whole seconds since 1970-01-01 00:00:00 UTC, and a count-down text.
#include <cstdint>
#include <string>

#include "game/framework/QRVClock.h"

namespace game {

class QRVDate {
 public:
  // Whole seconds from the epoch to `date`, the fraction cut off toward zero.
  static int64_t TimeInterval(QRVClock::TimePoint date);
  // TimeInterval of QRVClock::Now(): the current Unix time in whole seconds.
  static int64_t NowTimeInterval();
  // hours + ":" + minutes + ":" + seconds without leading zeros; hours are not limited to 24
  // (3725 gives "1:2:5", 90000 gives "25:0:0").
  static std::string GetDayHouseMinSecondString(int64_t timeInterval);
};

}  // namespace game

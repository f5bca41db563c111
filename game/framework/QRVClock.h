#pragma once
// QRVClock: the wall clock the toolkit reads (the daily reward's time stamps, the lucky wheel's
// cool-down). It is the system clock unless a test or tool sets another source for the current
// run. Local time is the machine's time zone, unless an offset is set with the source.
#include <chrono>
#include <ctime>
#include <functional>
#include <optional>

namespace game {

class QRVClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Source = std::function<TimePoint()>;

  // The current UTC time of this run's source.
  static TimePoint Now();
  // Replaces the source for the current run; an empty source restores the system clock.
  // `utcOffsetSeconds` fixes the local time zone (east of UTC positive); none means the machine's.
  static void SetSource(Source source, std::optional<int> utcOffsetSeconds = std::nullopt);

  // Local calendar time of `at`, and its offset from UTC in seconds.
  static std::tm LocalTime(TimePoint at, int* utcOffsetSeconds = nullptr);
};

}  // namespace game

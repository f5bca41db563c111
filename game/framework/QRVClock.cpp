/*
 * Answers time queries from one state record holding an optional time source and an optional UTC
 * offset. SetSource writes both fields together, so a call without an offset also clears an
 * earlier one; Now and LocalTime read the record afresh on every call.
 */
#include "game/framework/QRVClock.h"

#include "game/framework/QRVStatics.h"

namespace game {

namespace {
struct ClockState {
  QRVClock::Source source;
  std::optional<int> utcOffsetSeconds;
};
}  // namespace

QRVClock::TimePoint QRVClock::Now() {
  const ClockState& state = QRVStatics::Of<ClockState>();
  return state.source ? state.source() : std::chrono::system_clock::now();
}

void QRVClock::SetSource(Source source, std::optional<int> utcOffsetSeconds) {
  ClockState& state = QRVStatics::Of<ClockState>();
  state.source = std::move(source);
  state.utcOffsetSeconds = utcOffsetSeconds;
}

std::tm QRVClock::LocalTime(TimePoint at, int* utcOffsetSeconds) {
  const ClockState& state = QRVStatics::Of<ClockState>();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
  std::tm local{};
  if (state.utcOffsetSeconds) {
    // The offset is added first and the sum broken down as UTC, so the machine's zone plays no
    // part: with 3600, second 0 reads 01:00.
    const std::time_t shifted = seconds + *state.utcOffsetSeconds;
    gmtime_r(&shifted, &local);
    if (utcOffsetSeconds) *utcOffsetSeconds = *state.utcOffsetSeconds;
  } else {
    localtime_r(&seconds, &local);
    if (utcOffsetSeconds) *utcOffsetSeconds = static_cast<int>(local.tm_gmtoff);
  }
  return local;
}

}  // namespace game

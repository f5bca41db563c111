// The formatting tables: Unix seconds, the count-down text, coin counts and the timer.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>

#include "game/framework/QRVDate.h"
#include "game/framework/QRVNumber.h"
#include "tests/support/TestRuntime.h"

namespace game {
namespace {

using namespace std::chrono_literals;

// A day converts to its midnight in UTC, so the results do not depend on the machine's time zone.
QRVClock::TimePoint At(std::chrono::sys_days day, std::chrono::milliseconds sinceMidnight = 0ms) {
  return QRVClock::TimePoint(day) + sinceMidnight;
}

TEST(QRVDateTest, TimeIntervalCutsTheFractionTowardZero) {
  using std::chrono::year;
  struct Case {
    QRVClock::TimePoint at;
    int64_t seconds;
  };
  // The last two rows tell cutting from flooring: half a second before 1970 gives 0, not -1, and
  // 1.5 seconds before gives -1, not -2. The 2038 row is one more than a signed 32-bit integer can
  // hold.
  const Case cases[] = {
      {At(year(1970) / 1 / 1), 0},
      {At(year(1970) / 1 / 1, 900ms), 0},
      {At(year(2000) / 1 / 1), 946684800},
      {At(year(2038) / 1 / 19, 3h + 14min + 8s), 2147483648},
      {At(year(1969) / 12 / 31, 23h + 59min + 59s + 500ms), 0},
      {At(year(1969) / 12 / 31, 23h + 59min + 58s + 500ms), -1},
  };
  for (const Case& c : cases) EXPECT_EQ(QRVDate::TimeInterval(c.at), c.seconds);
}

TEST(QRVDateTest, NowTimeIntervalReadsTheRunsClock) {
  engine::testing::TestRuntime test;
  // The 900 milliseconds are cut here too, as in TimeInterval. The second source then shows that
  // the clock is read again on each call.
  QRVClock::SetSource([] { return At(std::chrono::year(1970) / 1 / 1, 900ms); });
  EXPECT_EQ(QRVDate::NowTimeInterval(), 0);
  QRVClock::SetSource([] { return At(std::chrono::year(2000) / 1 / 1); });
  EXPECT_EQ(QRVDate::NowTimeInterval(), 946684800);
}

TEST(QRVDateTest, CountDownTextHasNoLeadingZerosAndHoursBeyondADay) {
  struct Case {
    int64_t seconds;
    const char* text;
  };
  // 3725 is 1 * 3600 + 2 * 60 + 5. 90000 is 25 whole hours, which stay hours because there is no
  // day part.
  const Case cases[] = {{3725, "1:2:5"}, {90000, "25:0:0"}, {0, "0:0:0"}, {299, "0:4:59"}, {59, "0:0:59"},
                        {3600, "1:0:0"}};
  for (const Case& c : cases) EXPECT_EQ(QRVDate::GetDayHouseMinSecondString(c.seconds), c.text) << c.seconds;
}

TEST(QRVNumberTest, CoinCountsUseUnitLettersAndTwoDecimalsRoundedHalfToEven) {
  struct Case {
    int64_t count;
    const char* text;
  };
  // The unit is chosen before rounding: 999995 is 999.995 thousands, and the tie rounds up to 1000
  // but keeps its K. Trailing zeros are dropped, so 1500 gives 1.5K. B is the largest unit,
  // however big the count, and the negative count is written out in full.
  const Case cases[] = {
      {0, "0"},
      {999, "999"},
      {-1500, "-1500"},
      {1000, "1K"},
      {1050, "1.05K"},
      {1500, "1.5K"},
      {1234, "1.23K"},
      {1235, "1.24K"},  // 1.235: half, 3 is odd, so up
      {1225, "1.22K"},  // 1.225: half, 2 is even, so down
      {1226, "1.23K"},
      {999994, "999.99K"},
      {999995, "1000K"},  // below a million stays in thousands
      {1000000, "1M"},
      {2500000, "2.5M"},
      {1000000000, "1B"},
      {1234567890123, "1234.57B"},
      {std::numeric_limits<int64_t>::max(), "9223372036.85B"},
  };
  for (const Case& c : cases) EXPECT_EQ(QRVNumber::FomatCoin(c.count), c.text) << c.count;
}

TEST(QRVNumberTest, TimerWritesAtLeastTwoDigitsForMinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Minutes run past 99 without turning into hours. For -65, dividing toward zero gives -1 and -5,
  // and each part keeps its own sign before its padded digits.
  const Case cases[] = {{65, "01:05"}, {6000, "100:00"}, {0, "00:00"}, {59, "00:59"}, {600, "10:00"}, {-65, "-01:-05"}};
  for (const Case& c : cases) EXPECT_EQ(QRVNumber::FormatTimer(c.seconds), c.text) << c.seconds;
}

}  // namespace
}  // namespace game

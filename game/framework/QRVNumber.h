#pragma once
// QRVNumber: short texts for large counts and for a minutes-and-seconds clock. The decimal
// separator is always "." whatever the device's language.
#include <cstdint>
#include <string>

namespace game {

class QRVNumber {
 public:
  // Below 1000 the plain number; then the count in thousands "K", millions "M" (from 1,000,000)
  // or thousand millions "B" (from 1,000,000,000), rounded exactly to two decimals with halves
  // to the even neighbour and written without trailing zeros: 1500 gives "1.5K", 1234 "1.23K",
  // 1235 "1.24K", 1225 "1.22K", 999995 "1000K".
  static std::string FomatCoin(int64_t coinCount);
  // "MM:SS" with at least two digits each (minutes above 99 in full): 65 gives "01:05".
  static std::string FormatTimer(int timeToDisplay);
};

}  // namespace game

#include "game/framework/QRVNumber.h"

namespace game {

namespace {
// `count / unit` rounded to hundredths, halves to even, as "I", "I.D" or "I.DD". Exact in
// integers: count is split so that nothing overflows near the int64 limits.
std::string Hundredths(int64_t count, int64_t unit) {
  const int64_t whole = count / unit;
  const int64_t rest = count % unit;            // 0 <= rest < unit, since count > 0
  int64_t hundredths = rest * 100 / unit;       // rest * 100 < 1e11
  const int64_t remainder = rest * 100 % unit;  // what is left below one hundredth
  if (remainder * 2 > unit || (remainder * 2 == unit && hundredths % 2 == 1)) ++hundredths;
  const int64_t integerPart = whole + hundredths / 100;
  hundredths %= 100;
  std::string text = std::to_string(integerPart);
  if (hundredths != 0) {
    text += '.';
    text += char('0' + hundredths / 10);
    if (hundredths % 10 != 0) text += char('0' + hundredths % 10);
  }
  return text;
}

std::string TwoDigits(int value) {
  const std::string digits = std::to_string(value < 0 ? -int64_t(value) : int64_t(value));
  return (value < 0 ? "-" : "") + (digits.size() < 2 ? "0" + digits : digits);
}
}  // namespace

std::string QRVNumber::FomatCoin(int64_t coinCount) {
  if (coinCount < 1000) return std::to_string(coinCount);
  if (coinCount < 1000000) return Hundredths(coinCount, 1000) + "K";
  if (coinCount < 1000000000) return Hundredths(coinCount, 1000000) + "M";
  return Hundredths(coinCount, 1000000000) + "B";
}

std::string QRVNumber::FormatTimer(int timeToDisplay) {
  return TwoDigits(timeToDisplay / 60) + ":" + TwoDigits(timeToDisplay % 60);
}

}  // namespace game

/*
 * Converts between float colours, byte colours and hex text. Parsing and writing both pass through
 * Color32, so text carries 8 bits per channel, and a parsed colour is written back with the same
 * values.
 */
#include "engine/core/Color.h"

namespace engine {

namespace {

// Clamping first keeps 1.5 at 255 instead of overflowing the byte; 0.2 gives 51.
uint8_t ToByte(float channel) { return static_cast<uint8_t>(Mathf::RoundToInt(Mathf::Clamp01(channel) * 255.0f)); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color32::Color32(const Color& color)
    : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

Color::Color(const Color32& color)
    : r(color.r / 255.0f), g(color.g / 255.0f), b(color.b / 255.0f), a(color.a / 255.0f) {}

std::optional<Color> Color::FromHtml(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  const size_t length = text.size();
  if (length != 3 && length != 4 && length != 6 && length != 8) return std::nullopt;
  const bool shortForm = length <= 4;
  const size_t channels = shortForm ? length : length / 2;
  // Alpha stays 255 when the text has only 3 or 6 digits.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t channel = 0; channel < channels; ++channel) {
    // The short form reads each digit twice: in "#F80", F gives 15 * 16 + 15 = 255 and 8 gives
    // 136.
    const int high = HexDigit(text[shortForm ? channel : channel * 2]);
    const int low = HexDigit(text[shortForm ? channel : channel * 2 + 1]);
    if (high < 0 || low < 0) return std::nullopt;
    bytes[channel] = static_cast<uint8_t>(high * 16 + low);
  }
  return Color(Color32(bytes[0], bytes[1], bytes[2], bytes[3]));
}

std::string Color::ToHtml() const {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  const Color32 bytes(*this);
  std::string html = "#";
  // Alpha is written even when opaque, so red becomes "#FF0000FF".
  for (const uint8_t channel : {bytes.r, bytes.g, bytes.b, bytes.a}) {
    html += kDigits[channel >> 4];
    html += kDigits[channel & 0xF];
  }
  return html;
}

}  // namespace engine

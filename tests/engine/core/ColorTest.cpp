/*
 * Checks colour conversion between HTML text, float channels and bytes, and then arithmetic on the
 * float channels. Parsed text is judged through Color32, whose bytes compare exactly, while float
 * results go through Color's own ==. The tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Color.h"

namespace engine {
namespace {

TEST(ColorHtml, ParsesEveryHexForm) {
  struct Case {
    const char* text;
    Color32 expected;
  };
  // A short form doubles its digits: in #F80 the 8 becomes 0x88, which is 136. Three and six
  // digits imply alpha 255; four and eight carry their own.
  const Case cases[] = {
      {"#FF0000", {255, 0, 0, 255}},     {"00ff00", {0, 255, 0, 255}},      {"#F80", {255, 136, 0, 255}},
      {"abc", {170, 187, 204, 255}},     {"#FFF8", {255, 255, 255, 136}},   {"#12345678", {0x12, 0x34, 0x56, 0x78}},
      {"#00000000", {0, 0, 0, 0}},       {"aBcDeF", {0xAB, 0xCD, 0xEF, 255}},
  };
  for (const Case& c : cases) {
    const std::optional<Color> color = Color::FromHtml(c.text);
    // Has to stop the test here, because the next line dereferences the optional.
    ASSERT_TRUE(color.has_value()) << c.text;
    EXPECT_EQ(Color32(*color), c.expected) << c.text;
  }
  EXPECT_TRUE(*Color::FromHtml("#FF0000") == Color::red());
}

TEST(ColorHtml, RejectsMalformedText) {
  // "red" has an accepted length of three, and "0x1234" and "12 456" have six, so length alone
  // cannot decide.
  for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GGGGGG", " #FFFFFF", "#FFFFFF ",
                           "##FFF", "red", "#12 456", "0x1234"}) {
    EXPECT_FALSE(Color::FromHtml(text).has_value()) << '"' << text << '"';
  }
}

TEST(ColorHtml, ToHtmlRoundTrips) {
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f, 0.8f).ToHtml(), "#336699CC");
  EXPECT_EQ(Color::white().ToHtml(), "#FFFFFFFF");
  EXPECT_EQ(Color(2.0f, -1.0f, 0.0f).ToHtml(), "#FF0000FF");  // channels clamp
  // ToHtml writes eight upper-case digits after #, so only text already in that form can come back
  // identical.
  for (const char* text : {"#00000000", "#7F80817E", "#0A1B2C3D"}) {
    EXPECT_EQ(Color::FromHtml(text)->ToHtml(), text);
  }
}

TEST(ColorBytes, ConversionsRoundEachChannel) {
  // 0.5 * 255 = 127.5 rounds to the even 128; 0.498 * 255 = 126.99 rounds to 127.
  EXPECT_EQ(Color32(Color(0.5f, 0.498f, 1.5f, -0.2f)), Color32(128, 127, 255, 0));
  // 51 / 255 = 0.2 and 102 / 255 = 0.4.
  const Color back(Color32(255, 51, 0, 102));
  EXPECT_TRUE(back == Color(1.0f, 0.2f, 0.0f, 0.4f));
}

TEST(ColorValues, DefaultsAndArithmetic) {
  EXPECT_TRUE(Color() == Color::black());
  EXPECT_EQ(Color(0.1f, 0.2f, 0.3f).a, 1.0f);
  EXPECT_EQ(Color32(Color::yellow()), Color32(255, 235, 4, 255));
  EXPECT_TRUE(Color(0.5f, 1, 1, 1) * Color(0.5f, 0.2f, 1, 0) == Color(0.25f, 0.2f, 1, 0));
  EXPECT_TRUE(Color::white() * 0.5f == Color(0.5f, 0.5f, 0.5f, 0.5f));
  // Sums are not clamped: the alphas give 1 + 1 - 0 = 2.
  EXPECT_TRUE(Color::red() + Color::blue() - Color::clear() == Color(1, 0, 1, 2));
  // Lerp limits t to 1 and stops at white; LerpUnclamped below carries on to twice gray, alpha
  // included.
  EXPECT_TRUE(Color::Lerp(Color::black(), Color::white(), 2.0f) == Color::white());
  EXPECT_TRUE(Color::LerpUnclamped(Color::clear(), Color::gray(), 2.0f) == Color(1, 1, 1, 2));
}

}  // namespace
}  // namespace engine

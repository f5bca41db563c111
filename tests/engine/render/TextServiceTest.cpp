// Text images: sizes that follow the font size, wrapping, the cache's lifetime, and a missing
// font that logs once and draws nothing.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/RenderModule.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

// Asks the text service for images of short strings and checks their size, their ink and how long
// they stay cached. Render() hands back a texture with its size, or no texture when there is
// nothing to draw or no usable font. Cached images live from frame to frame, so the cache test
// uses test.Step() to end a frame and let unrequested ones go.
class TextServiceTest : public ::testing::Test {
 protected:
  TextService& text() { return Rendering().text(); }
  TestRuntime test;
};

TEST_F(TextServiceTest, RendersWhiteGlyphsSizedByTheFont) {
  const TextImage small = text().Render("Endless", 20);
  const TextImage large = text().Render("Endless", 60);
  ASSERT_TRUE(small.texture);
  ASSERT_TRUE(large.texture);
  // Three times the font size should give about three times the image; 2.5 leaves room for
  // rounding.
  EXPECT_GT(large.size.x, small.size.x * 2.5f);
  EXPECT_GT(large.size.y, small.size.y * 2.5f);
  EXPECT_EQ(large.size.x, static_cast<float>(large.texture->width()));
  bool sawInk = false;
  for (const Color& pixel : large.texture->GetPixels()) {
    if (pixel.a > 0.5f) {
      sawInk = true;
      // The colour is rebuilt without its alpha, so glyph edges that are only partly covered must
      // be pure white too.
      EXPECT_EQ(Color(pixel.r, pixel.g, pixel.b), Color::white());
    }
  }
  EXPECT_TRUE(sawInk);
  EXPECT_GT(text().LineHeight(60), text().LineHeight(20));
}

TEST_F(TextServiceTest, WrapsAtTheWidthAndBreaksAtNewLines) {
  const TextImage line = text().Render("one two three four", 30);
  const TextImage wrapped = text().Render("one two three four", 30, TextAlignment::Center, 120);
  const TextImage broken = text().Render("one\ntwo", 30);
  ASSERT_TRUE(line.texture && wrapped.texture && broken.texture);
  EXPECT_LE(wrapped.size.x, 120.0f);
  EXPECT_GE(wrapped.size.y, line.size.y * 2.0f);
  EXPECT_GE(broken.size.y, line.size.y * 2.0f);
}

TEST_F(TextServiceTest, TheSameRequestGivesTheSameImageUntilAFrameGoesByWithoutIt) {
  const TextImage first = text().Render("Score", 40);
  EXPECT_EQ(text().Render("Score", 40).texture, first.texture);
  EXPECT_NE(text().Render("Score", 41).texture, first.texture);
  test.Step();  // asked for in this frame: kept
  // Three distinct calls made only two images, one for size 40 and one for 41.
  EXPECT_EQ(text().cachedImageCount(), 2);
  test.Step();  // not asked for: freed
  EXPECT_EQ(text().cachedImageCount(), 0);
}

TEST_F(TextServiceTest, EmptyTextAndNonPositiveSizesDrawNothing) {
  EXPECT_FALSE(text().Render("", 30).texture);
  EXPECT_FALSE(text().Render("x", 0).texture);
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(TextServiceTest, AMissingFontLogsOnceAndDrawsNoText) {
  text().SetFontPath("/nowhere/NoSuchFont.ttf");
  EXPECT_FALSE(text().Render("Hello", 30).texture);
  // Another size makes this a new request, yet it must not log the missing font again; neither may
  // LineHeight, which gives 0.
  EXPECT_FALSE(text().Render("Hello", 31).texture);
  EXPECT_EQ(text().LineHeight(30), 0);
  ASSERT_EQ(test.Errors().size(), 1u);
  EXPECT_THAT(test.Errors()[0], HasSubstr("the font '/nowhere/NoSuchFont.ttf' cannot be opened"));

  // A failed font is not final: setting a usable path makes the same request work.
  text().SetFontPath(TextService::kDefaultFontPath);
  EXPECT_TRUE(text().Render("Hello", 30).texture);
}

}  // namespace
}  // namespace engine::testing

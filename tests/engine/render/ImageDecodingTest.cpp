// An SVG that declares its size in whole pixels is loaded at that size without rasterising it;
// its own raster is made on first use and is the one an eager load gives.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/render/ImageDecoding.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// The shapes fill a 40 x 30 picture: the rectangle covers x 0 to 20 and y 0 to 10, the circle x 21
// to 39 and y 11 to 29. The circle's half-transparent fill brings partial alpha into the raster
// comparison.
const char* const kShapes =
    R"(<rect x="0" y="0" width="20" height="10" fill="#ff0000"/><circle cx="30" cy="20" r="9" fill="#0000ff80"/>)";

// The attributes go into the root tag unaltered, so a case controls the quotes, units and spelling
// that the size reader sees.
std::string Svg(const std::string& rootAttributes) {
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" " + rootAttributes + ">" + kShapes + "</svg>";
}

// The size SDL2_image rasterises the file at, or nullopt when it gives none.
std::optional<SvgSize> RasterisedSize(const std::string& svg) {
  // The stream reads the string's own memory without copying it, so the string must outlive the
  // stream.
  SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* surface = IMG_LoadSVG_RW(stream);
  // The SVG loader leaves the stream open. Closing it before the null check releases it when
  // rasterising fails too.
  SDL_RWclose(stream);
  if (!surface) return std::nullopt;
  const SvgSize size{surface->w, surface->h};
  SDL_FreeSurface(surface);
  return size;
}

struct RootCase {
  const char* name;
  const char* attributes;
  bool declared;  // read without rasterising
};
void PrintTo(const RootCase& c, std::ostream* out) { *out << c.name; }

class DeclaredSvgSizeTest : public ::testing::TestWithParam<RootCase> {
 protected:
  TestRuntime test;
};

TEST_P(DeclaredSvgSizeTest, IsTheRasterisedSizeOrNothing) {
  const std::string svg = Svg(GetParam().attributes);
  const std::optional<SvgSize> declared = DeclaredSvgSize(svg);
  ASSERT_EQ(declared.has_value(), GetParam().declared);
  // Cases that declare no size end here, since there is nothing to compare with the raster.
  if (!declared) return;
  const std::optional<SvgSize> rasterised = RasterisedSize(svg);
  ASSERT_TRUE(rasterised);
  EXPECT_EQ(declared->width, rasterised->width);
  EXPECT_EQ(declared->height, rasterised->height);
}

// ScaledViewBox expects 80 x 60, the root's width and height, and not the 40 x 30 of its viewBox.
// StrokeWidthIsNoWidth catches a reader that takes the tail of "stroke-width" for a width.
INSTANTIATE_TEST_SUITE_P(
    Roots, DeclaredSvgSizeTest,
    ::testing::Values(RootCase{"WholePixels", R"(width="40" height="30" viewBox="0 0 40 30")", true},
                      RootCase{"PxUnits", R"(width='40px' height='30px')", true},
                      RootCase{"ScaledViewBox", R"(width="80" height="60" viewBox="0 0 40 30")", true},
                      RootCase{"Fractions", R"(width="40.5" height="30")", false},
                      RootCase{"OtherUnits", R"(width="4cm" height="3cm")", false},
                      RootCase{"Percentages", R"(width="100%" height="100%" viewBox="0 0 40 30")", false},
                      RootCase{"ViewBoxOnly", R"(viewBox="0 0 40 30")", false},
                      RootCase{"StrokeWidthIsNoWidth", R"(stroke-width="4" height="30")", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DeferredSvgTest, ItsFirstUseGivesTheEagerRasterExactly) {
  TestRuntime test;
  // "40.0" is read by the rasteriser alone, so that file is rasterised as it loads.
  const std::shared_ptr<Texture2D> deferred = DecodeImage(Svg(R"(width="40" height="30")"), "deferred.svg");
  const std::shared_ptr<Texture2D> eager = DecodeImage(Svg(R"(width="40.0" height="30.0")"), "eager.svg");
  ASSERT_TRUE(deferred && eager);
  EXPECT_EQ(deferred->width(), 40);
  EXPECT_EQ(deferred->height(), 30);
  // Checked before any pixels are read: asking for the width and height must leave the source in
  // place, while GetRawTextureData below counts as the first use.
  EXPECT_TRUE(deferred->svgSource());
  const std::span<const uint8_t> deferredPixels = deferred->GetRawTextureData();
  const std::span<const uint8_t> eagerPixels = eager->GetRawTextureData();
  // Spans have no equality operator, so both are copied into vectors to compare size and bytes
  // together.
  EXPECT_EQ(std::vector<uint8_t>(deferredPixels.begin(), deferredPixels.end()),
            std::vector<uint8_t>(eagerPixels.begin(), eagerPixels.end()));
  // Texture rows count from the bottom: row 25 of 30 is row 4 from the top, inside the red
  // rectangle's ten rows.
  EXPECT_EQ(Texture2D(*deferred).GetPixel(5, 25), Color::red()) << "a copy has the pixels too";
  EXPECT_TRUE(test.Errors().empty());
}

}  // namespace
}  // namespace engine::testing

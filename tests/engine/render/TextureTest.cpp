// Textures and render textures in memory: pixel reads and writes, the two formats, Apply, the
// copies, blits and draws of Graphics.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Small textures are written, copied and drawn into in memory, then read back as colours, raw
// bytes or content versions. Texture2D writes wait for Apply before they count as new content,
// while render textures and the destinations of copies change at once, and several tests turn on
// that difference. Channels are stored in eight bits, so colours that pass through storage are
// mostly compared through ExpectColorNear, whose default tolerance is one step of 1/255. Refused
// operations are checked through the errors the fixture's runtime has collected.
void ExpectColorNear(const Color& actual, const Color& expected, float tolerance = 1.0f / 255.0f) {
  EXPECT_NEAR(actual.r, expected.r, tolerance);
  EXPECT_NEAR(actual.g, expected.g, tolerance);
  EXPECT_NEAR(actual.b, expected.b, tolerance);
  EXPECT_NEAR(actual.a, expected.a, tolerance);
}

// Initialising this constant registers the shader as the program starts, so the name is known when
// the blit test makes its material. Nothing reads the constant itself, hence maybe_unused.
[[maybe_unused]] const bool invertRegistered =
    RegisterShader({"TestInvert", {"_MainTex"}, [](const Material&, const Texture* source) -> PixelShader {
                      // The returned function holds only a pointer to the source, which must stay
                      // alive while the pixels are computed. Alpha passes through uninverted.
                      return [source](Vector2 uv) {
                        const Color c = source->GetPixelBilinear(uv.x, uv.y);
                        return Color(1.0f - c.r, 1.0f - c.g, 1.0f - c.b, c.a);
                      };
                    }});

class TextureTest : public ::testing::Test {
 protected:
  TestRuntime test;
};

TEST_F(TextureTest, PixelsRoundTripAndR8KeepsOnlyRed) {
  struct Case {
    TextureFormat format;
    Color written;
    Color read;
  };
  const Case cases[] = {
      {TextureFormat::RGBA32, Color(0.2f, 0.4f, 0.6f, 0.8f), Color(0.2f, 0.4f, 0.6f, 0.8f)},
      {TextureFormat::R8, Color(0.2f, 0.4f, 0.6f, 0.8f), Color(0.2f, 0.0f, 0.0f, 1.0f)},
      {TextureFormat::RGBA32, Color(2.0f, -1.0f, 0.5f, 1.0f), Color(1.0f, 0.0f, 0.5f, 1.0f)},  // clamped
  };
  for (const Case& c : cases) {
    Texture2D texture(4, 3, c.format);
    // This is the last texel of a 4 x 3 texture; with width and height swapped it would fall
    // outside.
    texture.SetPixel(3, 2, c.written);
    ExpectColorNear(texture.GetPixel(3, 2), c.read);
    // An untouched R8 texel reads as opaque black, because the format has no alpha to store and
    // reads it as 1; an untouched RGBA32 texel is fully transparent.
    ExpectColorNear(texture.GetPixel(0, 0), c.format == TextureFormat::R8 ? Color(0, 0, 0, 1) : Color::clear());
  }
}

TEST_F(TextureTest, RowsRunBottomToTopAndReadsOutsideClampToTheEdge) {
  Texture2D texture(2, 2, TextureFormat::R8);
  // The first two colours are the bottom row, the last two the top. In bytes, 0.2 is 51 and 0.6 is
  // 153.
  texture.SetPixels(std::vector<Color>{Color(0.0f, 0, 0), Color(0.2f, 0, 0), Color(0.6f, 0, 0), Color(1.0f, 0, 0)});
  EXPECT_THAT(texture.GetRawTextureData(), ElementsAre(0, 51, 153, 255));
  EXPECT_NEAR(texture.GetPixel(1, 1).r, 1.0f, 1e-6);   // top right is the last pixel
  EXPECT_NEAR(texture.GetPixel(-5, 9).r, 0.6f, 1e-3);  // clamped to top left
  // The middle of a 2 x 2 texture is equally far from all four texel centres, so each weighs a
  // quarter: 1.8 / 4 = 0.45.
  EXPECT_NEAR(texture.GetPixelBilinear(0.5f, 0.5f).r, (0.0f + 0.2f + 0.6f + 1.0f) / 4.0f, 2e-3);
}

TEST_F(TextureTest, WritesOutsideOrOfTheWrongSizeAreReportedAndChangeNothing) {
  Texture2D texture(2, 2);
  texture.SetPixel(2, 0, Color::white());
  texture.SetPixels(std::vector<Color>(3, Color::white()));
  // A 2 x 2 texture of four bytes a texel needs 16 bytes, so 15 is one short; the call before it
  // gives three colours where four are needed.
  texture.LoadRawTextureData(std::vector<uint8_t>(15, 255));
  EXPECT_THAT(test.Errors(), ElementsAre(HasSubstr("SetPixel(2, 0) is outside the 2x2 texture"),
                                         HasSubstr("3 colours for a 2x2 texture"), HasSubstr("15 bytes")));
  EXPECT_FALSE(texture.hasPendingChanges());
  for (Color pixel : texture.GetPixels()) EXPECT_EQ(pixel, Color::clear());
}

TEST_F(TextureTest, ApplyMakesNewContentOnlyAfterAChange) {
  Texture2D texture(8, 8, TextureFormat::R8);
  const uint64_t initial = texture.contentVersion();
  texture.Apply();
  EXPECT_EQ(texture.contentVersion(), initial);
  texture.SetPixel(1, 1, Color::white());
  EXPECT_EQ(texture.contentVersion(), initial) << "a write is not drawn before Apply";
  EXPECT_TRUE(texture.hasPendingChanges());
  texture.Apply();
  EXPECT_GT(texture.contentVersion(), initial);
  const uint64_t applied = texture.contentVersion();
  texture.Apply();
  EXPECT_EQ(texture.contentVersion(), applied);
}

TEST_F(TextureTest, ATextureKnowsWhichTexelsChangedSinceAVersion) {
  Texture2D mask(16, 16, TextureFormat::R8);
  const uint64_t start = mask.contentVersion();
  // An empty rectangle means that nothing is known to have changed, which differs from the nullopt
  // at the end, where the answer is not known.
  EXPECT_EQ(mask.ChangedSince(start), TexelRect{}) << "nothing yet";
  mask.SetPixel(3, 4, Color::white());
  mask.SetPixel(6, 2, Color::white());
  EXPECT_EQ(mask.ChangedSince(start), TexelRect{}) << "written but not applied";
  mask.Apply();
  const uint64_t afterDab = mask.contentVersion();
  // The upper corner is exclusive: writes at (3, 4) and (6, 2) span x 3 to 6 and y 2 to 4, which
  // gives 3, 2, 7, 5.
  EXPECT_EQ(mask.ChangedSince(start), (TexelRect{3, 2, 7, 5})) << "the block around both writes";
  mask.SetPixel(10, 10, Color::white());
  mask.Apply();
  EXPECT_EQ(mask.ChangedSince(afterDab), (TexelRect{10, 10, 11, 11}));
  // Separate changes are merged into one rectangle around them all, including texels between them
  // that were never written.
  EXPECT_EQ(mask.ChangedSince(start), (TexelRect{3, 2, 11, 11})) << "both changes";
  mask.SetPixels(std::vector<Color>(256, Color::black()));
  mask.Apply();
  EXPECT_EQ(mask.ChangedSince(afterDab), (TexelRect{0, 0, 16, 16})) << "a whole rewrite";

  // Red alternates between 0 and 1, so each write differs from the one before it.
  for (uint64_t i = 0; i < Texture::kTrackedChanges; ++i) {
    mask.SetPixel(0, 0, Color(static_cast<float>(i % 2), 0, 0));
    mask.Apply();
  }
  // Two changes were already applied after this version, so with the loop's there are more than
  // the texture tracks. A caller given nullopt has to treat the whole texture as changed.
  EXPECT_EQ(mask.ChangedSince(afterDab), std::nullopt) << "too long ago to know: everything may have";
}

TEST_F(TextureTest, ACopyMarksChangedOnlyTheTexelsItChanged) {
  Texture2D source(8, 8, TextureFormat::R8);
  RenderTexture target(8, 8, TextureFormat::R8);
  source.SetPixel(2, 5, Color::white());
  source.SetPixel(4, 6, Color::white());
  source.Apply();
  const uint64_t before = target.contentVersion();
  ASSERT_TRUE(Graphics::CopyTexture(source, target));
  // The target starts out equal to the source except at (2, 5) and (4, 6), so only the block
  // around those two is marked, though the copy covers all 64 texels.
  EXPECT_EQ(target.ChangedSince(before), (TexelRect{2, 5, 5, 7}));
  EXPECT_EQ(target.GetPixel(4, 6).r, 1.0f);
  const uint64_t copied = target.contentVersion();
  ASSERT_TRUE(Graphics::CopyTexture(source, target));
  EXPECT_EQ(target.ChangedSince(copied), TexelRect{}) << "the same picture again changes no texel";
}

TEST_F(TextureTest, RenderTextureWritesCountAtOnce) {
  RenderTexture target(4, 4, TextureFormat::R8);
  const uint64_t before = target.contentVersion();
  target.Clear(Color::white());
  EXPECT_GT(target.contentVersion(), before);
  // White comes back as pure red, since R8 keeps one channel; no Apply is needed before reading or
  // for the version to rise.
  for (Color pixel : target.GetPixels()) ExpectColorNear(pixel, Color(1, 0, 0, 1));
}

TEST_F(TextureTest, CopiesConvertFormatsAndRefuseOtherSizes) {
  RenderTexture mask(2, 1, TextureFormat::R8);
  mask.Clear(Color(0.5f, 0.9f, 0.9f, 0.9f));
  Texture2D colour(2, 1, TextureFormat::RGBA32);
  ASSERT_TRUE(Graphics::CopyTexture(mask, colour));
  ExpectColorNear(colour.GetPixel(1, 0), Color(0.5f, 0.0f, 0.0f, 1.0f), 2.0f / 255.0f);
  EXPECT_FALSE(colour.hasPendingChanges()) << "a copy is drawn content, not a pending write";

  RenderTexture back(2, 1, TextureFormat::R8);
  colour.SetPixel(0, 0, Color(0.25f, 1.0f, 1.0f, 1.0f));
  colour.Apply();
  ASSERT_TRUE(Graphics::CopyTexture(colour, back));
  // 0.25 of 255 is 63.75, stored as 64. The 128 is the mask's 0.5, which has gone through RGBA32
  // and back without drifting.
  EXPECT_THAT(back.GetRawTextureData(), ElementsAre(64, 128));

  RenderTexture other(3, 1, TextureFormat::R8);
  const uint64_t untouched = other.contentVersion();
  // Copying does not scale: a size mismatch returns false, reports both sizes and leaves the
  // destination's version as it was.
  EXPECT_FALSE(Graphics::CopyTexture(mask, other));
  EXPECT_EQ(other.contentVersion(), untouched);
  EXPECT_THAT(test.Errors(), ElementsAre(HasSubstr("the source is 2x1 and the destination 3x1")));
}

TEST_F(TextureTest, CopiedTexturesAreIndependent) {
  Texture2D original(2, 2);
  original.SetPixel(0, 0, Color::red());
  Texture2D copy(original);
  // The copy has its own texels, so a write to it does not show in the original. Reads see written
  // texels even before Apply.
  copy.SetPixel(0, 0, Color::green());
  EXPECT_EQ(original.GetPixel(0, 0), Color::red());
  EXPECT_EQ(copy.GetPixel(0, 0), Color::green());
}

TEST_F(TextureTest, DrawTextureBlendsIntoItsTexelRectOnly) {
  RenderTexture target(8, 8, TextureFormat::RGBA32);
  target.Clear(Color::black());
  Texture2D brush(1, 1);
  brush.SetPixel(0, 0, Color(1.0f, 1.0f, 1.0f, 0.5f));
  // The rectangle covers x 2 to 4 and y 4 to 5. Half-transparent white over opaque black gives 0.5
  // in each colour, and alpha stays 1. The brush was never applied, so drawing in memory uses its
  // texels as written.
  Graphics::DrawTexture(target, Rect(2, 4, 3, 2), brush);
  ExpectColorNear(target.GetPixel(2, 4), Color(0.5f, 0.5f, 0.5f, 1.0f), 2.0f / 255.0f);
  ExpectColorNear(target.GetPixel(4, 5), Color(0.5f, 0.5f, 0.5f, 1.0f), 2.0f / 255.0f);
  // These are the texels just left of, right of, below and above the rectangle.
  for (auto [x, y] : std::vector<std::pair<int, int>>{{1, 4}, {5, 4}, {2, 3}, {2, 6}}) {
    EXPECT_EQ(target.GetPixel(x, y), Color::black()) << x << ", " << y;
  }
  Graphics::DrawTexture(target, Rect(6, 6, 10, 10), brush);  // partly outside: clipped
  ExpectColorNear(target.GetPixel(7, 7), Color(0.5f, 0.5f, 0.5f, 1.0f), 2.0f / 255.0f);
}

// A picture drawn scaled, tinted, faded out or partly off its target, over a half-transparent
// background or one with no alpha, in both filter modes, byte for byte as the drawing has always
// made it (the videos are drawn this way, a frame at a time): FNV-1a of the target's bytes.
TEST_F(TextureTest, DrawTextureMakesTheSameBytesAsEver) {
  Texture2D picture(7, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 7; ++x) {
      // The formulas give neighbouring texels different colours and alphas from 0 to 1, so
      // filtering mixes transparent with opaque. Texel (1, 1), for example, has blue 1 and alpha
      // 1/6.
      picture.SetPixel(x, y, Color(static_cast<float>(x) / 6.0f, static_cast<float>(y) / 4.0f,
                                   static_cast<float>((x + y) % 3) / 2.0f, static_cast<float>((x * 5 + y * 3) % 7) / 6.0f));
    }
  }
  picture.Apply();
  const Color halfSeen(0.2f, 0.4f, 0.6f, 0.5f);
  const Color unseen(0.2f, 0.4f, 0.6f, 0.0f);
  // The edges fall between texels (x from 3.3 to 32.8), so the result depends on how partly
  // covered texels are treated.
  const Rect enlarged(3.3f, 2.7f, 29.5f, 21.2f);
  const Color tint(1.0f, 0.8f, 0.6f, 0.7f);
  struct Case {
    const char* what;
    Color background;
    FilterMode filter;
    Rect texels;
    Color tint;
    uint64_t bytesHash;
  };
  // The hashes are tied to the picture, the target's size and the case's own fields; changing any
  // of them, or the rounding of a single byte, gives another value. The second rectangle spans x
  // -4.5 to 1, and the third runs past both 40 and 30.
  const Case cases[] = {
      {"enlarged and tinted", halfSeen, FilterMode::Bilinear, enlarged, tint,
       7173610621624748357ull},
      {"shrunk, off the left", halfSeen, FilterMode::Bilinear, Rect(-4.5f, 10.25f, 5.5f, 3.5f), Color::white(),
       8848838204590750542ull},
      {"off the top right", halfSeen, FilterMode::Bilinear, Rect(30.6f, 22.1f, 20.0f, 15.0f), Color(0.3f, 1.0f, 1.0f, 1.0f),
       13050286361155950004ull},
      {"point filtered", halfSeen, FilterMode::Point, Rect(1.5f, 1.5f, 33.0f, 23.0f), Color::white(),
       8819610917431543552ull},
      {"faded out", halfSeen, FilterMode::Bilinear, enlarged, Color(1.0f, 1.0f, 1.0f, 0.0f),
       17198731798282490917ull},
      {"over no alpha", unseen, FilterMode::Bilinear, enlarged, tint,
       16495995770067637736ull},
      {"faded out over no alpha", unseen, FilterMode::Bilinear, enlarged, Color(1.0f, 1.0f, 1.0f, 0.0f),
       7840181828389292197ull},
  };
  for (const Case& drawn : cases) {
    // A new target for each case keeps one blend from showing through the next. The picture is
    // shared, so its filter mode is set again every time.
    RenderTexture target(40, 30, TextureFormat::RGBA32);
    target.Clear(drawn.background);
    picture.filterMode = drawn.filter;
    Graphics::DrawTexture(target, drawn.texels, picture, drawn.tint);
    uint64_t hash = 0xcbf29ce484222325ull;
    // The product is meant to wrap at 64 bits, as FNV-1a does, and the bytes must be taken in
    // order.
    for (const uint8_t byte : target.GetRawTextureData()) hash = (hash ^ byte) * 0x100000001b3ull;
    EXPECT_EQ(hash, drawn.bytesHash) << drawn.what;
  }
}

TEST_F(TextureTest, BlitScalesOrRunsTheMaterialsShaderOverTheSource) {
  RenderTexture source(2, 2);
  source.Clear(Color(0.25f, 0.5f, 1.0f, 1.0f));
  RenderTexture scaled(4, 4);
  // Without a material the blit stretches the 2 x 2 source over the 4 x 4 target; the source is
  // one flat colour, so any texel can be checked.
  Graphics::Blit(source, scaled);
  ExpectColorNear(scaled.GetPixel(3, 0), Color(0.25f, 0.5f, 1.0f, 1.0f));

  Material invert("TestInvert");
  Graphics::Blit(source, source, &invert);  // in place, from a snapshot
  // Inverting gives 1 - 0.25 = 0.75, 1 - 0.5 = 0.5 and 1 - 1 = 0, with alpha kept. The colour has
  // been stored in eight bits twice, so two steps of error are allowed.
  ExpectColorNear(source.GetPixel(1, 1), Color(0.75f, 0.5f, 0.0f, 1.0f), 2.0f / 255.0f);
}

}  // namespace
}  // namespace engine::testing

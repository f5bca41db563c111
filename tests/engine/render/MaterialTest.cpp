// Materials: named properties and their defaults, and the shader's composite, which is run
// again only when something it reads has changed.
#include <algorithm>
#include <memory>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

// Counts how often it is built, and paints "_Color" scaled by "_Strength".
int& CountingShaderRuns() {
  // One counter for the whole process, returned by reference so that the shader can add to it and
  // the fixture can reset it.
  static int runs = 0;
  return runs;
}
// The initialiser registers the shader before any test runs. The variable exists just to hold the
// call's result.
[[maybe_unused]] const bool countingRegistered =
    RegisterShader({"TestCounting", {"_MainTex", "_Color", "_Strength"}, [](const Material& material, const Texture*) -> PixelShader {
                      // Counted where the pixel shader is built, not in the lambda it returns, so
                      // the count does not grow with the number of texels.
                      ++CountingShaderRuns();
                      const Color color = material.color() * material.GetFloat("_Strength");
                      // The colour is captured by value, so the pixel shader does not depend on
                      // the material after it is built.
                      return [color](Vector2) { return color; };
                    }});

class MaterialTest : public ::testing::Test {
 protected:
  // The counter outlives a test, so counts left by an earlier one would otherwise leak into the
  // next.
  void SetUp() override { CountingShaderRuns() = 0; }
  TestRuntime test;
};

TEST_F(MaterialTest, UnsetPropertiesReadAsNeutralValues) {
  Material material;
  EXPECT_EQ(material.shader().name, "Default");
  EXPECT_EQ(material.color(), Color::white());
  EXPECT_EQ(material.GetFloat("_Anything"), 0.0f);
  EXPECT_EQ(material.GetVector("_UV"), Vector4::zero());
  EXPECT_EQ(material.GetTexture("_MainTex"), nullptr);
  // Having a property is separate from having a value for it: "_MainTex" exists here although it
  // has just read as null.
  EXPECT_TRUE(material.HasProperty("_MainTex"));
  EXPECT_FALSE(material.HasProperty("_Mask"));
  material.SetInt("_Steps", 3);
  EXPECT_EQ(material.GetInt("_Steps"), 3);
}

TEST_F(MaterialTest, ACopyHasItsOwnProperties) {
  Material shared("MaskBlend");
  shared.SetColor(Color::red());
  // The copy is changed after it is made, so a property store shared between the two would turn
  // the first material green as well.
  Material own(shared);
  own.SetColor(Color::green());
  EXPECT_EQ(shared.color(), Color::red());
  EXPECT_EQ(own.color(), Color::green());
  EXPECT_EQ(own.shader().name, "MaskBlend");
}

TEST_F(MaterialTest, TheCompositeIsRedoneOnlyWhenAnInputChanged) {
  Material material("TestCounting");
  material.SetColor(Color(1.0f, 0.5f, 0.0f, 1.0f));
  material.SetFloat("_Strength", 1.0f);
  auto picture = std::make_shared<Texture2D>(4, 2);
  struct Step {
    const char* what;
    std::function<void()> change;
    // The total since the test began, not the runs of this step; a step that repeats the previous
    // number must not have run the shader.
    int runs;
  };
  // The order matters because each step keeps what the earlier ones did. Writing a pixel leaves
  // the total at 2, and the Apply that follows raises it to 3.
  const Step steps[] = {
      {"first use", [] {}, 1},
      {"nothing changed", [] {}, 1},
      {"a property", [&] { material.SetFloat("_Strength", 0.5f); }, 2},
      {"a written but not applied source", [&] { picture->SetPixel(0, 0, Color::red()); }, 2},
      {"the source applied", [&] { picture->Apply(); }, 3},
      {"a texture property set", [&] { material.SetMainTexture(std::make_shared<Texture2D>(8, 8)); }, 4},
  };
  const Texture* output = nullptr;
  for (const Step& step : steps) {
    step.change();
    output = material.Composite(picture.get());
    ASSERT_NE(output, nullptr) << step.what;
    EXPECT_EQ(CountingShaderRuns(), step.runs) << step.what;
  }
  // The source passed in is 4 x 2 and the texture set in the last step is 8 x 8, so the output
  // takes its width from the latter.
  EXPECT_EQ(output->width(), 8) << "sized by the largest input";
  const Color pixel = output->GetPixel(3, 3);
  // The colour (1, 0.5, 0) times the last strength 0.5 gives (0.5, 0.25, 0). Neither 0.5 nor 0.25
  // is a whole number of 255ths, hence the tolerance of two steps.
  EXPECT_NEAR(pixel.r, 0.5f, 2.0f / 255.0f);
  EXPECT_NEAR(pixel.g, 0.25f, 2.0f / 255.0f);
}

TEST_F(MaterialTest, ADefaultMaterialDoesNotCompositeAndNothingSizesAnEmptyOne) {
  Material plain;
  Texture2D picture(2, 2);
  EXPECT_EQ(plain.Composite(&picture), nullptr);
  Material counting("TestCounting");
  // With no source and no texture set there is nothing to take an output size from. The zero count
  // below shows that the shader is not even built.
  EXPECT_EQ(counting.Composite(nullptr), nullptr);
  EXPECT_EQ(CountingShaderRuns(), 0);
}

TEST_F(MaterialTest, MaskBlendShowsDirtyWhereTheMaskIsBlackAndCleanWhereWhite) {
  auto mask = std::make_shared<Texture2D>(2, 1, TextureFormat::R8);
  // Texel 0 is left unwritten, and the test relies on it reading as black.
  mask->SetPixel(1, 0, Color::white());
  mask->Apply();
  auto clean = std::make_shared<Texture2D>(2, 1);
  auto dirty = std::make_shared<Texture2D>(2, 1);
  for (int x = 0; x < 2; ++x) {
    clean->SetPixel(x, 0, Color::green());
    dirty->SetPixel(x, 0, Color(0.4f, 0.2f, 0.0f));
  }
  Material surface("MaskBlend");
  surface.SetTexture("_Mask", mask);
  surface.SetTexture("_Clean", clean);
  surface.SetTexture("_Dirty", dirty);
  // No source is passed, so the output's size has to come from the material's own textures.
  const Texture* shown = surface.Composite(nullptr);
  ASSERT_NE(shown, nullptr);
  // 0.4 and 0.2 are exactly 102 and 51 of 255, so storing them in eight bits does not move them.
  EXPECT_EQ(shown->GetPixel(0, 0), Color(0.4f, 0.2f, 0.0f)) << "black mask: dirty";
  EXPECT_EQ(shown->GetPixel(1, 0), Color::green()) << "white mask: clean";
}

// A cleaning surface: a small mask over pictures of twice its size, dabbed between frames, first
// where it is already clean. Only the output texels a dab reaches are shaded again, however many
// dabs changed nothing before it, and they come out as a whole shading would.
TEST_F(MaterialTest, ADabOnTheMaskShadesAgainOnlyWhatItReachesAndMatchesAWholeShading) {
  auto mask = std::make_shared<Texture2D>(16, 16, TextureFormat::R8);
  auto clean = std::make_shared<Texture2D>(32, 32);
  auto dirty = std::make_shared<Texture2D>(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      // The clean picture varies along x and the dirty one along y, so a patch shaded at the wrong
      // place would differ from a whole shading.
      clean->SetPixel(x, y, Color(0.0f, static_cast<float>(x) / 31.0f, 1.0f));
      dirty->SetPixel(x, y, Color(0.5f, 0.3f, static_cast<float>(y) / 31.0f));
    }
  }
  const auto surfaceOver = [&](const std::shared_ptr<Texture2D>& maskTexture) {
    auto surface = std::make_unique<Material>("MaskBlend");
    surface->SetTexture("_Mask", maskTexture);
    surface->SetTexture("_Clean", clean);
    surface->SetTexture("_Dirty", dirty);
    return surface;
  };
  const std::unique_ptr<Material> surface = surfaceOver(mask);
  const Texture* shown = surface->Composite(nullptr);
  ASSERT_NE(shown, nullptr);
  // The output's version before the dab is the reference both for "nothing was shaded" in the loop
  // and for the changed area asked for after it.
  const uint64_t beforeDab = shown->contentVersion();
  // Rubbing over what is already clean, a frame at a time: each copy changes no texel, and
  // there are more of them than a texture remembers.
  const Texture2D sameMask(*mask);
  // The inclusive bound makes one more copy than the tracked number of changes, so the mask's
  // history overflows before the real dab arrives.
  for (uint64_t frame = 0; frame <= Texture::kTrackedChanges; ++frame) {
    ASSERT_TRUE(Graphics::CopyTexture(sameMask, *mask));
    EXPECT_EQ(surface->Composite(nullptr)->contentVersion(), beforeDab) << "nothing to shade";
  }

  for (int x = 5; x <= 7; ++x) mask->SetPixel(x, 9, Color::white());
  mask->Apply();
  shown = surface->Composite(nullptr);
  const std::optional<TexelRect> reshaded = shown->ChangedSince(beforeDab);
  ASSERT_TRUE(reshaded.has_value());
  // Along x the dab covers 5 to 7, widened to 4 to 8, which doubled is 8 up to but not including
  // 18. Along y it covers 9, widened to 8 to 10, which gives 16 up to 22.
  EXPECT_EQ(*reshaded, (TexelRect{8, 16, 18, 22})) << "the dab's texels and one on each side, doubled";

  // A new material over a copy of the mask has no earlier output to build on, so its first
  // composite shades every texel and serves as the reference.
  const std::unique_ptr<Material> fresh = surfaceOver(std::make_shared<Texture2D>(*mask));
  const Texture* whole = fresh->Composite(nullptr);
  ASSERT_NE(whole, nullptr);
  EXPECT_EQ(shown->GetRawTextureData().size(), whole->GetRawTextureData().size());
  EXPECT_TRUE(std::ranges::equal(shown->GetRawTextureData(), whole->GetRawTextureData()));
}

TEST_F(MaterialTest, AnUnknownShaderIsReportedAndDrawsAsDefault) {
  Material material("NoSuchShader");
  EXPECT_EQ(material.shader().name, "Default");
  // An assertion, because the next line reads the first error and must not run on an empty list.
  ASSERT_EQ(test.Errors().size(), 1u);
  EXPECT_THAT(test.Errors()[0], HasSubstr("no shader named 'NoSuchShader'"));
}

}  // namespace
}  // namespace engine::testing

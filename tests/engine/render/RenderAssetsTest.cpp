// Render assets by path: images as textures and sprites (SVG and PNG, sidecars), materials from
// their files, and the sorting layers of a project.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "tests/support/TestRuntime.h"
#include "engine/assets/AssetDatabase.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// GoogleTest builds a new fixture for each test, so the runtime, its asset database and the
// collected errors start afresh. That matters because the tests match the whole error list, which
// messages from another test would upset.
class RenderAssetsTest : public ::testing::Test {
 protected:
  AssetDatabase& assets() { return test.runtime().assets; }
  TestRuntime test{TestAssets()};
};

TEST_F(RenderAssetsTest, AnSvgSpriteDefaultsToItsSizeACentredPivotAndAHundredPixelsAUnit) {
  auto sprite = assets().Load<Sprite>("sprites/white.svg");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->rect(), Rect(0, 0, 100, 100));
  EXPECT_EQ(sprite->pivot(), Vector2(50, 50));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0f);
  // Bounds are in units relative to the pivot: a pivot at pixel 50 of 100 puts the centre at 0,
  // and 100 pixels at 100 a unit make a side of 1.
  EXPECT_EQ(sprite->bounds().center, Vector3(0, 0, 0));
  EXPECT_EQ(sprite->bounds().size(), Vector3(1, 1, 0));
  EXPECT_EQ(sprite->texture()->GetPixel(50, 50), Color::white());
  EXPECT_TRUE(sprite->texture()->svgSource()) << "kept to rasterise again at the drawn size";
  // Compares the texture objects, not their pixels: asking for the same path as a sprite, a
  // Texture2D or the base Texture must not load a second copy.
  EXPECT_EQ(assets().Load<Texture2D>("sprites/white.svg"), sprite->texture()) << "one texture for both";
  EXPECT_EQ(assets().Load<Texture>("sprites/white.svg"), sprite->texture());
}

TEST_F(RenderAssetsTest, ASidecarSetsPivotScaleAndFilter) {
  auto sprite = assets().Load<Sprite>("sprites/corner.svg");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->normalizedPivot(), Vector2(0, 0));
  EXPECT_EQ(sprite->bounds().center, Vector3(1.0f, 0.5f, 0));  // 64 x 32 at 32 a unit, from its corner
  EXPECT_EQ(sprite->texture()->filterMode, FilterMode::Point);
  const Texture& texture = *sprite->texture();
  // The halves of the 64 pixel wide image meet at x = 32, so columns 5 and 60 lie well away from
  // any blending at the seam.
  EXPECT_EQ(texture.GetPixel(5, 5), Color::red());     // left half
  EXPECT_EQ(texture.GetPixel(60, 5), Color::blue());   // right half
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(RenderAssetsTest, ABadSidecarIsReportedFieldByFieldAndTheDefaultsStand) {
  auto sprite = assets().Load<Sprite>("sprites/badsidecar.svg");
  ASSERT_TRUE(sprite);
  EXPECT_EQ(sprite->normalizedPivot(), Vector2(0.5f, 0.5f));
  EXPECT_FLOAT_EQ(sprite->pixelsPerUnit(), 100.0f);
  // ElementsAre matches the full list in order, so an extra message, a missing one or a changed
  // order of checks fails here. One bad field must not stop the checks of those after it.
  EXPECT_THAT(test.Errors(), ElementsAre(HasSubstr("badsidecar.svg.json: unknown key 'colour'"), HasSubstr("badsidecar.svg.json: pivot"),
                                         HasSubstr("badsidecar.svg.json: pixelsPerUnit")));
}

TEST_F(RenderAssetsTest, FilesThatAreNoImagesAreReportedAndGiveNothing) {
  EXPECT_FALSE(assets().Load<Sprite>("sprites/notimage.png"));
  EXPECT_FALSE(assets().Load<Sprite>("sprites/missing.svg"));
  // Errors add up over both loads: one message for each failed file, in the order of loading.
  EXPECT_THAT(test.Errors(), ElementsAre(HasSubstr("sprites/notimage.png: not a readable PNG or SVG image"),
                                         HasSubstr("missing.svg")));
}

TEST_F(RenderAssetsTest, APngLoadsWithItsRowsBottomFirst) {
  const std::filesystem::path directory = test.dataDirectory();
  // RGBA32 names the byte order in memory, whatever the machine's endianness, so the byte table
  // below can be copied in unchanged.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 2, 2, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_TRUE(surface);
  const uint8_t rows[16] = {255, 0, 0, 255, 0, 255, 0, 255,     // top: red, green
                            0, 0, 255, 255, 255, 255, 255, 128};  // bottom: blue, half white
  // Copied row by row because a surface's pitch may be larger than the 8 bytes that two pixels
  // take.
  for (int row = 0; row < 2; ++row) std::memcpy(static_cast<uint8_t*>(surface->pixels) + row * surface->pitch, rows + row * 8, 8);
  ASSERT_EQ(IMG_SavePNG(surface, (directory / "quad.png").c_str()), 0);
  SDL_FreeSurface(surface);

  // A second database rooted at the directory the picture was just written to, since the fixture's
  // own one reads the test assets.
  AssetDatabase pictures(directory.string());
  auto texture = pictures.Load<Texture2D>("quad.png");
  ASSERT_TRUE(texture);
  // Row 0 of the file, the top one, is read at y = 1, and the bottom row at y = 0. Four different
  // pixels would reveal a flip in either direction.
  EXPECT_EQ(texture->GetPixel(0, 1), Color::red());
  EXPECT_EQ(texture->GetPixel(1, 1), Color::green());
  EXPECT_EQ(texture->GetPixel(0, 0), Color::blue());
  // The tolerance is far below one 8-bit step (about 0.004), so the alpha must survive as exactly
  // 128.
  EXPECT_NEAR(texture->GetPixel(1, 0).a, 128.0f / 255.0f, 1e-6);
  EXPECT_FALSE(texture->svgSource());
}

TEST_F(RenderAssetsTest, AMaterialFileSetsItsShaderAndEveryKindOfProperty) {
  auto material = assets().Load<Material>("materials/blend.json");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->shader().name, "MaskBlend");
  EXPECT_TRUE(material->HasProperty("_Mask"));
  EXPECT_FALSE(material->HasProperty("_MainTex"));
  EXPECT_EQ(material->GetTexture("_Clean"), assets().Load<Texture>("sprites/white.svg"));
  EXPECT_EQ(material->color(), Color::red());
  EXPECT_FLOAT_EQ(material->GetFloat("_Strength"), 0.25f);
  EXPECT_EQ(material->GetVector("_UV"), Vector4(0.5f, 0.25f, 0, 0));
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(RenderAssetsTest, ABrokenMaterialFileIsReportedAndStillLoads) {
  auto material = assets().Load<Material>("materials/broken.json");
  ASSERT_TRUE(material);
  EXPECT_EQ(material->shader().name, "Default");
  // An unknown shader falls back to "Default" and reading goes on, so the later faults in the file
  // are reported in the same load.
  EXPECT_THAT(test.Errors(), ElementsAre(HasSubstr("no shader named 'NoSuchShader'"),
                                         HasSubstr("materials/broken.json: floats._Radius: expected a number"),
                                         HasSubstr("materials/broken.json: unknown key 'tint'")));
}

TEST_F(RenderAssetsTest, SortingLayersComeFromTheProjectFileInOrder) {
  const SortingLayers& layers = Rendering().sortingLayers();
  EXPECT_EQ(layers.count(), 3);
  // An ID is the layer's position in the list. An unknown name gives -1, as 0 would mean
  // "Default"; an ID past the end gives an empty name.
  EXPECT_EQ(layers.NameToID("Default"), 0);
  EXPECT_EQ(layers.NameToID("Overlay"), 2);
  EXPECT_EQ(layers.NameToID("Nope"), -1);
  EXPECT_EQ(layers.IDToName(1), "Effects");
  EXPECT_EQ(layers.IDToName(7), "");
}

TEST_F(RenderAssetsTest, ASortingLayerFileWithProblemsKeepsItsUsableNames) {
  const std::string file = test.dataDirectory() + "/sorting-layers.json";
  // The temporary stream is destroyed at the end of this statement, which flushes and closes the
  // file before LoadFrom reads it.
  std::ofstream(file) << R"({"layers": ["Back", "Default", "Back", 3, "Front"]})";
  SortingLayers layers;
  layers.LoadFrom(file);
  // "Default" moves to the front although listed second; the repeated "Back" and the number 3 are
  // dropped without leaving a gap, so "Front", fifth in the file, gets ID 2.
  EXPECT_EQ(layers.IDToName(0), "Default");
  EXPECT_EQ(layers.IDToName(1), "Back");
  EXPECT_EQ(layers.IDToName(2), "Front");
  // The indices in the messages are positions in the file, counted from 0, and not the IDs the
  // layers end up with.
  EXPECT_THAT(test.Errors(), ElementsAre(HasSubstr("the first sorting layer must be \"Default\""),
                                         HasSubstr("layers[2]: 'Back' is listed twice"),
                                         HasSubstr("layers[3]: expected a layer name")));
}

}  // namespace
}  // namespace engine::testing

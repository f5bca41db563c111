// A picture that can be made again from its source (an SVG loaded at its declared size) lets go
// of its pixels once the renderer has uploaded them, and a later read makes the same pixels; a
// picture the game has written keeps its pixels, writes and all.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/ScreenPicture.h"

namespace engine::testing {
namespace {

class TexturePixelReleaseTest : public PictureTest {
 protected:
  // Draws `path` at its own size for a frame and gives its texture.
  std::shared_ptr<Texture2D> DrawnAtItsOwnSize(const std::string& path, Vector3 position) {
    GameObject* object = GameObject::Create(path);
    object->transform().SetPosition(position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = runtime.assets.Load<Sprite>(path);
    return renderer->sprite ? renderer->sprite->texture() : nullptr;
  }
  void SetUp() override {
    PictureTest::SetUp();
    ASSERT_TRUE(runtime.scenes.LoadScene("RenderOverlap"));
    runtime.scenes.PerformPendingLoad();
  }
};

std::vector<uint8_t> Bytes(const Texture& texture) {
  const std::span<const uint8_t> raw = texture.GetRawTextureData();
  return {raw.begin(), raw.end()};
}

TEST_F(TexturePixelReleaseTest, AnUploadedSvgPictureLetsGoOfItsPixelsAndMakesTheSameOnesWhenRead) {
  const std::shared_ptr<Texture2D> texture = DrawnAtItsOwnSize("sprites/quadrants.svg", Vector3(0, 0, 0));
  ASSERT_TRUE(texture);
  const std::vector<uint8_t> before = Bytes(*texture);
  ASSERT_TRUE(texture->pixelsInMemory());
  runtime.Step(1.0f / 60.0f);
  const Picture first(Screenshot("first.png"));
  EXPECT_FALSE(texture->pixelsInMemory()) << "the renderer holds the copy that is drawn";

  EXPECT_EQ(Bytes(*texture), before);
  EXPECT_TRUE(texture->pixelsInMemory());
  EXPECT_EQ(Color32(texture->GetPixel(0, 0)), (Color32{before[0], before[1], before[2], before[3]}));
  runtime.Step(1.0f / 60.0f);
  const Picture second(Screenshot("second.png"));
  ASSERT_TRUE(first.loaded() && second.loaded());
  EXPECT_EQ(first.AtWorld(0.2f, 0.2f), second.AtWorld(0.2f, 0.2f));
  EXPECT_EQ(first.AtWorld(-0.2f, -0.2f), second.AtWorld(-0.2f, -0.2f));
}

TEST_F(TexturePixelReleaseTest, APictureTheGameWroteKeepsItsPixels) {
  const std::shared_ptr<Texture2D> texture = DrawnAtItsOwnSize("sprites/stripe.svg", Vector3(0, 0, 0));
  ASSERT_TRUE(texture);
  texture->SetPixel(1, 1, Color::red());
  texture->Apply();
  for (int frame = 0; frame < 2; ++frame) runtime.Step(1.0f / 60.0f);
  EXPECT_TRUE(texture->pixelsInMemory());
  EXPECT_EQ(texture->GetPixel(1, 1), Color::red());
}

}  // namespace
}  // namespace engine::testing

// What the SDL back end hands the rasteriser, drawn by the software renderer: geometry reaching
// far beyond the screen is cut first (whole, the renderer would draw nothing of it).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "tests/engine/render/ScreenPicture.h"

namespace engine::testing {
namespace {

// Screen-space quads of one command, with an optional texture.
class ScreenQuads : public Behaviour, public Drawable {
 public:
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  const Texture* texture = nullptr;

  // A quad of `size` centred on `center`, turned by `degrees`.
  void AddQuad(Vector2 center, Vector2 size, float degrees, const Color& color) {
    const int base = static_cast<int>(vertices.size());
    const Vector2 corners[4] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
    const float radians = degrees * Mathf::Deg2Rad;
    for (const Vector2& corner : corners) {
      const Vector2 offset(corner.x * size.x, corner.y * size.y);
      const Vector2 turned(offset.x * std::cos(radians) - offset.y * std::sin(radians),
                           offset.x * std::sin(radians) + offset.y * std::cos(radians));
      vertices.push_back({Vector3(center + turned), corner + Vector2(0.5f, 0.5f), color});
    }
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }

  void SubmitDraws(DrawList& list) override {
    DrawState state;
    state.space = DrawSpace::Screen;
    state.texture = texture;
    list.AddTriangles(state, vertices, indices);
  }
};

class DrawClippingTest : public PictureTest {
 protected:
  ScreenQuads* AddQuads() { return GameObject::Create("Quads")->AddComponent<ScreenQuads>(); }

  // Where the picture differs from `expected` (at most a few places, as "column,row").
  static std::vector<std::string> Differences(const Picture& picture, const Color32& expected) {
    std::vector<std::string> found;
    for (int row = 0; row < picture.height() && found.size() < 5; ++row) {
      for (int column = 0; column < picture.width() && found.size() < 5; ++column) {
        if (!(picture.At(column, row) == expected)) found.push_back(std::to_string(column) + "," + std::to_string(row));
      }
    }
    return found;
  }
};

TEST_F(DrawClippingTest, AQuadFarLargerThanTheScreenCoversItEvenly) {
  // Half transparent: a gap or an overlap between the cut pieces would show.
  const Color color(0.2f, 0.6f, 0.8f, 0.5f);
  auto white = std::make_shared<Texture2D>(4, 4);
  const std::vector<Color> whitePixels(16, Color::white());
  white->SetPixels(whitePixels);
  white->Apply();
  struct Case {
    const char* name;
    Vector2 size;
    float degrees;
    bool textured;
  };
  for (const Case& quad : {Case{"upright, flat", {60000, 90000}, 0.0f, false}, Case{"turned, flat", {80000, 80000}, 30.0f, false},
                           Case{"turned, textured", {80000, 90000}, -20.0f, true},
                           Case{"past the guard band, textured", {16000, 24000}, 20.0f, true}}) {
    SCOPED_TRACE(quad.name);
    ScreenQuads* quads = AddQuads();
    quads->AddQuad({540, 960}, quad.size, quad.degrees, color);
    if (quad.textured) quads->texture = white.get();
    runtime.Step(1.0f / 60.0f);
    Picture picture(Screenshot("quad.png"));
    ASSERT_TRUE(picture.loaded());
    const Color32 middle = picture.At(picture.width() / 2, picture.height() / 2);
    EXPECT_TRUE(Near(middle, Color32(26, 77, 102)));
    EXPECT_THAT(Differences(picture, middle), ::testing::IsEmpty());
    DestroyImmediate(&quads->gameObject());
  }
}

}  // namespace
}  // namespace engine::testing

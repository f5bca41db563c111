// What canvas graphics hand the renderer each frame: screen positions, colours, order keys,
// textures and clip rectangles (the null backend keeps the frame's draw list).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "engine/assets/AssetDatabase.h"

namespace engine::testing {
namespace {

// Each helper reads the draw list the renderer kept for the last frame, so a test must Step before
// calling one. The pointers ScreenCommands returns point into that list, which is why tests fetch
// them again after another Step instead of reusing the old ones.
class UiDrawingTest : public UiTest {
 protected:
  // The screen-space commands of the last frame, in submission order.
  std::vector<const DrawCommand*> ScreenCommands() {
    std::vector<const DrawCommand*> found;
    for (const DrawCommand& command : Rendering().lastFrame().commands()) {
      // Commands in other draw spaces are skipped, so the counts the tests check cover
      // screen-space output alone.
      if (command.state.space == DrawSpace::Screen) found.push_back(&command);
    }
    return found;
  }
  // The box around a command's vertices.
  Rect Bounds(const DrawCommand& command) {
    const auto& vertices = Rendering().lastFrame().vertices();
    // Both corners start at the first vertex, not at zero, or a box away from the origin would be
    // stretched to reach it. The command must own at least one vertex, because this read happens
    // before vertexCount is looked at.
    Vector2 low(vertices[static_cast<size_t>(command.firstVertex)].position), high = low;
    for (int i = 0; i < command.vertexCount; ++i) {
      const Vector2 p(vertices[static_cast<size_t>(command.firstVertex + i)].position);
      low = Vector2::Min(low, p);
      high = Vector2::Max(high, p);
    }
    // MinMaxRect takes two corners while the Rect constructor takes a size: corners (100, 200) and
    // (400, 600) equal Rect(100, 200, 300, 400).
    return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
  }
  Color ColorOf(const DrawCommand& command) {
    // One vertex stands for the whole command, which is enough while a graphic has a single
    // colour.
    return Rendering().lastFrame().vertices()[static_cast<size_t>(command.firstVertex)].color;
  }
};

TEST_F(UiDrawingTest, GraphicsDrawInHierarchyOrderAtTheirScreenRectanglesInTheirColours) {
  Canvas& canvas = MakeCanvas("Canvas", 7);
  Image& back = MakeImage("Back", canvas.transform(), Rect(100, 200, 300, 400));
  back.color = Color(1, 0, 0, 1);
  Image& front = MakeImage("Front", back.transform(), Rect(50, 50, 100, 100));
  front.color = Color(0, 0, 1, 0.8f);
  front.gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  test.Step();

  const auto commands = ScreenCommands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(Bounds(*commands[0]), Rect(100, 200, 300, 400));
  // Front's position counts from Back's corner: 100 + 50 = 150 across and 200 + 50 = 250 up. The
  // parent comes first in the list, so the child paints over it.
  EXPECT_EQ(Bounds(*commands[1]), Rect(150, 250, 100, 100));
  EXPECT_EQ(ColorOf(*commands[0]), Color(1, 0, 0, 1));
  // The group's alpha multiplies the image's own: 0.8 * 0.5 = 0.4. Red, green and blue stay as
  // they were.
  EXPECT_EQ(ColorOf(*commands[1]), Color(0, 0, 1, 0.4f));
  EXPECT_EQ(commands[0]->state.key.layer, SortKey::kOverlayCanvas);
  EXPECT_EQ(commands[0]->state.key.order, 7);
  EXPECT_EQ(commands[0]->state.texture, nullptr);
  EXPECT_FALSE(commands[0]->state.clip.has_value());
}

TEST_F(UiDrawingTest, AMaskClipsWhatLiesBelowItButNotItsOwnGraphic) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& view = MakeImage("View", canvas.transform(), Rect(100, 100, 400, 300));
  view.gameObject().AddComponent<RectMask2D>();
  // On screen the row spans y = 50 to 150 while the view starts at y = 100, so its lower half
  // sticks out of the mask.
  MakeImage("Row", view.transform(), Rect(0, -50, 400, 100));
  test.Step();

  const auto commands = ScreenCommands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_FALSE(commands[0]->state.clip.has_value());
  ASSERT_TRUE(commands[1]->state.clip.has_value());
  // The clip is the view's rectangle in screen pixels, not the part of the row that remains
  // visible.
  EXPECT_EQ(*commands[1]->state.clip, Rect(100, 100, 400, 300));
}

TEST_F(UiDrawingTest, NothingIsDrawnOffACanvasOnADisabledCanvasOrFullyFaded) {
  struct Case {
    const char* name;
    std::function<void(Canvas& canvas, Image& image)> change;
  };
  const std::vector<Case> cases = {
      {"no canvas above", [](Canvas&, Image& image) { image.transform().SetParent(nullptr); }},
      {"disabled canvas", [](Canvas& canvas, Image&) { canvas.SetEnabled(false); }},
      {"faded group", [](Canvas&, Image& image) { image.gameObject().AddComponent<CanvasGroup>()->alpha = 0.0f; }},
      {"disabled image", [](Canvas&, Image& image) { image.SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A runtime and scene per case keep one case's change, such as a disabled canvas, from
    // reaching the next.
    TestRuntime fresh{TestAssets()};
    Canvas& canvas = MakeCanvas("Canvas");
    Image& image = MakeImage("Image", canvas.transform(), Rect(0, 0, 100, 100));
    fresh.Step();
    // The image must draw once before the change; otherwise an empty list afterwards would prove
    // nothing.
    ASSERT_EQ(ScreenCommands().size(), 1u);
    c.change(canvas, image);
    fresh.Step();
    EXPECT_TRUE(ScreenCommands().empty());
  }
}

TEST_F(UiDrawingTest, ImagesDrawTheirSpritesTextureWholeOrFilled) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& image = MakeImage("Image", canvas.transform(), Rect(0, 0, 100, 100));
  image.sprite = Assets().Load<Sprite>("sprites/white.svg");
  ASSERT_TRUE(image.sprite);
  test.Step();
  ASSERT_EQ(ScreenCommands().size(), 1u);
  EXPECT_EQ(ScreenCommands()[0]->state.texture, image.sprite->texture().get());
  EXPECT_EQ(ScreenCommands()[0]->vertexCount, 4);

  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Horizontal;
  image.fillAmount = 0.25f;
  test.Step();
  // A quarter of the 100-wide image is left, 100 * 0.25 = 25, measured from its left edge at full
  // height.
  EXPECT_EQ(Bounds(*ScreenCommands()[0]), Rect(0, 0, 25, 100));
  image.fillAmount = 0.0f;
  test.Step();
  // A fill of zero submits no command at all, rather than a quad without width.
  EXPECT_TRUE(ScreenCommands().empty());
}

TEST_F(UiDrawingTest, ARawImageShowsItsTexturesUvRect) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto* raw = MakeRect("Raw", canvas.transform(), Rect(0, 0, 200, 100)).gameObject().AddComponent<RawImage>();
  raw->texture = std::make_shared<Texture2D>(8, 8);
  // The rectangle is in texture fractions, x from 0.5 to 1, so the right half of the texture is
  // stretched over the whole image.
  raw->uvRect = Rect(0.5f, 0.0f, 0.5f, 1.0f);
  test.Step();
  const auto commands = ScreenCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0]->state.texture, raw->texture.get());
  const DrawVertex& first = Rendering().lastFrame().vertices()[static_cast<size_t>(commands[0]->firstVertex)];
  // The first vertex carries the lower corner of uvRect; a quad that ignored uvRect would have 0
  // here.
  EXPECT_EQ(first.uv, Vector2(0.5f, 0.0f));
}

TEST_F(UiDrawingTest, TextIsAQuadOfItsRenderedLinesPlacedByItsAlignment) {
  Canvas& canvas = MakeCanvas("Canvas");
  auto* text = MakeRect("Label", canvas.transform(), Rect(100, 100, 600, 200)).gameObject().AddComponent<Text>();
  text->text = "Endless";
  text->fontSize = 48;
  text->alignment = TextAnchor::MiddleCenter;
  test.Step();
  const auto commands = ScreenCommands();
  ASSERT_EQ(commands.size(), 1u) << "the default font should be installed";
  ASSERT_NE(commands[0]->state.texture, nullptr);
  const Rect drawn = Bounds(*commands[0]);
  // The label's middle is 100 + 600 / 2 = 400 across and 100 + 200 / 2 = 200 up. Half a pixel of
  // tolerance leaves room for rounding the text's size.
  EXPECT_NEAR(drawn.center().x, 400.0f, 0.5f);
  EXPECT_NEAR(drawn.center().y, 200.0f, 0.5f);
  // Only a lower bound is checked, since the exact width depends on the font.
  EXPECT_GT(drawn.width, 100.0f);

  text->alignment = TextAnchor::UpperLeft;
  test.Step();
  const Rect upperLeft = Bounds(*ScreenCommands()[0]);
  EXPECT_NEAR(upperLeft.xMin(), 100.0f, 0.5f);
  // Y grows upwards, so the upper edge is the larger value: 100 + 200 = 300.
  EXPECT_NEAR(upperLeft.yMax(), 300.0f, 0.5f);
}

TEST_F(UiDrawingTest, ACameraCanvasIsProjectedThroughItsCameraBelowOverlays) {
  GameObject* eye = GameObject::Create("Camera");
  // The camera stands away from the origin, so the image lands on its pixels only if the canvas
  // follows the camera and is projected back through it.
  eye->transform().SetPosition(Vector3(3, 2, -10));
  auto* camera = eye->AddComponent<Camera>();
  Canvas& canvas = MakeCanvas("Canvas", 4);
  canvas.renderMode = RenderMode::ScreenSpaceCamera;
  canvas.worldCamera = camera;
  canvas.planeDistance = 20.0f;
  MakeImage("Image", canvas.transform(), Rect(540, 960, 540, 960));
  test.Step();
  const auto commands = ScreenCommands();
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0]->state.key.layer, SortKey::kCameraCanvas);
  EXPECT_EQ(commands[0]->state.key.order, 4);
  // The canvas's planeDistance arrives as the distance in the sort key, beside the sorting order.
  EXPECT_FLOAT_EQ(commands[0]->state.key.distance, 20.0f);
  const Rect drawn = Bounds(*commands[0]);
  EXPECT_NEAR(drawn.xMin(), 540.0f, 0.01f);
  // The image covers the upper right quarter of the 1080 x 1920 screen, so its top is 960 + 960 =
  // 1920. The small tolerance absorbs float error from the projection.
  EXPECT_NEAR(drawn.yMax(), 1920.0f, 0.01f);
}

}  // namespace
}  // namespace engine::testing

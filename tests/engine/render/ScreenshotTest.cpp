// The picture itself: a headless run with the SDL renderer (offscreen video, software
// renderer) draws a scene of overlapping sprites and canvas-space quads, and the screenshot has
// the expected colours where draw order, alpha, layers, culling, clipping and canvases decide.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/ScreenPicture.h"
#include "tests/support/ProgramRun.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

// A flat quad in logical screen pixels, as a canvas graphic submits it.
class ScreenQuad : public Behaviour, public Drawable {
 public:
  Rect rect;
  Color color;
  SortKey key;
  std::optional<Rect> clip;

  void SubmitDraws(DrawList& list) override {
    DrawState state;
    state.space = DrawSpace::Screen;
    state.key = key;
    state.clip = clip;
    list.AddQuad(state,
                 {Vector3(rect.xMin(), rect.yMin()), Vector3(rect.xMax(), rect.yMin()), Vector3(rect.xMax(), rect.yMax()),
                  Vector3(rect.xMin(), rect.yMax())},
                 Rect(0, 0, 1, 1), color);
  }
};

class ScreenshotTest : public PictureTest {
 protected:
  ScreenQuad* AddQuad(const Rect& rect, const Color& color, SortKey key) {
    auto* quad = GameObject::Create("Quad")->AddComponent<ScreenQuad>();
    quad->rect = rect;
    quad->color = color;
    quad->key = key;
    return quad;
  }
};

TEST_F(ScreenshotTest, TheSceneDrawsInOrderWithAlphaAndCanvasesOnTop) {
  ASSERT_TRUE(runtime.scenes.LoadScene("RenderOverlap"));
  runtime.scenes.PerformPendingLoad();
  // Canvas-space quads: an overlay over the green sprite, a camera-space canvas under an
  // overlay although its order is higher, and a quad clipped to its left third.
  AddQuad(Rect(600, 1000, 100, 100), Color(1, 1, 0), {SortKey::kOverlayCanvas, 0, 0});
  AddQuad(Rect(100, 1600, 200, 200), Color(1, 0, 1), {SortKey::kCameraCanvas, 5, 100});
  AddQuad(Rect(200, 1700, 200, 200), Color(0, 1, 1), {SortKey::kOverlayCanvas, 0, 0});
  AddQuad(Rect(700, 200, 300, 200), Color(1, 1, 1), {SortKey::kOverlayCanvas, 0, 0})->clip = Rect(700, 200, 100, 200);
  runtime.Step(1.0f / 60.0f);

  Picture picture(Screenshot("frame.png"));
  ASSERT_TRUE(picture.loaded()) << IMG_GetError();
  EXPECT_EQ(picture.width(), 540);
  EXPECT_EQ(picture.height(), 960);

  const Color32 red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255), white(255, 255, 255), black(0, 0, 0);
  EXPECT_TRUE(Near(picture.AtWorld(-1.0f, 1.0f), red)) << "the back sprite alone";
  EXPECT_TRUE(Near(picture.AtWorld(1.8f, 1.8f), green)) << "higher order over lower";
  EXPECT_TRUE(Near(picture.AtWorld(-1.0f, -1.0f), Color32(128, 0, 128))) << "half alpha over red";
  EXPECT_TRUE(Near(picture.AtWorld(3.5f, 3.5f), white)) << "the later layer alone";
  EXPECT_TRUE(Near(picture.AtWorld(4.5f, 4.5f), white)) << "a later layer beats a higher order";
  EXPECT_TRUE(Near(picture.AtWorld(4.5f, 5.5f), black)) << "the high order alone";
  EXPECT_TRUE(Near(picture.AtWorld(-4.0f, 4.0f), blue)) << "a layer outside the culling mask is not drawn";
  EXPECT_TRUE(Near(picture.AtWorld(-4.0f, -8.0f), blue)) << "the camera's background";
  EXPECT_TRUE(Near(picture.AtScreen(650, 1050), Color32(255, 255, 0))) << "a canvas over the world";
  EXPECT_TRUE(Near(picture.AtScreen(150, 1650), Color32(255, 0, 255))) << "the camera-space canvas alone";
  EXPECT_TRUE(Near(picture.AtScreen(250, 1750), Color32(0, 255, 255))) << "overlay over camera space";
  EXPECT_TRUE(Near(picture.AtScreen(750, 300), white)) << "inside the clip rect";
  EXPECT_TRUE(Near(picture.AtScreen(900, 300), blue)) << "clipped away";
  EXPECT_THAT(log.Errors(), ::testing::IsEmpty());
}

TEST_F(ScreenshotTest, AnSvgSpriteIsRasterisedAgainAtTheSizeItIsDrawn) {
  ASSERT_TRUE(runtime.scenes.LoadScene("RenderOverlap"));
  runtime.scenes.PerformPendingLoad();
  // A 10-texel picture with a black line a quarter texel wide, drawn 400 pixels wide. From its
  // own 10 texels the line is one texel three quarters white (a light grey band); rasterised
  // again at the drawn size it is a dark line.
  GameObject* stripe = GameObject::Create("Stripe");
  stripe->transform().SetPosition(Vector3(0, -5));
  stripe->transform().SetLocalScale(Vector3(40, 40, 1));
  auto* renderer = stripe->AddComponent<SpriteRenderer>();
  renderer->sprite = runtime.assets.Load<Sprite>("sprites/stripe.svg");
  renderer->sortingOrder = 1000;
  runtime.Step(1.0f / 60.0f);

  Picture picture(Screenshot("stripe.png"));
  ASSERT_TRUE(picture.loaded());
  int darkest = 255;
  for (float x = 500; x < 600; x += 2) darkest = std::min<int>(darkest, picture.AtScreen(x, 460).r);
  EXPECT_LT(darkest, 64);
  EXPECT_TRUE(Near(picture.AtScreen(400, 460), Color32(255, 255, 255)));
}

TEST(ProgramScreenshotTest, AHeadlessRunWritesThePng) {
  const ScratchDirectory directory("program-shot");
  const std::filesystem::path shot = directory.path() / "out.png";
  const ProgramRun run =
      RunProgram("--headless --frames 5 --data-dir " + directory.string() + " --screenshot " + shot.string());
  EXPECT_EQ(run.exitCode, 0) << run.output;
  Picture picture(shot.string());
  ASSERT_TRUE(picture.loaded()) << "no PNG at " << shot;
  EXPECT_EQ(picture.width(), 540);
  EXPECT_EQ(picture.height(), 960);
}

}  // namespace
}  // namespace engine::testing

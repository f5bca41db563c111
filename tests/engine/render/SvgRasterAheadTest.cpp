// The SVG rasters a frame needs are made on the worker threads before it is drawn (and, for the
// first frame, before the window opens); a raster made there must be the one the main thread
// would make. A frame whose SVGs are all new (their rasters made ahead) is compared, pixel for
// pixel, with the same frame reached by first drawing the SVGs at other sizes, so that its
// rasters are made on the main thread as it draws.
#include <gtest/gtest.h>

#include <SDL2/SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "tests/engine/render/ScreenPicture.h"

namespace engine::testing {
namespace {

struct Placed {
  const char* sprite;
  Vector3 position;
  float scale;
};

// Several pictures drawn at scales that need rasters from 1/4 to 8 times their size.
const std::vector<Placed> kPictures = {
    {"sprites/disc.svg", Vector3(-2.5f, 4.0f), 14.0f},  {"sprites/disc.svg", Vector3(2.5f, -6.0f), 0.3f},
    {"sprites/stripe.svg", Vector3(0.0f, -2.0f), 23.0f}, {"sprites/quadrants.svg", Vector3(3.0f, 6.0f), 3.0f},
    {"sprites/corner.svg", Vector3(-4.0f, -7.0f), 0.4f}, {"sprites/disc.svg", Vector3(-3.0f, -3.0f), 5.0f},
};

enum class Drawing {
  AheadInAnOpenWindow,   // the window is open before the first frame
  AheadOfTheWindow,      // the first frame opens the window
  InOrder,               // drawn for a frame at their own size first, so the frame that counts finds them held
};

// Draws the pictures in a fresh run and gives the screenshot's pixels.
std::vector<uint8_t> DrawPictures(Drawing drawing, const ScratchDirectory& directory, const std::string& name) {
  Runtime runtime(HeadlessDrawing());
  std::string error;
  if (drawing != Drawing::AheadOfTheWindow) {
    EXPECT_TRUE(Rendering().Open(error)) << error;
  }
  EXPECT_TRUE(runtime.scenes.LoadScene("RenderOverlap"));
  runtime.scenes.PerformPendingLoad();
  std::vector<GameObject*> objects;
  for (const Placed& placed : kPictures) {
    GameObject* object = GameObject::Create(placed.sprite);
    object->transform().SetPosition(placed.position);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = runtime.assets.Load<Sprite>(placed.sprite);
    renderer->sortingOrder = 1000 + static_cast<int>(objects.size());
    objects.push_back(object);
  }
  if (drawing == Drawing::InOrder) runtime.Step(1.0f / 60.0f);
  for (size_t i = 0; i < objects.size(); ++i) {
    objects[i]->transform().SetLocalScale(Vector3(kPictures[i].scale, kPictures[i].scale, 1));
  }
  runtime.Step(1.0f / 60.0f);
  // Six pictures, each drawn at a size of its own: every raster is made ahead or none is.
  EXPECT_EQ(Rendering().stats().rastersAhead, drawing == Drawing::InOrder ? 0 : 6);
  const std::string path = (directory.path() / name).string();
  EXPECT_TRUE(Rendering().SaveScreenshot(path));

  std::vector<uint8_t> pixels;
  if (SDL_Surface* picture = IMG_Load(path.c_str())) {
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_RGBA32, 0);
    for (int row = 0; rgba && row < rgba->h; ++row) {
      const auto* start = static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch;
      pixels.insert(pixels.end(), start, start + static_cast<size_t>(rgba->w) * 4);
    }
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(picture);
  }
  return pixels;
}

TEST(SvgRasterAheadTest, RastersMadeAheadOnWorkerThreadsDrawTheFrameTheMainThreadDraws) {
  const ScratchDirectory directory("raster-ahead");
  const std::vector<uint8_t> inOrder = DrawPictures(Drawing::InOrder, directory, "in-order.png");
  ASSERT_FALSE(inOrder.empty());
  for (const Drawing ahead : {Drawing::AheadInAnOpenWindow, Drawing::AheadOfTheWindow}) {
    SCOPED_TRACE(ahead == Drawing::AheadInAnOpenWindow ? "in an open window" : "ahead of the window");
    const std::vector<uint8_t> pixels = DrawPictures(ahead, directory, "ahead.png");
    ASSERT_EQ(pixels.size(), inOrder.size());
    size_t differing = 0;
    for (size_t i = 0; i < pixels.size(); ++i) differing += pixels[i] != inOrder[i];
    EXPECT_EQ(differing, 0u);
  }
}

}  // namespace
}  // namespace engine::testing

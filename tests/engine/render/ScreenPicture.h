#pragma once
// For tests of the drawn picture: a headless Runtime that draws with the SDL renderer
// (offscreen video, software renderer) on the test assets, and a screenshot's pixels read back.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/RenderModule.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDirectory.h"

namespace engine::testing {

inline RuntimeConfig HeadlessDrawing() {
  RuntimeConfig config;
  config.assetsDirectory = TINYTASKS_SOURCE_DIR "/tests/assets";
  config.echoLog = false;
  config.drawFrames = true;
  config.useWindow = false;
  return config;
}

// The screenshot's pixels (RGBA), read back from the PNG.
class Picture {
 public:
  explicit Picture(const std::string& path) {
    if (SDL_Surface* loaded = IMG_Load(path.c_str())) {
      surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
      SDL_FreeSurface(loaded);
    }
  }
  ~Picture() {
    if (surface_) SDL_FreeSurface(surface_);
  }
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;

  bool loaded() const { return surface_ != nullptr; }
  int width() const { return surface_->w; }
  int height() const { return surface_->h; }
  // A pixel of the picture, rows from the top.
  Color32 At(int column, int row) const {
    const auto* pixel = static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch + column * 4;
    return Color32(pixel[0], pixel[1], pixel[2], pixel[3]);
  }
  // At a point of the logical screen (origin bottom-left), scaled onto the picture.
  Color32 AtScreen(float x, float y) const {
    return At(static_cast<int>(x * width() / 1080.0f), static_cast<int>((1920.0f - y) * height() / 1920.0f));
  }
  // At a world point of an orthographic camera at the origin showing 100 pixels a unit.
  Color32 AtWorld(float x, float y) const { return AtScreen(540.0f + 100.0f * x, 960.0f + 100.0f * y); }

 private:
  SDL_Surface* surface_ = nullptr;
};

// Equal colours, give or take the rounding of blending and filtering.
inline ::testing::AssertionResult Near(const Color32& actual, const Color32& expected) {
  const auto close = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= 3; };
  if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b)) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b)
                                       << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
                                       << int(expected.b) << ")";
}

// A fixture that draws for real: the SDL backend is open, errors are collected, and
// Screenshot() writes the current state into a directory removed afterwards.
class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Rendering().Open(error)) << error;
  }

  // Draws the current state into `name` (a PNG in the test's directory) and gives its path.
  std::string Screenshot(const std::string& name) {
    const std::string path = (directory.path() / name).string();
    EXPECT_TRUE(Rendering().SaveScreenshot(path));
    return path;
  }

  ScratchDirectory directory{"picture"};
  Runtime runtime{HeadlessDrawing()};
  LogCapture log{runtime.log};
};

}  // namespace engine::testing

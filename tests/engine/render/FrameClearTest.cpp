// What a frame is cleared to, drawn by the software renderer: a camera's background over its
// viewport, black everywhere else, in a window of the screen's shape or of another (letterboxed).
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/render/ScreenPicture.h"

namespace engine::testing {
namespace {

TEST(FrameClearTest, TheBackgroundFillsTheViewportAndNothingElse) {
  const Color32 background(40, 160, 90);
  const Color32 black(0, 0, 0);
  struct Case {
    const char* name;
    int windowWidth;
    int windowHeight;
    Rect viewport;
    Vector2 inside;   // a point of the window (0..1, from the top-left) the background covers
    Vector2 outside;  // and one it leaves black
  };
  const Case cases[] = {
      {"the whole screen", 540, 960, Rect(0, 0, 1, 1), {0.02f, 0.98f}, {-1, -1}},
      {"the whole screen, letterboxed", 700, 960, Rect(0, 0, 1, 1), {0.02f, 0.98f}, {-1, -1}},
      {"the left half", 540, 960, Rect(0, 0, 0.5f, 1), {0.25f, 0.5f}, {0.75f, 0.5f}},
      {"the left half, letterboxed", 540, 1100, Rect(0, 0, 0.5f, 1), {0.25f, 0.5f}, {0.75f, 0.5f}},
      {"more than the screen", 540, 960, Rect(-0.5f, -0.5f, 2, 2), {0.02f, 0.02f}, {-1, -1}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Runtime runtime(HeadlessDrawing());
    Rendering().window.width = test.windowWidth;
    Rendering().window.height = test.windowHeight;
    std::string error;
    ASSERT_TRUE(Rendering().Open(error)) << error;
    auto* camera = GameObject::Create("Main Camera")->AddComponent<Camera>();
    camera->backgroundColor = Color(background);
    camera->rect = test.viewport;
    for (int frame = 0; frame < 2; ++frame) runtime.Step(1.0f / 60.0f);
    ScratchDirectory directory{"clear"};
    const std::string path = (directory.path() / "frame.png").string();
    ASSERT_TRUE(Rendering().SaveScreenshot(path));
    Picture picture(path);
    ASSERT_TRUE(picture.loaded());
    const auto at = [&](Vector2 point) {
      return picture.At(static_cast<int>(point.x * picture.width()), static_cast<int>(point.y * picture.height()));
    };
    EXPECT_TRUE(Near(at(test.inside), background));
    if (test.outside.x >= 0.0f) {
      EXPECT_TRUE(Near(at(test.outside), black));
    }
  }
}

}  // namespace
}  // namespace engine::testing

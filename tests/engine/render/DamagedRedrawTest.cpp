// A window frame redrawn only inside its damage shows, pixel for pixel, what drawing the whole
// frame shows: an animated scene (a sprite sliding by fractions of a pixel, a tile pulsing
// under a clip with fractional edges, a quad changing colour, one coming and going, a turning
// world quad under a camera, texels rewritten, a second camera's viewport, a background that
// changes) drawn both ways by the software renderer, at output sizes that scale the logical
// screen by 1/2, 1/4 and an uneven 0.562 (letterboxed).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "engine/render/FrameDamage.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SdlBackend.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/ScreenPicture.h"
#include "tests/support/ScratchDirectory.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// Runs one animated scene through two offscreen back ends, one drawing every frame whole and the
// other only the damage that FrameDamage measures against the frame before. Both are saved as PNG
// and compared after each frame. The second back end keeps its picture between frames, so an area
// missing from the damage stays stale and shows up as a difference. Frames have to be produced in
// order from 0, because the scene changes its own texture and background along the way.
constexpr int kFrames = 30;

struct AnimatedScene {
  Texture2D checker{16, 16};
  CameraPass camera{CameraView{Vector3(0, 0, -10), Quaternion::identity(), true, 9.6f, 60.0f, 0.3f, Rect(0, 0, 1080, 1920)},
                    CameraClearFlags::SolidColor, Color(0.2f, 0.3f, 0.4f, 1.0f), 0xFFFFFFFFu};
  // 300 pixels show 6 units, so this view has 50 pixels a unit against the main camera's 100. Its
  // fractional edges fall inside output pixels: 517.5 at half scale is 258.75.
  CameraPass inset{CameraView{Vector3(1, 1, -10), Quaternion::identity(), true, 3.0f, 60.0f, 0.3f, Rect(517.5f, 100.25f, 400, 300)},
                   CameraClearFlags::SolidColor, Color(0.9f, 0.9f, 0.2f, 1.0f), 0xFFFFFFFFu};

  AnimatedScene() {
    for (int y = 0; y < 16; ++y) {
      // Red and green encode the column and row, so no two texels share a colour and sampling a
      // wrong one is visible.
      for (int x = 0; x < 16; ++x) checker.SetPixel(x, y, Color(x / 15.0f, y / 15.0f, (x + y) % 2 ? 1.0f : 0.3f, 1.0f));
    }
    checker.Apply();
  }

  static void Quad(DrawList& list, DrawState state, const Rect& at, const Color& color) {
    list.AddQuad(state, {Vector3(at.xMin(), at.yMin()), Vector3(at.xMax(), at.yMin()), Vector3(at.xMax(), at.yMax()),
                         Vector3(at.xMin(), at.yMax())},
                 Rect(0, 0, 1, 1), color);
  }

  // Changes the scene as well as filling the list: the edits at frames 10 and 20 last for all
  // later frames, and skipping either number would lose its change.
  FrameView Frame(DrawList& list, int frame) {
    if (frame == 10) {
      checker.SetPixel(3, 4, Color::red());
      checker.Apply();
    }
    if (frame == 20) camera.backgroundColor = Color(0.1f, 0.5f, 0.1f, 1.0f);
    list.Clear();
    DrawState world;
    world.texture = &checker;
    const float turn = frame * 5.0f * Mathf::Deg2Rad;
    const Vector3 centre(1.0f + 0.13f * frame, 2.0f, 0.0f);
    const Vector3 u(0.75f * std::cos(turn), 0.75f * std::sin(turn), 0.0f);
    // v is u turned by 90 degrees, so the quad remains a square 1.5 units a side as it turns.
    const Vector3 v(-u.y, u.x, 0.0f);
    list.AddQuad(world, {centre - u - v, centre + u - v, centre + u + v, centre - u + v}, Rect(0, 0, 1, 1), Color::white());

    DrawState screen;
    screen.space = DrawSpace::Screen;
    screen.texture = &checker;
    // This layer blends over the whole screen, so repainting an area without first restoring what
    // lies beneath would blend it twice.
    Quad(list, screen, Rect(0, 0, 1080, 1920), Color(1, 1, 1, 0.5f));
    // From frame 27 the quad is past the right edge: 100 + 37.3 * 27 = 1107.1.
    Quad(list, screen, Rect(100 + 37.3f * frame, 300 + 11.7f * frame, 201.3f, 157.9f), Color(1, 0.8f, 0.8f, 0.7f));
    DrawState clipped = screen;
    clipped.clip = Rect(101.0f, 333.25f, 401, 517);
    // half stays within 207 to 253, so the clip cuts the left and right sides while the top and
    // bottom edges move inside it.
    const float half = 230.0f * (1.0f + 0.1f * std::sin(frame * 0.7f));
    Quad(list, clipped, Rect(300 - half, 590 - half, 2 * half, 2 * half), Color::white());

    DrawState flat;
    flat.space = DrawSpace::Screen;
    // Only the colour changes here; the cast avoids an integer division that would give 0 for
    // every frame.
    Quad(list, flat, Rect(700, 1200, 150, 150), Color(static_cast<float>(frame) / kFrames, 0.2f, 0.6f, 0.8f));
    if (frame % 3 == 0) Quad(list, flat, Rect(800.25f, 400.5f, 90, 77), Color(0, 1, 0, 1));
    return FrameView{list, {camera, inset}, 1080, 1920, std::nullopt};
  }
};

std::unique_ptr<SdlBackend> OpenOffscreen(int width, int height) {
  WindowSettings settings;
  settings.width = width;
  settings.height = height;
  std::string error;
  auto backend = SdlBackend::Open(settings, false, 1080, 1920, error);
  // A fatal assertion cannot be used in a function that returns a value, so the caller checks the
  // pointer again.
  EXPECT_TRUE(backend) << error;
  return backend;
}

// The first pixel where the two pictures differ, or "" when they are the same.
std::string FirstDifference(const Picture& a, const Picture& b) {
  if (a.width() != b.width() || a.height() != b.height()) return "sizes differ";
  for (int row = 0; row < a.height(); ++row) {
    for (int column = 0; column < a.width(); ++column) {
      const Color32 x = a.At(column, row);
      const Color32 y = b.At(column, row);
      // Alpha is left out of the comparison.
      if (x.r != y.r || x.g != y.g || x.b != y.b) {
        return "pixel (" + std::to_string(column) + ", " + std::to_string(row) + ")";
      }
    }
  }
  return "";
}

struct OutputSize {
  int width;
  int height;
};
void PrintTo(const OutputSize& size, std::ostream* out) { *out << size.width << "x" << size.height; }

class DamagedRedrawTest : public ::testing::TestWithParam<OutputSize> {};

TEST_P(DamagedRedrawTest, ShowsWhatTheWholeFrameShows) {
  TestRuntime test;
  ScratchDirectory directory{"damage"};
  DrawList list{Rendering().text()};
  AnimatedScene scene;
  std::unique_ptr<SdlBackend> whole = OpenOffscreen(GetParam().width, GetParam().height);
  std::unique_ptr<SdlBackend> damaged = OpenOffscreen(GetParam().width, GetParam().height);
  ASSERT_TRUE(whole && damaged);
  FrameDamage shown;
  int partialFrames = 0;
  const int outputPixels = GetParam().width * GetParam().height;
  for (int frame = 0; frame < kFrames; ++frame) {
    FrameView view = scene.Frame(list, frame);
    // The view still has no damage set at this point, which makes this back end draw everything.
    whole->Draw(view);
    view.damage = shown.Measure(view);
    // Zero width means the picture repeats; the draw is skipped and the old picture must still
    // match.
    if (view.damage->width > 0.0f) {
      damaged->Draw(view);
      if (damaged->stats().redrawnPixels < outputPixels) ++partialFrames;
    }
    const std::string wholePath = (directory.path() / "whole.png").string();
    const std::string damagedPath = (directory.path() / "damaged.png").string();
    ASSERT_TRUE(whole->SavePng(wholePath) && damaged->SavePng(damagedPath));
    const Picture expected(wholePath);
    const Picture actual(damagedPath);
    ASSERT_TRUE(expected.loaded() && actual.loaded());
    ASSERT_EQ(FirstDifference(expected, actual), "") << "frame " << frame;
  }
  // Leaving out frames 0 and 20 gives 28 partial frames, one more than the 27 required.
  EXPECT_GE(partialFrames, kFrames - 3) << "most frames redraw only a part (not frame 0, nor the background change)";
  damaged.reset();  // the first one opened owns the video subsystem
}

// The last size scales by 607 / 1080 = 0.562, making the picture about 1079.1 of 1080 pixels high.
INSTANTIATE_TEST_SUITE_P(OutputSizes, DamagedRedrawTest,
                         ::testing::Values(OutputSize{540, 960}, OutputSize{270, 480}, OutputSize{607, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace engine::testing

// The hose's wet mark as the player sees it: a spot painted through the carpet's WaterPainter
// darkens the rug where it was painted under the level's perspective camera, and nowhere on the
// other side (a mask written with its v mirrored would show it there).
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "game/mechanics/WaterPainter.h"
#include "tests/engine/render/ScreenPicture.h"

namespace game::testing {
namespace {

using namespace engine;
using engine::testing::Picture;

class CarpetWetPictureTest : public ::testing::Test {
 protected:
  static RuntimeConfig GameAssetsDrawn() {
    RuntimeConfig config = engine::testing::HeadlessDrawing();
    config.assetsDirectory = TINYTASKS_SOURCE_DIR "/assets";
    return config;
  }
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(Rendering().Open(error)) << error;
    ASSERT_TRUE(runtime.scenes.LoadScene("Lv6"));
    runtime.scenes.PerformPendingLoad();
    runtime.Step(1.0f / 60.0f);
    carpet = Find("Carpet");
    ASSERT_NE(carpet, nullptr);
  }
  std::string Screenshot(const std::string& name) {
    const std::string path = (directory.path() / name).string();
    EXPECT_TRUE(Rendering().SaveScreenshot(path));
    return path;
  }
  Vector3 OnCarpet(Vector2 uv) const { return carpet->transform().TransformPoint(Vector3(uv.x - 0.5f, uv.y - 0.5f, 0)); }
  Color32 At(const Picture& picture, Vector2 uv) const {
    const Vector3 screen = Camera::main()->WorldToScreenPoint(OnCarpet(uv));
    return picture.AtScreen(screen.x, screen.y);
  }
  static int Brightness(Color32 colour) { return colour.r + colour.g + colour.b; }

  engine::testing::ScratchDirectory directory{"carpet-wet"};
  Runtime runtime{GameAssetsDrawn()};
  GameObject* carpet = nullptr;
};

TEST_F(CarpetWetPictureTest, AWetSpotDarkensTheRugWhereItWasPaintedAndNotOnTheMirroredSide) {
  const Vector2 painted(0.3f, 0.75f);  // the far left of the rug
  const Vector2 mirrored(0.3f, 0.25f);
  const Picture dry(Screenshot("dry.png"));
  ASSERT_TRUE(dry.loaded());
  carpet->GetComponent<WaterPainter>()->Paint(OnCarpet(painted) + Vector3(0.0f, 0.3f, 0.0f));
  runtime.Step(1.0f / 60.0f);
  const Picture wet(Screenshot("wet.png"));
  ASSERT_TRUE(wet.loaded());
  EXPECT_LT(Brightness(At(wet, painted)), Brightness(At(dry, painted)) * 8 / 10) << "darker where the water fell";
  EXPECT_NEAR(Brightness(At(wet, mirrored)), Brightness(At(dry, mirrored)), 9) << "unchanged on the other side";
  // The spot's edge: 0.05 of the rug (0.35 units) each way; twice that away it is still dry.
  for (const Vector2 away : {Vector2(0.1f, 0.0f), Vector2(-0.1f, 0.0f), Vector2(0.0f, 0.1f), Vector2(0.0f, -0.1f)}) {
    EXPECT_NEAR(Brightness(At(wet, painted + away)), Brightness(At(dry, painted + away)), 9)
        << "dry at " << away.x << ", " << away.y << " from the spot";
  }
  for (const Vector2 within : {Vector2(0.03f, 0.0f), Vector2(-0.03f, 0.0f), Vector2(0.0f, 0.03f), Vector2(0.0f, -0.03f)}) {
    EXPECT_LT(Brightness(At(wet, painted + within)), Brightness(At(dry, painted + within)) * 9 / 10)
        << "wet at " << within.x << ", " << within.y << " from the spot's centre";
  }
}

}  // namespace
}  // namespace game::testing

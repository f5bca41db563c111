// A window skips a frame only when it would draw exactly the picture it shows: any moved vertex,
// texel change, camera move or material makes the frame new.
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/FrameSignature.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// Holds everything one frame is drawn from. A case changes it between two submissions, so a new
// signature can be traced to that single change.
struct Scene {
  Texture2D texture{4, 4};
  Material material;
  float x = 100.0f;
  bool withMaterial = false;
  CameraPass camera{CameraView{}, CameraClearFlags::SolidColor, Color::black(), 0xFFFFFFFFu};
};

// Refills the list from the scene's current state. Without the Clear, a second submission would
// add a second quad and even an unchanged scene would look new.
void Submit(DrawList& list, Scene& scene) {
  list.Clear();
  DrawState state;
  state.space = DrawSpace::Screen;
  state.texture = &scene.texture;
  state.material = scene.withMaterial ? &scene.material : nullptr;
  list.AddQuad(state, {Vector3(scene.x, 100), Vector3(200, 100), Vector3(200, 200), Vector3(scene.x, 200)},
               Rect(0, 0, 1, 1), Color::white());
}

struct ChangeCase {
  const char* name;
  std::function<void(Scene&)> change;
  bool repeats;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the type's namespace.
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class FrameSignatureTest : public ::testing::TestWithParam<ChangeCase> {
 protected:
  // Asking also records: the answer is about the frame of the previous call, and this frame
  // becomes the one the next call is compared with.
  bool Repeats() {
    Submit(list, scene);
    return signature.Repeats(FrameView{list, {scene.camera}, 1080, 1920});
  }
  TestRuntime test;
  // Declared after the runtime because members are constructed in declaration order and this
  // initialiser already calls Rendering().
  DrawList list{Rendering().text()};
  Scene scene;
  FrameSignature signature;
};

TEST_P(FrameSignatureTest, RepeatsOnlyTheSamePicture) {
  EXPECT_FALSE(Repeats()) << "the first frame is always new";
  GetParam().change(scene);
  EXPECT_EQ(Repeats(), GetParam().repeats);
  // The third frame has the same inputs as the second, so it repeats, except that a frame drawn
  // with a material is expected to be new again.
  EXPECT_EQ(Repeats(), !scene.withMaterial) << "the frame after is the same again";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameSignatureTest,
    ::testing::Values(ChangeCase{"Nothing", [](Scene&) {}, true},
                      ChangeCase{"AVertexMoves", [](Scene& s) { s.x = 100.5f; }, false},
                      ChangeCase{"ATexelChanges", [](Scene& s) { s.texture.SetPixel(1, 1, Color::red()); s.texture.Apply(); }, false},
                      ChangeCase{"TheCameraMoves", [](Scene& s) { s.camera.view.position = Vector3(0, 1, 0); }, false},
                      ChangeCase{"AMaterialDraws", [](Scene& s) { s.withMaterial = true; }, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameSignatureForgetTest, AForgottenFrameIsNew) {
  TestRuntime test;
  DrawList list{Rendering().text()};
  Scene scene;
  FrameSignature signature;
  Submit(list, scene);
  // The same view is passed three times with nothing resubmitted, so the second "new" can come
  // only from Forget, and the third call matches what the second recorded.
  const FrameView frame{list, {scene.camera}, 1080, 1920};
  EXPECT_FALSE(signature.Repeats(frame));
  signature.Forget();
  EXPECT_FALSE(signature.Repeats(frame));
  EXPECT_TRUE(signature.Repeats(frame));
}

}  // namespace
}  // namespace engine::testing

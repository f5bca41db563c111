// A window redraws only what a frame paints differently from the last one: the bounds, old and
// new, of what moved, changed its texels, appeared, went or changed places with a neighbour;
// nothing when the picture repeats; the whole screen when the window forgot what it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/render/FrameDamage.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture2D.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// Screen quads (a textured one that changes, and a still one far from it), and a world quad
// under a camera at the origin showing 100 pixels a unit.
struct Scene {
  Texture2D texture{4, 4};
  Material material;
  Rect moving{100, 100, 100, 100};
  Rect still{600, 600, 100, 100};
  bool withMaterial = false;
  bool stillFirst = false;      // the still quad is submitted before the moving one
  bool extra = false;           // a third quad, at the start
  int order = 0;                // the still quad's sorting order
  Vector3 worldQuad{-1, -1, 0};  // its bottom-left corner, 1 unit a side
  CameraPass camera{CameraView{Vector3(0, 0, -10), Quaternion::identity(), true, 9.6f, 60.0f, 0.3f, Rect(0, 0, 1080, 1920)},
                    CameraClearFlags::SolidColor, Color::black(), 0xFFFFFFFFu};
};

void AddScreenQuad(DrawList& list, DrawState state, const Rect& at) {
  state.space = DrawSpace::Screen;
  list.AddQuad(state, {Vector3(at.xMin(), at.yMin()), Vector3(at.xMax(), at.yMin()), Vector3(at.xMax(), at.yMax()),
                       Vector3(at.xMin(), at.yMax())},
               Rect(0, 0, 1, 1), Color::white());
}

void Submit(DrawList& list, Scene& scene) {
  list.Clear();
  DrawState world;
  const Vector3 c = scene.worldQuad;
  list.AddQuad(world, {c, c + Vector3(1, 0, 0), c + Vector3(1, 1, 0), c + Vector3(0, 1, 0)}, Rect(0, 0, 1, 1),
               Color::white());
  if (scene.extra) AddScreenQuad(list, DrawState{}, Rect(900, 1500, 50, 50));
  DrawState moving;
  moving.texture = &scene.texture;
  moving.material = scene.withMaterial ? &scene.material : nullptr;
  DrawState still;
  still.key.order = scene.order;
  if (scene.stillFirst) AddScreenQuad(list, still, scene.still);
  AddScreenQuad(list, moving, scene.moving);
  if (!scene.stillFirst) AddScreenQuad(list, still, scene.still);
}

// What a changed rectangle costs: its whole pixels and one more each way.
Rect Around(const Rect& r) {
  return Rect::MinMaxRect(std::floor(r.xMin()) - 1, std::floor(r.yMin()) - 1, std::ceil(r.xMax()) + 1,
                          std::ceil(r.yMax()) + 1);
}
Rect Union(const Rect& a, const Rect& b) {
  return Rect::MinMaxRect(std::min(a.xMin(), b.xMin()), std::min(a.yMin(), b.yMin()), std::max(a.xMax(), b.xMax()),
                          std::max(a.yMax(), b.yMax()));
}

const Rect kMoving(100, 100, 100, 100);
const Rect kStill(600, 600, 100, 100);
const Rect kWorldQuad(440, 860, 100, 100);  // (-1, -1) to (0, 0) under the camera
const Rect kScreen(0, 0, 1080, 1920);

struct ChangeCase {
  const char* name;
  std::function<void(Scene&)> change;
  Rect damage;  // zero size: nothing to redraw
};
void PrintTo(const ChangeCase& c, std::ostream* out) { *out << c.name; }

class FrameDamageTest : public ::testing::TestWithParam<ChangeCase> {
 protected:
  Rect Measure() {
    Submit(list, scene);
    return damage.Measure(FrameView{list, {scene.camera}, 1080, 1920, std::nullopt});
  }
  TestRuntime test;
  DrawList list{Rendering().text()};
  Scene scene;
  FrameDamage damage;
};

TEST_P(FrameDamageTest, RedrawsWhatPaintsDifferently) {
  EXPECT_EQ(Measure(), kScreen) << "the first frame is drawn whole";
  GetParam().change(scene);
  EXPECT_EQ(Measure(), GetParam().damage);
  const Rect again = Measure();
  if (scene.withMaterial) {
    EXPECT_EQ(again, Around(kMoving)) << "a material's output may change with what it reads";
  } else {
    EXPECT_EQ(again, Rect()) << "the frame after paints the same again";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Changes, FrameDamageTest,
    ::testing::Values(
        ChangeCase{"Nothing", [](Scene&) {}, Rect()},
        ChangeCase{"AVertexMoves", [](Scene& s) { s.moving.x = 130.5f; }, Around(Union(kMoving, Rect(130.5f, 100, 100, 100)))},
        ChangeCase{"ATexelChanges", [](Scene& s) { s.texture.SetPixel(1, 1, Color::red()); s.texture.Apply(); },
                   Around(kMoving)},
        ChangeCase{"TheFilterChanges", [](Scene& s) { s.texture.filterMode = FilterMode::Point; }, Around(kMoving)},
        ChangeCase{"AMaterialDraws", [](Scene& s) { s.withMaterial = true; }, Around(kMoving)},
        ChangeCase{"AQuadAppears", [](Scene& s) { s.extra = true; }, Around(Rect(900, 1500, 50, 50))},
        ChangeCase{"TwoQuadsChangePlaces", [](Scene& s) { s.stillFirst = true; }, Around(Union(kMoving, kStill))},
        ChangeCase{"ASortingOrderPutsOneUnderTheOther", [](Scene& s) { s.order = -1; }, Around(Union(kMoving, kStill))},
        ChangeCase{"AWorldQuadMoves", [](Scene& s) { s.worldQuad = Vector3(-1, 0, 0); },
                   Around(Union(kWorldQuad, Rect(440, 960, 100, 100)))},
        ChangeCase{"TheCameraMoves", [](Scene& s) { s.camera.view.position = Vector3(0.5f, 0, -10); },
                   Around(Union(kWorldQuad, Rect(390, 860, 100, 100)))},
        ChangeCase{"TheBackgroundChanges", [](Scene& s) { s.camera.backgroundColor = Color::red(); }, kScreen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameDamageForgetTest, AForgottenFrameOrANewScreenSizeIsDrawnWhole) {
  TestRuntime test;
  DrawList list{Rendering().text()};
  Scene scene;
  FrameDamage damage;
  Submit(list, scene);
  const FrameView frame{list, {scene.camera}, 1080, 1920, std::nullopt};
  EXPECT_EQ(damage.Measure(frame), kScreen);
  damage.Forget();
  EXPECT_EQ(damage.Measure(frame), kScreen);
  EXPECT_EQ(damage.Measure(frame), Rect());
  EXPECT_EQ(damage.Measure(FrameView{list, {scene.camera}, 1080, 1080, std::nullopt}), Rect(0, 0, 1080, 1080));
}

TEST(FrameDamageForgetTest, ATextureFreedAndAnotherAtItsAddressIsNew) {
  TestRuntime test;
  DrawList list{Rendering().text()};
  FrameDamage damage;
  const auto measure = [&](const Texture* texture) {
    list.Clear();
    DrawState state;
    state.texture = texture;
    AddScreenQuad(list, state, kMoving);
    return damage.Measure(FrameView{list, {}, 1080, 1920, std::nullopt});
  };
  auto first = std::make_unique<Texture2D>(4, 4);
  const Texture* address = first.get();
  measure(address);
  EXPECT_EQ(measure(address), Rect());
  first.reset();
  auto second = std::make_unique<Texture2D>(4, 4);
  if (second.get() != address) GTEST_SKIP() << "the allocator did not reuse the address";
  EXPECT_EQ(measure(second.get()), Around(kMoving));
}

}  // namespace
}  // namespace engine::testing

// Mesh renderers (their place among the sprites is in SpriteRendererTest): the geometry and
// texture they submit, the picture a flat one makes in a 2D scene, and a 3D surface under a
// perspective camera painted through its mask where a ray hits its mesh collider.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Objects.h"
#include "tests/engine/render/ScreenPicture.h"
#include "tests/support/TestRuntime.h"
#include "engine/scene/SceneManager.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

// A wet surface as a level would make it: "_MainTex" turns blue where "_WetMask" is white.
[[maybe_unused]] const bool wetSurfaceRegistered = RegisterShader(
    {"TestWetSurface", {"_MainTex", "_WetMask"}, [](const Material& material, const Texture* source) -> PixelShader {
       std::shared_ptr<Texture> mask = material.GetTexture("_WetMask");
       return [source, mask](Vector2 uv) {
         const Color dry = source ? source->GetPixelBilinear(uv.x, uv.y) : Color::white();
         return Color::Lerp(dry, Color::blue(), mask ? mask->GetPixelBilinear(uv.x, uv.y).r : 0.0f);
       };
     }});

class MeshRendererTest : public ::testing::Test {
 protected:
  // A quad mesh renderer drawing `texture`, told apart by its material.
  MeshRenderer* Add(int id) {
    auto* renderer = GameObject::Create("Mesh" + std::to_string(id))->AddComponent<MeshRenderer>();
    renderer->mesh = quad;
    renderer->material = std::make_shared<Material>();
    renderer->material->SetMainTexture(texture);
    ids[renderer->material.get()] = id;
    return renderer;
  }

  std::vector<int> DrawnIds() const {
    std::vector<int> drawn;
    for (const DrawCommand* command : Rendering().lastFrame().Sorted(DrawSpace::World)) {
      drawn.push_back(ids.at(command->state.material));
    }
    return drawn;
  }

  TestRuntime test{TestAssets()};
  std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(4, 4);
  std::shared_ptr<Mesh> quad = std::make_shared<Mesh>(Mesh::Quad());
  std::map<const Material*, int> ids;
};

TEST_F(MeshRendererTest, SubmitsTheMeshThroughItsTransformWithItsUvAndMainTexture) {
  // The unit quad, 4 x 2 units at (1, 2), turned a quarter about the screen axis.
  MeshRenderer* renderer = Add(1);
  Transform& transform = renderer->transform();
  transform.SetPosition(Vector3(1, 2, 0));
  transform.SetLocalScale(Vector3(4, 2, 1));
  transform.SetEulerAngles(Vector3(0, 0, 90));
  test.Step();
  const DrawList& frame = Rendering().lastFrame();
  ASSERT_EQ(frame.commands().size(), 1u);
  const DrawCommand& command = frame.commands()[0];
  EXPECT_EQ(command.state.texture, texture.get());
  EXPECT_EQ(command.state.material, renderer->material.get());
  ASSERT_EQ(command.vertexCount, 4);
  for (int i = 0; i < 4; ++i) {
    const DrawVertex& vertex = frame.vertices()[command.firstVertex + i];
    const Vector3 expected = transform.TransformPoint(quad->vertices[i]);
    EXPECT_LT(Vector3::Distance(vertex.position, expected), 1e-5f) << i;
    EXPECT_EQ(vertex.uv, quad->uv[i]) << i;
  }
  EXPECT_THAT(std::vector<int>(frame.indices().begin() + command.firstIndex,
                               frame.indices().begin() + command.firstIndex + command.indexCount),
              ElementsAreArray(quad->triangles));
  // Turned a quarter, the 4 x 2 quad covers 2 x 4 units.
  EXPECT_LT(Vector3::Distance(renderer->bounds().min(), Vector3(0, 0, 0)), 1e-5f);
  EXPECT_LT(Vector3::Distance(renderer->bounds().max(), Vector3(2, 4, 0)), 1e-5f);
}

TEST_F(MeshRendererTest, DrawsNothingWithoutAMeshOrAMaterialOrWhileDisabled) {
  Add(1)->SetEnabled(false);
  Add(2)->mesh.reset();
  Add(3)->material.reset();
  Add(4);
  test.Step();
  EXPECT_THAT(DrawnIds(), ElementsAreArray({4}));
  EXPECT_THAT(test.Errors(), IsEmpty());
}

using MeshPictureTest = PictureTest;

TEST_F(MeshPictureTest, ATexturedQuadShowsItsPictureInPlaceBetweenSprites) {
  // The picture (quarters red, green, yellow, magenta from its bottom-left) covers x and y from
  // -1 to 3, over a white sprite (order 0) and under a cyan one (order 2) on its top-right corner.
  ASSERT_TRUE(runtime.scenes.LoadScene("MeshPicture"));
  runtime.scenes.PerformPendingLoad();
  runtime.Step(1.0f / 60.0f);
  Picture picture(Screenshot("picture.png"));
  ASSERT_TRUE(picture.loaded());
  const struct {
    Vector2 world;
    Color32 expected;
    const char* what;
  } cases[] = {
      {{-0.5f, -0.5f}, Color32(255, 0, 0), "the texture's bottom-left at the quad's bottom-left"},
      {{2.5f, -0.5f}, Color32(0, 255, 0), "bottom-right"},
      {{-0.5f, 2.5f}, Color32(255, 255, 0), "top-left"},
      {{1.5f, 1.5f}, Color32(255, 0, 255), "top-right"},
      {{2.5f, 2.5f}, Color32(0, 255, 255), "the higher order over the picture"},
      {{-2.0f, -2.0f}, Color32(255, 255, 255), "the lower order beside it"},
      {{3.5f, -0.5f}, Color32(255, 255, 255), "just right of its edge"},
      {{5.0f, -5.0f}, Color32(0, 0, 0), "the background"},
  };
  for (const auto& c : cases) EXPECT_TRUE(Near(picture.AtWorld(c.world.x, c.world.y), c.expected)) << c.what;
  EXPECT_THAT(log.Errors(), IsEmpty());
}

using MeshCarpetTest = PictureTest;

TEST_F(MeshCarpetTest, ARayHitPaintsTheMaskAtItsUvAndThePerspectiveViewShowsItThere) {
  // A 6 x 12 carpet lying on the ground seen from above and behind at a slant: its picture's
  // quarters (red, green, yellow, magenta from the near left) under a 64-texel wet mask.
  ASSERT_TRUE(runtime.scenes.LoadScene("MeshCarpet"));
  runtime.scenes.PerformPendingLoad();
  GameObject* carpet = Find("Carpet");
  ASSERT_NE(carpet, nullptr);
  auto* renderer = carpet->GetComponent<MeshRenderer>();
  auto mask = std::make_shared<RenderTexture>(64, 64);
  mask->Clear(Color::black());
  renderer->material->SetTexture("_WetMask", mask);

  // The finger's ray from the camera meets the carpet's collider; the renderer there is one a
  // mask painter accepts, and a square of the mask is painted around the hit's uv.
  const Vector2 finger(700.0f, 800.0f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Camera::main()->ScreenPointToRay(Vector3(finger.x, finger.y, 0)), hit));
  ASSERT_EQ(hit.transform(), &carpet->transform());
  const Renderer* hitRenderer = hit.collider->GetComponent<Renderer>();
  ASSERT_NE(hitRenderer, nullptr);
  EXPECT_TRUE(hitRenderer->material->HasProperty("_MainTex"));
  const Vector3 local = carpet->transform().InverseTransformPoint(hit.point);
  EXPECT_NEAR(hit.textureCoord.x, local.x + 0.5f, 1e-4f);
  EXPECT_NEAR(hit.textureCoord.y, local.y + 0.5f, 1e-4f);
  auto white = std::make_shared<Texture2D>(1, 1);
  white->SetPixel(0, 0, Color::white());
  white->Apply();
  Graphics::DrawTexture(*mask, Rect(hit.textureCoord.x * 64.0f - 3.0f, hit.textureCoord.y * 64.0f - 3.0f, 6.0f, 6.0f), *white);

  runtime.Step(1.0f / 60.0f);
  Picture picture(Screenshot("carpet.png"));
  ASSERT_TRUE(picture.loaded());
  const Camera& camera = *Camera::main();
  const auto onCarpet = [&](float u, float v) {
    const Vector3 screen = camera.WorldToScreenPoint(carpet->transform().TransformPoint(Vector3(u - 0.5f, v - 0.5f, 0)));
    return picture.AtScreen(screen.x, screen.y);
  };
  EXPECT_TRUE(Near(picture.AtScreen(finger.x, finger.y), Color32(0, 0, 255))) << "wet under the finger";
  const struct {
    Vector2 uv;
    Color32 expected;
  } dry[] = {
      {{0.3f, 0.3f}, Color32(255, 0, 0)},   {{0.45f, 0.45f}, Color32(255, 0, 0)},  {{0.55f, 0.45f}, Color32(0, 255, 0)},
      {{0.45f, 0.55f}, Color32(255, 255, 0)}, {{0.55f, 0.55f}, Color32(255, 0, 255)}, {{0.7f, 0.9f}, Color32(255, 0, 255)},
  };
  for (const auto& c : dry) {
    if ((c.uv - hit.textureCoord).magnitude() < 0.1f) continue;  // under the paint
    EXPECT_TRUE(Near(onCarpet(c.uv.x, c.uv.y), c.expected)) << "dry at uv " << c.uv.x << ", " << c.uv.y;
  }
  EXPECT_TRUE(Near(picture.AtScreen(540.0f, 1900.0f), Color32(0, 0, 0))) << "the sky beyond the carpet";
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace engine::testing

// The surface painters: each one's stamp lands in its mask centred on the texture coordinate of
// the surface point it was aimed at (not mirrored, not from its corner), and each paints nothing
// where its rules say so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "game/mechanics/CleaningManager.h"
#include "game/mechanics/MaskPainting.h"
#include "game/mechanics/WaterPainter.h"
#include "game/mechanics/WetPainter.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {
namespace {

using namespace engine;
using ::testing::IsEmpty;

// The texels of a mask whose red is over one half, as a box (inclusive texel bounds).
struct PaintedBox {
  int left = 0, right = -1, bottom = 0, top = -1;
  bool empty() const { return right < left; }
  float centreX() const { return (left + right + 1) / 2.0f; }
  float centreY() const { return (bottom + top + 1) / 2.0f; }
};

PaintedBox Painted(const Texture& mask) {
  PaintedBox box{mask.width(), -1, mask.height(), -1};
  for (int y = 0; y < mask.height(); ++y) {
    for (int x = 0; x < mask.width(); ++x) {
      if (mask.GetPixel(x, y).r <= 0.5f) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.bottom = std::min(box.bottom, y);
      box.top = std::max(box.top, y);
    }
  }
  return box;
}

class MaskPaintersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    brush->SetPixel(0, 0, Color::white());
    brush->Apply();
    // A 6 x 12 carpet lying on the ground, its texture's bottom towards -z.
    carpet = GameObject::Create("Carpet");
    carpet->transform().SetEulerAngles(Vector3(90, 0, 0));
    carpet->transform().SetLocalScale(Vector3(6, 12, 1));
    auto* renderer = carpet->AddComponent<MeshRenderer>();
    renderer->mesh = quad;
    renderer->material = carpetMaterial;
    carpet->AddComponent<MeshCollider>()->sharedMesh = quad;
  }
  // The world point of the carpet at texture coordinate `uv`.
  Vector3 OnCarpet(Vector2 uv) const { return carpet->transform().TransformPoint(Vector3(uv.x - 0.5f, uv.y - 0.5f, 0)); }

  engine::testing::TestRuntime test;
  std::shared_ptr<Mesh> quad = std::make_shared<Mesh>(Mesh::Quad());
  std::shared_ptr<Material> carpetMaterial = std::make_shared<Material>("WetSurface");
  std::shared_ptr<Texture2D> brush = std::make_shared<Texture2D>(1, 1);
  GameObject* carpet = nullptr;
};

TEST_F(MaskPaintersTest, EachPainterStampsADiscCentredOnTheUvItWasAimedAt) {
  // One aim off the carpet's middle in both directions, so a mirrored v or a corner stamp shows.
  const Vector2 aim(0.3f, 0.75f);

  auto* water = GameObject::Create("Hose painter")->AddComponent<WaterPainter>();
  water->wetMaterial = carpetMaterial;
  water->textureSize = 128;
  water->Awake();  // added in code after the scene's creation pass: made again at this size

  auto* wet = GameObject::Create("Drip")->AddComponent<WetPainter>();
  wet->brushTexture = brush;
  wet->brushSize = 9;
  wet->textureSize = 64;
  wet->targetCollider = carpet->GetComponent<MeshCollider>();
  wet->SetupRenderTexture();
  wet->transform().SetPosition(OnCarpet(aim) + Vector3(0, 2, 0));
  wet->transform().SetEulerAngles(Vector3(90, 0, 0));  // forward points down

  auto* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition(Vector3(0, 6, -8));
  camera->transform().SetEulerAngles(Vector3(35, 0, 0));
  camera->AddComponent<Camera>()->orthographic = false;
  auto* cleaning = GameObject::Create("Cleaner")->AddComponent<CleaningManager>();
  cleaning->brushTexture = brush;
  cleaning->maskTexture = std::make_shared<RenderTexture>(200, 200);
  cleaning->cleaningMaterial = std::make_shared<Material>("MaskCleaning");
  cleaning->Awake();

  water->Paint(OnCarpet(aim) + Vector3(0, 0.5f, 0));  // from the hose, half a unit above
  const Vector3 finger = Camera::main()->WorldToScreenPoint(OnCarpet(aim));
  test.Press(Vector2(finger.x, finger.y));  // the press frame runs the drip and the cleaner once

  const struct {
    const char* painter;
    const Texture* mask;
    int side;  // of the disc or stamp, texels
  } cases[] = {
      {"WaterPainter", water->wetMask.get(), static_cast<int>(2 * WaterPainter::kSpotRadius * 128)},
      {"WetPainter", wet->wetMask.get(), 9},
      {"CleaningManager", cleaning->maskTexture.get(), CleaningManager::kStampSide},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.painter);
    ASSERT_NE(c.mask, nullptr);
    const PaintedBox box = Painted(*c.mask);
    ASSERT_FALSE(box.empty());
    EXPECT_NEAR(box.centreX(), aim.x * c.mask->width(), 1.5f);
    EXPECT_NEAR(box.centreY(), aim.y * c.mask->height(), 1.5f);
    EXPECT_NEAR(box.right - box.left + 1, c.side, 1.5f);
    EXPECT_NEAR(box.top - box.bottom + 1, c.side, 1.5f);
  }
  EXPECT_EQ(carpetMaterial->GetTexture("_WetMask"), water->wetMask);
  EXPECT_EQ(cleaning->cleaningMaterial->GetTexture("_MaskTex"), cleaning->maskTexture);
  // The water's spot is round: its box's corners stay dry.
  const PaintedBox disc = Painted(*water->wetMask);
  EXPECT_LT(water->wetMask->GetPixel(disc.left, disc.bottom).r, 0.5f);
  EXPECT_LT(water->wetMask->GetPixel(disc.right, disc.top).r, 0.5f);
}

TEST_F(MaskPaintersTest, TheWaterPainterLeavesTheMaskAloneWithoutAPaintableSurfaceBelow) {
  auto* water = GameObject::Create("Hose painter")->AddComponent<WaterPainter>();
  water->wetMaterial = carpetMaterial;
  water->textureSize = 32;
  water->Awake();
  auto* bare = GameObject::Create("Bare box");  // a collider without a renderer
  bare->transform().SetPosition(Vector3(20, 0, 0));
  bare->AddComponent<BoxCollider>();
  auto* plain = GameObject::Create("Plain board");  // a renderer whose material has no "_MainTex"
  plain->transform().SetPosition(Vector3(-20, 0, 0));
  plain->transform().SetEulerAngles(Vector3(90, 0, 0));
  auto* plainRenderer = plain->AddComponent<MeshRenderer>();
  plainRenderer->mesh = quad;
  plainRenderer->material = std::make_shared<Material>("MaskBlend");
  plain->AddComponent<MeshCollider>()->sharedMesh = quad;

  const struct {
    Vector3 at;
    const char* what;
  } cases[] = {
      {{0, 5.5f, 0}, "the carpet lies more than 10 units below the cast's start"},
      {{0, -5.5f, 0}, "more than 5 units below the carpet"},
      {{10, 0.5f, 0}, "beside the carpet, over nothing"},
      {{20, 1.0f, 0}, "over a collider without a renderer"},
      {{-20, 1.0f, 0}, "over a material without _MainTex"},
  };
  for (const auto& c : cases) {
    Vector2 uv(1, 1);
    EXPECT_FALSE(water->GetUVAtPosition(c.at, uv)) << c.what;
    EXPECT_EQ(uv, Vector2(0, 0)) << c.what;
    water->Paint(c.at);
    EXPECT_TRUE(Painted(*water->wetMask).empty()) << c.what;
  }
  Vector2 uv;
  EXPECT_TRUE(water->GetUVAtPosition(Vector3(0, 4.9f, 0), uv)) << "just within reach";
}

TEST_F(MaskPaintersTest, TheDripPaintsOnlyWhileItsTargetIsTheFirstColliderInFront) {
  auto* wet = GameObject::Create("Drip")->AddComponent<WetPainter>();
  wet->brushTexture = brush;
  wet->brushSize = 3;
  wet->textureSize = 32;
  wet->targetCollider = carpet->GetComponent<MeshCollider>();
  wet->SetupRenderTexture();  // no target material: the mask is painted all the same
  wet->transform().SetPosition(Vector3(0, 2, 0));
  wet->transform().SetEulerAngles(Vector3(90, 0, 0));
  auto* board = GameObject::Create("Board in front");
  board->transform().SetPosition(Vector3(0, 1, 0));
  board->transform().SetLocalScale(Vector3(1, 0.1f, 1));
  board->AddComponent<BoxCollider>();
  test.Step();
  EXPECT_TRUE(Painted(*wet->wetMask).empty()) << "the board is hit first";
  board->SetActive(false);
  test.Step();
  EXPECT_FALSE(Painted(*wet->wetMask).empty());
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(MaskPaintersTest, TheCleanerPaintsNothingWhileThePointerIsUp) {
  auto* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition(Vector3(0, 10, 0));
  camera->transform().SetEulerAngles(Vector3(90, 0, 0));
  camera->AddComponent<Camera>()->orthographic = false;
  auto* cleaning = GameObject::Create("Cleaner")->AddComponent<CleaningManager>();
  cleaning->brushTexture = brush;
  cleaning->maskTextureSize = 64;
  cleaning->Awake();
  EXPECT_EQ(cleaning->maskTexture->GetPixel(10, 10), Color::black()) << "cleared to opaque black";
  test.MoveTo(Vector2(540, 960));
  test.StepFrames(3);
  EXPECT_TRUE(Painted(*cleaning->maskTexture).empty());
  test.Press(Vector2(540, 960));
  EXPECT_FALSE(Painted(*cleaning->maskTexture).empty());
}

}  // namespace
}  // namespace game::testing

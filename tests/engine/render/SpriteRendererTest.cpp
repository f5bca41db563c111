// What sprite renderers and decals submit each frame: draw order (sorting layer, order,
// hierarchy, also among mesh renderers), what is left out, the geometry of pivots, scales and flips, and texture uploads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/DecalProjector.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "tests/support/TestRuntime.h"
#include "engine/assets/AssetDatabase.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// These tests place sprites, meshes and decals in a runtime through code, step it, and read back
// the draw list recorded for that frame rather than any pixels. An id goes in as the red channel
// of a colour, and DrawnIds turns the sorted world commands back into ids, so an expected order is
// a plain list of numbers. Layers, orders, flips and sprites must be set before the Step whose
// frame is checked. The sprites share the fixture's one texture, which the upload test relies on
// when it counts.
class SpriteRendererTest : public ::testing::Test {
 protected:
  // A sprite renderer whose colour's red channel names it (id / 100), so commands can be traced.
  SpriteRenderer* AddSprite(int id, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create("Sprite" + std::to_string(id));
    if (parent) object->transform().SetParent(parent, false);
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = square;
    renderer->color = Color(static_cast<float>(id) / 100.0f, 0.0f, 0.0f, 1.0f);
    return renderer;
  }
  // A flat quad mesh renderer, named by its material's colour in the same way.
  MeshRenderer* AddMesh(int id, Transform* parent = nullptr) {
    GameObject* object = GameObject::Create("Mesh" + std::to_string(id));
    if (parent) object->transform().SetParent(parent, false);
    auto* renderer = object->AddComponent<MeshRenderer>();
    // Each mesh renderer gets a mesh and a material of its own, so setting the colour names this
    // renderer alone.
    renderer->mesh = std::make_shared<Mesh>(Mesh::Quad());
    renderer->material = std::make_shared<Material>();
    renderer->material->SetColor(Color(static_cast<float>(id) / 100.0f, 0.0f, 0.0f, 1.0f));
    return renderer;
  }

  // The ids of the world commands in drawing order.
  std::vector<int> DrawnIds() const {
    std::vector<int> ids;
    const DrawList& frame = Rendering().lastFrame();
    for (const DrawCommand* command : frame.Sorted(DrawSpace::World)) {
      // A mesh's name is in its material's colour and a sprite's is in its vertices, so a command
      // without a material is read from its first vertex.
      const Color named = command->state.material ? command->state.material->color()
                                                  : frame.vertices()[command->firstVertex].color;
      // Rounding is needed because an id divided by 100 is seldom exact in a float: 3 becomes
      // about 0.03, and times 100 that may land just beside 3.
      ids.push_back(static_cast<int>(std::lround(named.r * 100.0f)));
    }
    return ids;
  }

  // Members are built in this order and destroyed in reverse: the sprite needs the texture to
  // exist first, and both are released before the runtime goes.
  TestRuntime test{TestAssets()};
  std::shared_ptr<Texture2D> texture = std::make_shared<Texture2D>(100, 100);
  std::shared_ptr<Sprite> square = Sprite::Create(texture, Rect(0, 0, 100, 100));
};

TEST_F(SpriteRendererTest, DrawsBySortingLayerThenOrderThenHierarchy) {
  // Ids must be unique within a case, and a parent must stand before its children in the list.
  struct Placed {
    int id;
    const char* layer;
    int order;
    int parentId;  // 0: a root
    bool isMesh = false;
  };
  struct Case {
    const char* name;
    std::vector<Placed> sprites;  // created in this order
    std::vector<int> expected;
  };
  // In the tie case 3 is a child of 1 and 4 a child of 3, so the walk goes 1, 3, 4 and only then
  // reaches root 2, although 2 was created second. In the layer case Default comes before Effects
  // and Effects before Overlay, so order 999 on Default is still drawn first and order -50 on
  // Overlay last.
  const Case cases[] = {
      {"higher order draws later", {{1, "Default", 5, 0}, {2, "Default", -3, 0}, {3, "Default", 0, 0}}, {2, 3, 1}},
      {"a later layer beats any order", {{1, "Overlay", -50, 0}, {2, "Effects", 100, 0}, {3, "Default", 999, 0}}, {3, 2, 1}},
      {"ties keep hierarchy order, children after their parent",
       {{1, "Default", 0, 0}, {2, "Default", 0, 0}, {3, "Default", 0, 1}, {4, "Default", 0, 3}},
       {1, 3, 4, 2}},
      {"order beats hierarchy", {{1, "Default", 2, 0}, {2, "Default", 1, 1}}, {2, 1}},
      {"a mesh between a lower and a higher order",
       {{1, "Default", 2, 0}, {2, "Default", 1, 0, true}, {3, "Default", 0, 0}},
       {3, 2, 1}},
      {"a mesh on a later layer beats any order", {{1, "Effects", -50, 0, true}, {2, "Default", 999, 0}}, {2, 1}},
      {"a mesh's child sprite after it, before the next root",
       {{1, "Default", 0, 0, true}, {2, "Default", 0, 0}, {3, "Default", 0, 1}},
       {1, 3, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<int, Renderer*> made;
    for (const Placed& placed : c.sprites) {
      // An id of 0 gives a root; at() throws if the parent has not been made yet.
      Transform* parent = placed.parentId ? &made.at(placed.parentId)->transform() : nullptr;
      // The cast gives both branches a common type, since a mesh renderer pointer and a sprite
      // renderer pointer do not convert to each other.
      Renderer* renderer = placed.isMesh ? static_cast<Renderer*>(AddMesh(placed.id, parent)) : AddSprite(placed.id, parent);
      renderer->SetSortingLayerName(placed.layer);
      renderer->sortingOrder = placed.order;
      made[placed.id] = renderer;
    }
    test.Step();
    EXPECT_THAT(DrawnIds(), ElementsAreArray(c.expected));
    // Roots only, all found first: destroying a root destroys the sprites under it.
    std::vector<GameObject*> roots;
    for (auto& [id, renderer] : made) {
      if (!renderer->transform().parent()) roots.push_back(&renderer->gameObject());
    }
    // Anything left alive would be drawn again in the next case, where the ids start from 1 once
    // more.
    for (GameObject* root : roots) DestroyImmediate(root);
  }
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(test.Errors().empty()) << test.Errors().front();
}

// Sprite 1 is created first and ties with 2 on layer and order, so hierarchy alone would give 1,
// 2; moving it out of the active scene puts it last.
TEST_F(SpriteRendererTest, PersistentObjectsDrawAfterTheActiveSceneOnTies) {
  SpriteRenderer* kept = AddSprite(1);
  DontDestroyOnLoad(kept->gameObject());
  AddSprite(2);
  test.Step();
  EXPECT_THAT(DrawnIds(), ElementsAre(2, 1));
}

TEST_F(SpriteRendererTest, LeavesOutDisabledRenderersInactiveObjectsAndMissingSprites) {
  AddSprite(1)->SetEnabled(false);
  AddSprite(2)->gameObject().SetActive(false);
  // Sprite 4 stays enabled and its own object is never switched off; it drops out because its
  // parent is inactive.
  SpriteRenderer* parent = AddSprite(3);
  AddSprite(4, &parent->transform());
  parent->gameObject().SetActive(false);
  AddSprite(5)->sprite.reset();
  AddSprite(6);
  test.Step();
  EXPECT_THAT(DrawnIds(), ElementsAre(6));
}

TEST_F(SpriteRendererTest, AnUnknownSortingLayerIsReportedAndKeepsTheLayer) {
  SpriteRenderer* renderer = AddSprite(1);
  renderer->SetSortingLayerName("Effects");
  // Neither this name nor the id 42 belongs to a layer, so each call reports one error and the
  // renderer stays on Effects, whose id is 1.
  renderer->SetSortingLayerName("Efects");
  renderer->SetSortingLayerID(42);
  EXPECT_EQ(renderer->sortingLayerName(), "Effects");
  EXPECT_EQ(renderer->sortingLayerID(), 1);
  EXPECT_THAT(test.Errors(), ElementsAre(HasSubstr("no sorting layer named 'Efects'"), HasSubstr("no sorting layer has id 42")));
}

TEST_F(SpriteRendererTest, PivotScaleAndFlipPlaceTheCorners) {
  // 64 x 32 texels at 32 per unit, pivot at the bottom-left (the sidecar): 2 x 1 units.
  auto corner = test.runtime().assets.Load<Sprite>("sprites/corner.svg");
  ASSERT_TRUE(corner);
  SpriteRenderer* renderer = AddSprite(1);
  renderer->sprite = corner;
  renderer->transform().SetPosition(Vector3(1, 1, 0));
  renderer->transform().SetLocalScale(Vector3(2, 1, 1));
  struct Case {
    bool flipX;
    bool flipY;
    Vector3 min;
    Vector3 max;
    Vector3 firstCorner;  // where the texture's bottom-left lands
  };
  // Scaled by 2 in x, the sprite is 4 x 1 units and starts at its pivot (1, 1), so it reaches (5,
  // 2). A flip mirrors it about the pivot: flipX makes it span x from -3 to 1, flipY makes it span
  // y from 0 to 1. The first corner lies on the pivot itself, so it stays put in all three cases.
  const Case cases[] = {
      {false, false, Vector3(1, 1, 0), Vector3(5, 2, 0), Vector3(1, 1, 0)},
      {true, false, Vector3(-3, 1, 0), Vector3(1, 2, 0), Vector3(1, 1, 0)},
      {false, true, Vector3(1, 0, 0), Vector3(5, 1, 0), Vector3(1, 1, 0)},
  };
  for (const Case& c : cases) {
    renderer->flipX = c.flipX;
    renderer->flipY = c.flipY;
    // Bounds are read before the Step, so they must follow the flip fields at once and not wait
    // for a frame.
    EXPECT_EQ(renderer->bounds().min(), c.min) << c.flipX << c.flipY;
    EXPECT_EQ(renderer->bounds().max(), c.max) << c.flipX << c.flipY;
    test.Step();
    const DrawList& frame = Rendering().lastFrame();
    ASSERT_EQ(frame.commands().size(), 1u);
    const DrawVertex& first = frame.vertices()[frame.commands()[0].firstVertex];
    EXPECT_EQ(first.position, c.firstCorner);
    // A flip moves the corner positions and leaves the texture coordinates alone, so the first
    // vertex keeps (0, 0).
    EXPECT_EQ(first.uv, Vector2(0, 0));
    const DrawVertex& second = frame.vertices()[frame.commands()[0].firstVertex + 1];
    // This is the far end of the bottom edge. It is level with the pivot, so flipY does not move
    // it, while flipX sends it from x = 5 to x = -3.
    EXPECT_EQ(second.position, c.flipX ? Vector3(-3, 1, 0) : Vector3(5, 1, 0));
  }
}

TEST_F(SpriteRendererTest, TexturesUploadWhenNewAndAfterEachAppliedChangeOnly) {
  GameObject::Create("Camera")->AddComponent<Camera>();  // what no camera sees is never uploaded
  AddSprite(1);
  struct Step {
    const char* what;
    std::function<void()> change;
    int uploads;
  };
  // The steps build on each other and must run in this order: the pixel written in the third is
  // what the fourth applies, and the fifth then has nothing left to apply. The count is for a
  // single frame, so it falls back to 0 when nothing is new.
  const Step steps[] = {
      {"first frame", [] {}, 1},
      {"nothing changed", [] {}, 0},
      {"written, not applied", [&] { texture->SetPixel(1, 1, Color::red()); }, 0},
      {"applied", [&] { texture->Apply(); }, 1},
      {"applied again without a change", [&] { texture->Apply(); }, 0},
  };
  for (const Step& step : steps) {
    step.change();
    test.Step();
    EXPECT_EQ(Rendering().stats().textureUploads, step.uploads) << step.what;
  }
}

TEST_F(SpriteRendererTest, DecalFadeScalesItsAlphaAndIsClamped) {
  auto material = std::make_shared<Material>();
  material->SetMainTexture(texture);
  auto* decal = GameObject::Create("Stain")->AddComponent<DecalProjector>();
  decal->material = material;
  decal->size = Vector3(2, 4, 1);
  const std::pair<float, float> fades[] = {{0.4f, 0.4f}, {1.7f, 1.0f}, {-0.2f, 0.0f}};
  for (auto [set, expected] : fades) {
    decal->SetFadeFactor(set);
    EXPECT_FLOAT_EQ(decal->fadeFactor(), expected);
  }
  decal->SetFadeFactor(0.25f);
  test.Step();
  const DrawList& frame = Rendering().lastFrame();
  ASSERT_EQ(frame.commands().size(), 1u);
  EXPECT_EQ(frame.commands()[0].state.texture, texture.get());
  EXPECT_FLOAT_EQ(frame.vertices()[0].color.a, 0.25f);
  // The depth of 1 in the size does not reach the bounds: the decal is a flat quad, 2 by 4.
  EXPECT_EQ(decal->bounds().size(), Vector3(2, 4, 0));

  // At zero the decal submits no command at all, rather than a quad with zero alpha.
  decal->SetFadeFactor(0.0f);
  test.Step();
  EXPECT_TRUE(Rendering().lastFrame().commands().empty()) << "a faded decal is gone";
}

}  // namespace
}  // namespace engine::testing

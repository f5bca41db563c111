// The collider pointer hooks: which object a press picks, drags on every held frame, the
// release wherever the pointer is, the UI taking a press first, and 3D picking.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestRuntime.h"
#include "engine/core/LayerNames.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class MouseJournal : public Behaviour, public ColliderPointerHandler {
 public:
  void OnMouseDown() override { Journal().push_back(name() + ".Down"); }
  void OnMouseDrag() override { Journal().push_back(name() + ".Drag"); }
  void OnMouseUp() override { Journal().push_back(name() + ".Up"); }
};

class ColliderPointerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Journal().clear();
    MakeCamera();
  }

  // The main camera of the running Runtime, at z = -10 looking at the origin.
  void MakeCamera() {
    GameObject* cameraObject = MakeObject("Main Camera", {0, 0});
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetPosition(Vector3(0, 0, -10));
    camera = cameraObject->AddComponent<Camera>();
  }

  // A 2 x 2 box collider with a journal, and a sprite renderer of that order unless `order` is empty.
  GameObject* MakePiece(const std::string& name, Vector2 at, std::optional<int> order,
                        const std::string& sortingLayer = "Default") {
    GameObject* piece = MakeObject(name, at);
    AddBox(*piece, {2, 2});
    if (order) {
      auto* sprite = piece->AddComponent<SpriteRenderer>();
      sprite->sortingOrder = *order;
      sprite->SetSortingLayerName(sortingLayer);
    }
    piece->AddComponent<MouseJournal>();
    return piece;
  }

  Vector2 ScreenOf(Vector2 world) const { return Vector2(camera->WorldToScreenPoint(world)); }
  // The runtime's gestures, at world points on the plane z = 0.
  void Press(Vector2 world) { test.Press(Vector3(world.x, world.y, 0.0f)); }
  void MoveTo(Vector2 world) { test.MoveTo(Vector3(world.x, world.y, 0.0f)); }
  void Release(Vector2 world) { test.Release(Vector3(world.x, world.y, 0.0f)); }

  TestRuntime test{TestAssets()};
  Camera* camera = nullptr;
};

// Objects under the press, made in this order (so later ones come later in the hierarchy).
enum class Takes { Presses, Nothing, DisabledHandler };
struct Overlapping {
  std::optional<int> order;  // the sprite's sorting order; none: no sprite renderer
  Takes takes = Takes::Presses;
  std::string sortingLayer = "Default";
};

TEST_F(ColliderPointerTest, APressGoesToTheFrontMostObjectThatTakesPresses) {
  const struct {
    const char* name;
    std::vector<Overlapping> objects;  // named P0, P1, ...
    std::string winner;                // "" for none
  } cases[] = {
      {"the highest order", {{1}, {5}, {3}}, "P1"},
      {"a later sorting layer over a higher order", {{50}, {0, Takes::Presses, "Effects"}}, "P1"},
      {"equal orders: the later in the hierarchy, drawn on top", {{2}, {7}, {7}}, "P2"},
      {"a collider without a sprite ranks below any sprite", {{std::nullopt}, {-100}}, "P1"},
      {"only colliders without sprites: the later in the hierarchy", {{std::nullopt}, {std::nullopt}}, "P1"},
      {"rings that take no presses lie on a picture's tap area: the picture",
       {{std::nullopt}, {4, Takes::Nothing}, {5, Takes::Nothing}}, "P0"},
      {"a piece that takes presses keeps them from the chest's tap area behind it",
       {{std::nullopt}, {3}}, "P1"},
      {"a sprite that takes no presses over one that does", {{1}, {9, Takes::Nothing}}, "P0"},
      {"a disabled handler lets the press through", {{1}, {9, Takes::DisabledHandler}}, "P0"},
      {"nothing takes presses: nobody", {{1, Takes::Nothing}, {std::nullopt, Takes::Nothing}}, ""},
  };
  // Each case runs with the query listing the objects in the order they were made and in the
  // reverse order (their z): the rank decides, never the query order.
  for (const auto& c : cases) for (const float zStep : {0.1f, -0.1f}) {
    SCOPED_TRACE(std::string(c.name) + (zStep > 0 ? ", made order first" : ", last made first"));
    TestRuntime run(TestAssets());
    Journal().clear();
    MakeCamera();
    for (size_t i = 0; i < c.objects.size(); ++i) {
      const Overlapping& o = c.objects[i];
      GameObject* object = MakePiece("P" + std::to_string(i), {0.1f * static_cast<float>(i), 0}, o.order, o.sortingLayer);
      object->transform().SetPosition(Vector3(0.1f * static_cast<float>(i), 0, zStep * static_cast<float>(i)));
      if (o.takes == Takes::Nothing) DestroyImmediate(object->GetComponent<MouseJournal>());
      if (o.takes == Takes::DisabledHandler) object->GetComponent<MouseJournal>()->SetEnabled(false);
    }
    run.input().Down(ScreenOf({0.5f, 0.5f}));
    run.Step();
    if (c.winner.empty()) {
      EXPECT_THAT(Journal(), IsEmpty());
    } else {
      EXPECT_THAT(Journal(), ElementsAre(c.winner + ".Down"));
    }
  }
}

TEST_F(ColliderPointerTest, DragComesEveryHeldFrameWithoutMotionAndTheReleaseWhereverThePointerIs) {
  MakePiece("Piece", {0, 0}, 1);
  Press({0, 0});
  test.StepFrames(3);      // held still
  MoveTo({3, 3});          // off the collider
  Release({4, 4});
  test.StepFrames(2);
  EXPECT_THAT(Journal(), ElementsAre("Piece.Down", "Piece.Drag", "Piece.Drag", "Piece.Drag", "Piece.Drag", "Piece.Up"));
}

TEST_F(ColliderPointerTest, APressBesideEveryColliderPicksNothing) {
  MakePiece("Piece", {0, 0}, 1);
  Press({3, 3});
  MoveTo({0, 0});
  Release({0, 0});
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(ColliderPointerTest, WhatHappensToAPressedObjectDecidesWhetherItGetsTheRest) {
  const struct {
    const char* name;
    std::function<void(GameObject& piece)> change;
    std::vector<std::string> expected;
  } cases[] = {
      {"its collider disabled: the hooks go to the object, so drags and the release still come",
       [](GameObject& piece) { piece.GetComponent<Collider2D>()->SetEnabled(false); },
       {"Piece.Down", "Piece.Drag", "Piece.Up"}},
      {"its journal disabled: nothing more", [](GameObject& piece) { piece.GetComponent<MouseJournal>()->SetEnabled(false); },
       {"Piece.Down"}},
      {"deactivated: nothing more", [](GameObject& piece) { piece.SetActive(false); }, {"Piece.Down"}},
      {"destroyed: nothing more", [](GameObject& piece) { Destroy(&piece); }, {"Piece.Down"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestRuntime run(TestAssets());
    Journal().clear();
    MakeCamera();
    GameObject* piece = MakePiece("Piece", {0, 0}, 1);
    run.input().Down(ScreenOf({0, 0}));
    run.Step();
    c.change(*piece);
    run.Step();  // a held frame
    run.input().Up(ScreenOf({0, 0}));
    run.Step();
    EXPECT_EQ(Journal(), c.expected);
  }
}

TEST_F(ColliderPointerTest, APressOnTheUiStaysFromTheWorld) {
  MakePiece("Piece", {0, 0}, 1);
  RectTransform& canvasRect = RectTransform::CreateObject("Canvas");
  canvasRect.gameObject().AddComponent<Canvas>();
  RectTransform& panel = RectTransform::CreateObject("Panel", &canvasRect);
  panel.SetAnchorMin(Vector2::zero());
  panel.SetAnchorMax(Vector2::zero());
  panel.SetPivot(Vector2::zero());
  panel.SetSizeDelta({1080, 960});  // the lower half of the screen
  panel.gameObject().AddComponent<Image>();
  test.Step();

  MakePiece("Above", {0, 3}, 1);
  Press({0, -0.5f});  // under the panel
  Release({0, -0.5f});
  Press({0, 3});      // above it
  Release({0, 3});
  EXPECT_THAT(Journal(), ElementsAre("Above.Down", "Above.Up"));
}

TEST_F(ColliderPointerTest, TheIgnoreRaycastLayerIsNeverPicked) {
  GameObject* piece = MakePiece("Piece", {0, 0}, 1);
  piece->SetLayer(Layers().NameToLayer("Ignore Raycast"));
  Press({0, 0});
  Release({0, 0});
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(ColliderPointerTest, A3DColliderIsPickedAlongTheCamerasRayInBothProjections) {
  for (const bool orthographic : {true, false}) {
    SCOPED_TRACE(orthographic ? "orthographic" : "perspective");
    TestRuntime run(TestAssets());
    Journal().clear();
    MakeCamera();
    camera->orthographic = orthographic;
    GameObject* near = MakeObject("Near", {1, 1});
    near->AddComponent<BoxCollider>();
    near->AddComponent<MouseJournal>();
    GameObject* far = MakeObject("Far", {1, 1});
    far->transform().SetPosition(Vector3(1, 1, 5));
    far->AddComponent<BoxCollider>()->size = Vector3(4, 4, 1);
    far->AddComponent<MouseJournal>();
    const Vector2 screen(camera->WorldToScreenPoint(Vector3(1, 1, 0)));
    run.input().Down(screen);
    run.Step();
    run.input().Up(screen);
    run.Step();
    EXPECT_THAT(Journal(), ElementsAre("Near.Down", "Near.Up"));
  }
}

}  // namespace
}  // namespace engine::testing

// The front-most sprite under a point: the rank (sorting layer, order, hierarchy) and the one tie
// rule, whatever order the point query lists the colliders in, and always the sprite the renderer
// draws on top.
#include "engine/physics/FrontMostSprite.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/physics/Physics2D.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

struct Piece {
  std::optional<int> order;  // the sprite's sorting order; none: no sprite renderer
  std::string layer = "Default";
  int parent = -1;  // index of an earlier piece to be a child of; -1: a root of the active scene
  bool persistent = false;
};

std::string NameOf(const Collider2D* hit) { return hit ? hit->gameObject().name() : "none"; }

// Piece i is tinted with a red of i / 16, so a drawn quad tells which piece drew it.
Color ColourOf(size_t index) { return Color(static_cast<float>(index) / 16.0f, 0, 0, 1); }

// The piece whose quad the renderer draws last in the world, after one frame; "none" for none.
std::string DrawnLast(TestRuntime& run) {
  run.Step();
  const DrawList& frame = Rendering().lastFrame();
  const std::vector<const DrawCommand*> sorted = frame.Sorted(DrawSpace::World);
  if (sorted.empty()) return "none";
  const float red = frame.vertices()[static_cast<size_t>(sorted.back()->firstVertex)].color.r;
  return "P" + std::to_string(static_cast<int>(std::lround(red * 16.0f)));
}

TEST(FrontMostSpriteTest, TheSpriteDrawnOnTopWinsByLayerThenOrderThenHierarchy) {
  const struct {
    const char* name;
    std::vector<Piece> pieces;  // named P0, P1, ... and made in this order
    std::string winner;
    std::string rejected = "";    // a piece the level's filter does not take
    bool lastBecomesFirstSibling = false;
  } cases[] = {
      {"the highest order", {{1}, {5}, {3}}, "P1"},
      {"a later sorting layer over any order", {{50}, {0, "Effects"}, {-3, "Overlay"}}, "P2"},
      {"equal layer and order: the later in the hierarchy is drawn on top", {{7}, {7}}, "P1"},
      {"a child is drawn over its parent", {{7}, {7, "Default", 0}}, "P1"},
      {"a later root is drawn over an earlier root's children", {{7}, {7}, {7, "Default", 0}}, "P1"},
      {"a sibling moved to the front of the list is drawn first", {{7}, {7}}, "P0", "", true},
      {"the persistent scene is drawn after the active one", {{7, "Default", -1, true}, {7}}, "P0"},
      {"a collider without a sprite never competes", {{std::nullopt}, {-100}}, "P1"},
      {"only colliders without sprites: none", {{std::nullopt}, {std::nullopt}}, "none"},
      {"the level's filter narrows the candidates first", {{1}, {5}}, "P0", "P1"},
  };
  // Each case runs with the query listing the pieces in the order they were made and in the
  // reverse order (their z): the rank decides, never the query order.
  for (const auto& c : cases) for (const float zStep : {0.1f, -0.1f}) {
    SCOPED_TRACE(std::string(c.name) + (zStep > 0 ? ", made order first" : ", last made first"));
    TestRuntime run(TestAssets());
    std::vector<GameObject*> made;
    for (size_t i = 0; i < c.pieces.size(); ++i) {
      const Piece& piece = c.pieces[i];
      GameObject* object = MakeObject("P" + std::to_string(i), {0, 0});
      object->transform().SetPosition(Vector3(0, 0, zStep * static_cast<float>(i)));
      AddBox(*object, {2, 2});
      if (piece.order) {
        auto* sprite = object->AddComponent<SpriteRenderer>();
        sprite->sprite = Assets().Load<Sprite>("sprites/white.svg");
        sprite->color = ColourOf(i);
        sprite->sortingOrder = *piece.order;
        sprite->SetSortingLayerName(piece.layer);
      }
      if (piece.parent >= 0) object->transform().SetParent(&made[static_cast<size_t>(piece.parent)]->transform());
      if (piece.persistent) DontDestroyOnLoad(*object);
      made.push_back(object);
    }
    if (c.lastBecomesFirstSibling) made.back()->transform().SetAsFirstSibling();
    const auto accept = [&](const Collider2D& hit) { return hit.gameObject().name() != c.rejected; };
    EXPECT_EQ(NameOf(FrontMostSpriteAt({0.5f, 0.5f}, Physics2D::kDefaultRaycastLayers, accept)), c.winner);
    if (c.rejected.empty()) {
      EXPECT_EQ(DrawnLast(run), c.winner) << "the pick is what the renderer draws on top";
    }
  }
}

TEST(FrontMostSpriteTest, OfTwoCollidersOfOneObjectTheFirstInQueryOrderStandsForIt) {
  TestRuntime run(TestAssets());
  GameObject* piece = MakeObject("Piece", {0, 0});
  piece->AddComponent<SpriteRenderer>();
  AddBox(*piece, {2, 2});
  AddBox(*piece, {4, 4});
  const std::vector<Collider2D*> hits = Physics2D::OverlapPointAll({0.5f, 0.5f});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(FrontMostSpriteAt({0.5f, 0.5f}), hits[0]);
}

}  // namespace
}  // namespace engine::testing

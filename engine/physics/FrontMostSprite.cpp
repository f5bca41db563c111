/*
 * Ranks objects by how their sprites are drawn and picks the top one at a point. FrontMostSpriteAt
 * keeps the best hit so far and replaces it whenever DrawnAbove favours the next.
 */
#include "engine/physics/FrontMostSprite.h"

#include <tuple>

#include "engine/scene/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"

namespace engine {

namespace {
// Sorting layer and order of an object's sprite; an object without one ranks below every sprite.
std::tuple<bool, int, int> SpriteRank(const GameObject& object) {
  const SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>();
  if (!sprite) return {false, 0, 0};
  // Tuples compare from left to right, so layer 1 with order -3 beats layer 0 with order 5.
  return {true, sprite->sortingLayerID(), sprite->sortingOrder};
}
}  // namespace

bool DrawnAbove(const GameObject& a, const GameObject& b) {
  const auto rankA = SpriteRank(a);
  const auto rankB = SpriteRank(b);
  if (rankA != rankB) return rankA > rankB;
  // The arguments are swapped on purpose: on equal rank, the object later in the hierarchy counts
  // as above.
  return ComesBeforeInHierarchy(b, a);
}

Collider2D* FrontMostSpriteAt(Vector2 worldPoint, uint32_t layerMask,
                              const std::function<bool(const Collider2D&)>& accept) {
  Collider2D* winner = nullptr;
  for (Collider2D* hit : Physics2D::OverlapPointAll(worldPoint, layerMask)) {
    if (!hit->gameObject().GetComponent<SpriteRenderer>() || (accept && !accept(*hit))) continue;
    if (!winner || DrawnAbove(hit->gameObject(), winner->gameObject())) winner = hit;
  }
  return winner;
}

}  // namespace engine

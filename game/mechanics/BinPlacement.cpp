/*
 * Picks the end of a bin's drag from one overlap test, starts the flight to the spot or home, and
 * returns its handle so the caller can hang follow-ups on it.
 */
#include "game/mechanics/BinPlacement.h"

#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

BinDrop BinPlacement::Drop(Transform& bin, const Vector3& home, const BinPlacementRules& rules) {
  const Vector3 at = bin.position();
  Collider2D* spot = Physics2D::OverlapCircle(Vector2(at.x, at.y), kSpotRadius, LayerMask::GetMask({kSpotLayer}));
  // The bin's colliders stay as they were on this path.
  if (!spot) return {false, Tween::Move(bin, home, kHomeSeconds).SetEase(Ease::InOutQuad)};

  PlaySfx(kPlacedSound);
  BinDrop drop{true, Tween::Move(bin, spot->transform().position(), kPlaceSeconds).SetEase(Ease::OutQuad)};
  for (Collider2D* collider : bin.gameObject().GetComponentsInChildren<Collider2D>()) collider->SetEnabled(true);
  // Must come after the loop above, which also switches on the bin's own colliders and would undo
  // this.
  if (rules.ownColliderOffWhenPlaced) {
    for (Collider2D* own : bin.gameObject().GetComponents<Collider2D>()) own->SetEnabled(false);
  }
  spot->SetEnabled(false);
  return drop;
}

}  // namespace game

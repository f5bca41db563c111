/*
 * Handles the drag frames and the release of a piece that DragAndInteract moves. A release either
 * puts the piece on its outline and locks it, or tilts it where it lies; isPlacedCorrectly, set
 * here, is what the manager's polling reads.
 */
#include "game/levels/picture_puzzles/Lv7_PuzzlePiece.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Lv7_PuzzlePiece::Awake() {
  sprite = GetComponent<SpriteRenderer>();
  if (!correctPosition) LogWarning(name() + ": the piece has no correctPosition (its outline) set in the scene, so it never snaps");
}

void Lv7_PuzzlePiece::SetOrder(int order) {
  if (sprite) sprite->sortingOrder = order;
}

// Runs on every drag frame, so the tilt left by an earlier missed drop is undone as soon as the
// piece moves again.
void Lv7_PuzzlePiece::InteractOnMouseMove() {
  transform().SetRotation(Quaternion::identity());
  SetOrder(kDraggedOrder);
}

void Lv7_PuzzlePiece::InteractOnMouseUp() {
  Transform* outline = correctPosition.Get();
  // A distance equal to the threshold is a miss: at 0.75, a piece 0.74 away snaps and one 0.75
  // away does not. A missing outline is tested first, so its position is not read.
  if (!outline || Vector3::Distance(transform().position(), outline->position()) >= snapThreshold) {
    transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, kMissTurnDegrees));
    SetOrder(sortOther);
    PlaySfx(kMissSound);
    return;
  }
  transform().SetPosition(outline->position());
  isPlacedCorrectly = true;
  // With its colliders off the placed piece can no longer be hit by a press.
  for (Collider2D* collider : gameObject().GetComponents<Collider2D>()) collider->SetEnabled(false);
  outline->gameObject().SetActive(false);
  transform().SetRotation(Quaternion::identity());
  SetOrder(kPlacedOrder);
  PlaySfx(kSnapSound);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv7_PuzzlePiece>("Lv7_PuzzlePiece")
                                               .Base<DragAndInteract>()
                                               .Field("correctPosition", &Lv7_PuzzlePiece::correctPosition)
                                               .Field("snapThreshold", &Lv7_PuzzlePiece::snapThreshold)
                                               .Field("sortOther", &Lv7_PuzzlePiece::sortOther);
}  // namespace

}  // namespace game

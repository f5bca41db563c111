/*
 * Lets the player drag a final piece onto its place and reports the landing to the manager. Each
 * piece reads the pointer in its own Update, where the release comes before the pause test and the
 * press after it. Update opens the carry before StartDragging and closes it before StopDragging,
 * so those two deal only with sound, drawing order, tilt and landing. A landing ends in CheckWin
 * on the manager, whose sortLayer the pieces share.
 */
#include "game/levels/toy_collecting/Lv24_TouchHandler.h"

#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/input/InputState.h"
#include "engine/physics/FrontMostSprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/toy_collecting/Lv24_GameManager.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

void Lv24_TouchHandler::Start() {
  spriteRenderer = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  col = Ref<Collider2D>(GetComponent<Collider2D>());
  if (!targetPosition) LogWarning(name() + ": Lv24_TouchHandler needs its targetPosition set in the scene");
}

void Lv24_TouchHandler::Update() {
  const InputState& input = Input();
  // A release is never missed: one during the pause ends the drag and takes the piece back.
  if (input.GetMouseButtonUp(0) && isDragging) {
    if (carry_.Release() == PausableDrag::Ending::Cancelled) {
      isDragging = false;
      carry_.ReturnToRest(transform());
    } else {
      StopDragging();
    }
    return;
  }
  if (IsLevelPaused()) return;
  if (PointerPressedOnLevel() && !isPlaced) {
    const Vector3 pointer = PointerWorldPosition(transform());
    const Collider2D* top = FrontMostSpriteAt(Vector2(pointer.x, pointer.y));
    // Every piece runs this same query, so each must check that the front sprite is its own.
    // carry_.Press stands last, so no carry opens on a piece that was not hit.
    if (top && &top->gameObject() == &gameObject() && carry_.Press(transform())) StartDragging();
  }
  if (isDragging) carry_.Follow(transform());
}

void Lv24_TouchHandler::TurnTo(float degrees) {
  Tween::Rotate(transform(), Vector3(0.0f, 0.0f, degrees), kTurnSeconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void Lv24_TouchHandler::StartDragging() {
  if (IsLevelPaused()) return;
  PlaySfx(kPickUpSound);
  if (Lv24_GameManager* manager = Lv24_GameManager::Instance()) {
    // The order is read before it is raised: counting from 31, the first pick gets 31 and the
    // second 33.
    if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sortingOrder = manager->sortLayer;
    manager->sortLayer += 2;
  }
  isDragging = true;
  TurnTo(0.0f);
}

void Lv24_TouchHandler::StopDragging() {
  if (IsLevelPaused()) return;
  isDragging = false;
  // Every drop starts a tilt to one side; only a landing starts the turn back to 0 further down.
  TurnTo(Random().Range(0, 2) == 0 ? -kMissTilt : kMissTilt);
  const Transform* place = targetPosition.Get();
  const Vector3 at = transform().position();
  // A missing place counts as a miss, and so does a distance equal to snapDistance.
  if (!place || Vector2::Distance(Vector2(at.x, at.y), Vector2(place->position().x, place->position().y)) >= snapDistance) {
    PlaySfx(kMissSound);
    return;
  }
  PlaySfx(kPlacedSound);
  if (SpriteRenderer* sprite = spriteRenderer.Get()) sprite->sortingOrder = kPlacedOrder;
  transform().SetPosition(place->position());
  // Must come before CheckWin, which reads it from the final pieces, this one included. It also
  // stops Update from starting another drag.
  isPlaced = true;
  if (Collider2D* own = col.Get()) own->SetEnabled(false);
  TurnTo(0.0f);
  if (Lv24_GameManager* manager = Lv24_GameManager::Instance()) manager->CheckWin();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv24_TouchHandler>("Lv24_TouchHandler")
                                               .Base<Behaviour>()
                                               .Field("targetPosition", &Lv24_TouchHandler::targetPosition)
                                               .Field("snapDistance", &Lv24_TouchHandler::snapDistance)
                                               .Method("StartDragging", &Lv24_TouchHandler::StartDragging)
                                               .Method("StopDragging", &Lv24_TouchHandler::StopDragging);
}  // namespace

}  // namespace game

/*
 * Runs the shelves as a chain of delayed steps: an insertion calls CheckAllPairs, which schedules
 * NextLayer, which closes one shelf and opens the next or schedules Win. currentLayerIndex ties
 * the steps together, since it selects the doors, the shelf object and the pairID that the slots
 * must hold. Door moves therefore have to be made on the right side of its increment.
 */
#include "game/levels/shoe_shelves/LayerManager.h"

#include <algorithm>
#include <string>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/shoe_shelves/ShoeDrag.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

LayerManager* LayerManager::Instance() { return Instances().Get<LayerManager>(); }

void LayerManager::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
  if (layers.empty()) LogWarning(name() + ": LayerManager has no shelves set in the scene, so it cannot be won");
  // Opens shelf 0. Its slots must already be in currentLayerSlots from the scene, because
  // NextLayer fills that list only for the shelves after it.
  MoveDoor(-kDoorSlide, kDoorSlide);
}

void LayerManager::MoveDoor(float leftDoor, float rightDoor) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(kDoorSound);
  const size_t left = 2 * static_cast<size_t>(currentLayerIndex);
  // Shelf 2 uses door[4] and door[5], so the list needs at least 6 entries for it. The range tests
  // stand before the element tests, so no entry outside the list is read.
  if (currentLayerIndex < 0 || left + 1 >= door.size() || !door[left] || !door[left + 1]) {
    LogError(name() + ": shelf " + std::to_string(currentLayerIndex) + " has no left and right door in the list, so none slides");
    return;
  }
  for (const auto& [doorObject, by] : {std::pair{door[left].Get(), leftDoor}, std::pair{door[left + 1].Get(), rightDoor}}) {
    Transform& doorTransform = doorObject->transform();
    // The target is fixed from where the door stands at this call, so closing brings it back to
    // its starting place only if the opening slide has finished.
    Tween::MoveX(doorTransform, doorTransform.position().x + by, kDoorSeconds).SetEase(Ease::Linear);
  }
}

bool IsShelfComplete(const std::vector<std::optional<int>>& pairsInSlots, int shelf) {
  // An empty optional never equals a number, so a free slot fails the test: for shelf 1, {1, 1} is
  // complete, while {1, none} and {1, 0} are not.
  return std::ranges::all_of(pairsInSlots, [shelf](const std::optional<int>& pair) { return pair == shelf; });
}

void LayerManager::CheckAllPairs() {
  std::vector<std::optional<int>> pairs;
  for (const Ref<ShoeSlot>& slot : currentLayerSlots) {
    pairs.push_back(slot && slot->currentShoe ? std::optional<int>(slot->currentShoe->pairID) : std::nullopt);
  }
  // Invoke finds the method by the name registered at the end of the file, so the two must be
  // renamed together.
  if (IsShelfComplete(pairs, currentLayerIndex)) Invoke("NextLayer", kNextLayerDelay);
}

void LayerManager::NextLayer() {
  // Must come before the increment below, because MoveDoor picks the doors by currentLayerIndex.
  MoveDoor(kDoorSlide, -kDoorSlide);
  if (currentLayerIndex >= 0 && currentLayerIndex < static_cast<int>(layers.size()) && layers[currentLayerIndex]) {
    Transform& shelf = layers[currentLayerIndex]->transform();
    for (int i = 0; i < shelf.childCount(); ++i) {
      GameObject& child = shelf.GetChild(i)->gameObject();
      if (PolygonCollider2D* collider = child.GetComponentInChildren<PolygonCollider2D>(true)) collider->SetEnabled(false);
      // The collider goes off at once, but the child stays visible for the 1 s that the doors take
      // to close over it.
      TurnOffMokri(child, kTurnOffDelay);
    }
  }
  ++currentLayerIndex;
  // With 3 shelves the index is now 3, one past the end, so this return also keeps the code below
  // from reading outside layers.
  if (IsLastLayer()) {
    Invoke("Win", kWinDelaySeconds);
    if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->timeStop = true;
    return;
  }
  MoveDoor(-kDoorSlide, kDoorSlide);
  // The old slots must go, since CheckAllPairs would otherwise compare the finished shelf's shoes
  // with the new index.
  currentLayerSlots.clear();
  if (!layers[currentLayerIndex]) return;
  Transform& shelf = layers[currentLayerIndex]->transform();
  for (int i = 0; i < shelf.childCount(); ++i) shelf.GetChild(i)->gameObject().SetActive(true);
  for (ShoeSlot* slot : layers[currentLayerIndex]->GetComponentsInChildren<ShoeSlot>(true)) {
    currentLayerSlots.push_back(Ref<ShoeSlot>(slot));
  }
}

void LayerManager::TurnOffMokri(GameObject& obj, float delay) {
  // The Ref is captured instead of the reference, so an object destroyed during the delay is
  // skipped.
  Tween::DelayedCall(delay, [target = Ref<GameObject>(&obj)] {
    if (target) target->SetActive(false);
  });
}

void LayerManager::Win() {
  LogInfo("?? YOU WIN!");
  EndLevelAsWon(name());
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<LayerManager>("LayerManager")
                                               .Base<Behaviour>()
                                               .Field("layers", &LayerManager::layers)
                                               .Field("door", &LayerManager::door)
                                               .Field("currentLayerSlots", &LayerManager::currentLayerSlots)
                                               .Field("sortOtherLayer", &LayerManager::sortOtherLayer)
                                               .Method("NextLayer", &LayerManager::NextLayer)
                                               .Method("Win", &LayerManager::Win);
}  // namespace

}  // namespace game

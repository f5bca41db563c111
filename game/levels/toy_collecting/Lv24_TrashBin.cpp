/*
 * Carries a bin under the finger and hands its release to BinPlacement, keeping the returned
 * flight so that the next press can stop it. A placement sets isPlaced, after which moves and
 * releases do nothing.
 */
#include "game/levels/toy_collecting/Lv24_TrashBin.h"

#include "engine/scene/TypeRegistry.h"
#include "game/levels/toy_collecting/Lv24_GameManager.h"
#include "game/mechanics/BinPlacement.h"

namespace game {

using namespace engine;

void Lv24_TrashBin::InteractOnMouseDown() { flight_.Kill(); }

void Lv24_TrashBin::InteractOnMouseMove() {
  if (isPlaced) return;
  const Vector3 pointer = GetMouseWorldPos();
  transform().SetPosition(Vector3(pointer.x, pointer.y, 0.0f));
}

void Lv24_TrashBin::InteractOnMouseUp() {
  if (isPlaced) return;
  const BinDrop drop = BinPlacement::Drop(transform(), startPosition, BinPlacementRules{.ownColliderOffWhenPlaced = true});
  flight_ = drop.flight;
  if (!drop.placed) return;
  isPlaced = true;
  // isPlaced is tested on entry, so one bin lowers the count at most once; without a manager the
  // bin still stays placed.
  if (Lv24_GameManager* manager = Lv24_GameManager::Instance()) --manager->trashBinToFalse;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv24_TrashBin>("Lv24_TrashBin")
                                               .Base<DragAndInteract>()
                                               .Field("binType", &Lv24_TrashBin::binType);
}  // namespace

}  // namespace game

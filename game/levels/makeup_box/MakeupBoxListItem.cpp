/*
 * Collects the makeup items in Awake, hides them in Start, pops them in when ShowAllItems is
 * called and answers whether all are placed. The items list filled in Awake is what the other
 * methods work from, so hiding has to wait until the collection is done. Each item's stick event
 * leads to MakeupBox's CheckAllItemsStuck.
 */
#include "game/levels/makeup_box/MakeupBoxListItem.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/makeup_box/MakeupBox.h"
#include "game/mechanics/NamedSound.h"
#include "engine/scene/InstanceClaim.h"

namespace game {

using namespace engine;

namespace {
// Walks up the parents from object and stops before root, whose own state does not count. An
// active item inside an inactive tray gives false at the tray.
bool IsActiveBelow(const Transform& object, const Transform& root) {
  for (const Transform* step = &object; step && step != &root; step = step->parent()) {
    if (!step->gameObject().activeSelf()) return false;
  }
  return true;
}
}  // namespace

MakeupBoxListItem* MakeupBoxListItem::Instance() { return Instances().Get<MakeupBoxListItem>(); }

void MakeupBoxListItem::Awake() {
  // A second copy leaves here, before it collects anything.
  if (!engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject})) return;
  // The scene wakes its objects top down, so below this one nothing reads as active in the
  // hierarchy yet: an item counts when it and every object between it and the list are active.
  items.clear();
  for (MakeupBoxItem* item : GetComponentsInChildren<MakeupBoxItem>(true)) {
    if (IsActiveBelow(item->transform(), transform())) items.emplace_back(item);
  }
}

void MakeupBoxListItem::Start() {
  MakeupBox* box = MakeupBox::Instance();
  if (!box) LogWarning(name() + ": the scene has no MakeupBox, so placing every item wins nothing");
  // Without a box the items are still hidden; just the listener is left out.
  for (const Ref<MakeupBoxItem>& entry : items) {
    MakeupBoxItem* item = entry.Get();
    if (!item) continue;
    item->gameObject().SetActive(false);
    if (box) item->onStickToTarget.AddListener(Ref<Object>(box), [box] { box->CheckAllItemsStuck(); });
  }
}

void MakeupBoxListItem::ShowAllItems() {
  for (const Ref<MakeupBoxItem>& entry : items) {
    if (MakeupBoxItem* item = entry.Get()) item->ShowItem();
  }
  PlayNamedSound(kShowSound);
}

// An entry whose item is gone counts as not stuck, so it holds back the win, while an empty list
// gives true.
bool MakeupBoxListItem::AllItemsStuck() const {
  for (const Ref<MakeupBoxItem>& entry : items) {
    const MakeupBoxItem* item = entry.Get();
    if (!item || !item->IsStuck()) return false;
  }
  return true;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<MakeupBoxListItem>("MakeupBoxListItem")
                                               .Base<Behaviour>()
                                               .Method("ShowAllItems", &MakeupBoxListItem::ShowAllItems);
}  // namespace

}  // namespace game

#include "game/framework/QRVPoolingGameItem.h"

#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/QRVPoolingGameManager.h"

namespace game {

namespace {
// Its fields are run-time state, not editor data: a copy starts fresh.
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVPoolingGameItem>("QRVPoolingGameItem").Base<QRVMono>();
}  // namespace

void QRVPoolingGameItem::DestroyAfter(float after) {
  // Stops every coroutine of the item, not only a pending release: a call with 2 seconds after one
  // with 5 leaves just the 2-second release, and other delayed actions are dropped too.
  StopAllCoroutines();
  isWaitingForDestroy = true;
  StartCoroutine(EnumDoItAfter(after, [this] {
    if (QRVPoolingGameManager* pool = QRVPoolingGameManager::Instance()) {
      pool->DestroyObject(*this, true);
    } else {
      engine::LogError("QRVPoolingGameItem '" + name() +
                       "': no QRVPoolingGameManager in the scene to return it to");
    }
  }));
}

void QRVPoolingGameItem::DestroyAfter(float after, Action action) {
  if (action) {
    action();
  } else {
    engine::LogError("QRVPoolingGameItem '" + name() + "': DestroyAfter was given an empty action");
  }
  DestroyAfter(after);
}

void QRVPoolingGameItem::DestroyIfNeed() {
  if (!isUsing || !isWaitingForDestroy) return;
  if (QRVPoolingGameManager* pool = QRVPoolingGameManager::Instance()) pool->_Add(key, *this);
}

void QRVPoolingGameItem::DestroyAllChildIfNeed() {
  // Gathered first: each return moves an item out of this tree.
  std::vector<engine::Ref<QRVPoolingGameItem>> items;
  for (QRVPoolingGameItem* item : GetComponentsInChildren<QRVPoolingGameItem>()) items.emplace_back(item);
  for (const auto& item : items) {
    // Each reference is tested again here, since returning an earlier item may have changed a
    // later one.
    if (item && item->isActiveAndEnabled()) item->DestroyIfNeed();
  }
}

}  // namespace game

#include "game/framework/QRVPoolingGameManager.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVPoolingGameManager>("QRVPoolingGameManager").Base<QRVMono>();

// Packs the index into the high 32 bits and the generation into the low ones: index 5, generation
// 2 gives 5 * 2^32 + 2 = 21474836482.
int64_t HandleKey(const engine::Object& object) {
  return (int64_t(object.handle().index) << 32) | object.handle().generation;
}
// Must pack exactly like the overload above. Taking a bare handle lets _Get compute the key of an
// item that no longer exists.
int64_t HandleKey(engine::ObjectHandle handle) { return (int64_t(handle.index) << 32) | handle.generation; }
}  // namespace

QRVPoolingGameManager* QRVPoolingGameManager::Instance() {
  return engine::Instances().Get<QRVPoolingGameManager>();
}

int64_t QRVPoolingGameManager::KeyOf(const engine::GameObject& original) { return HandleKey(original); }

void QRVPoolingGameManager::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject});
}

QRVPoolingGameItem& QRVPoolingGameManager::TakeOrMake(const engine::GameObject& original,
                                                      engine::Transform* parent,
                                                      const engine::Vector3& pos,
                                                      const engine::Quaternion& rot) {
  const int64_t templateKey = KeyOf(original);
  QRVPoolingGameItem* item = _Get(templateKey);
  if (!item) {
    engine::GameObject* made = engine::Instantiate(original, pos, rot, parent);
    item = made->GetComponent<QRVPoolingGameItem>();
    if (!item) item = made->AddComponent<QRVPoolingGameItem>();
  }
  item->isUsing = true;
  // _Add later files the item under this key, so it has to be the template's key and not the
  // copy's own.
  item->key = templateKey;
  item->transform().SetParent(parent, true);
  return *item;
}

engine::GameObject* QRVPoolingGameManager::GenerateObject(const engine::GameObject& original,
                                                          engine::Transform* parent) {
  QRVPoolingGameItem& item = TakeOrMake(original, parent, engine::Vector3(), engine::Quaternion::identity());
  engine::Transform& transform = item.transform();
  transform.SetLocalScale(engine::Vector3(1.0f, 1.0f, 1.0f));
  // Set after TakeOrMake has parented the item, so zero is relative to the new parent; a reused
  // item still carries the pose of its last use.
  transform.SetLocalPosition(engine::Vector3());
  transform.SetLocalRotation(engine::Quaternion::identity());
  item.gameObject().SetActive(true);
  return &item.gameObject();
}

engine::GameObject* QRVPoolingGameManager::GenerateObject(const engine::GameObject& original,
                                                          const engine::Vector3& pos,
                                                          const engine::Quaternion& rot,
                                                          engine::Transform* parent) {
  QRVPoolingGameItem& item = TakeOrMake(original, parent, pos, rot);
  item.transform().SetPosition(pos);
  item.transform().SetRotation(rot);
  item.gameObject().SetActive(true);
  return &item.gameObject();
}

void QRVPoolingGameManager::DestroyObject(engine::GameObject& object) {
  if (auto* item = object.GetComponent<QRVPoolingGameItem>()) {
    DestroyObject(*item, true);
  } else {
    engine::Destroy(&object);
  }
}

void QRVPoolingGameManager::DestroyObject(QRVPoolingGameItem& item, bool allChild) {
  // Runs before _Add switches the item off and moves it under the pool.
  if (allChild) item.DestroyAllChildIfNeed();
  _Add(item.key, item);
}

void QRVPoolingGameManager::DestroyObject(engine::GameObject& object, float after) {
  if (auto* item = object.GetComponent<QRVPoolingGameItem>()) {
    item->DestroyAfter(after);
  } else {
    engine::LogError("QRVPoolingGameManager: '" + object.name() +
                     "' was not made by the pool, so it cannot be released on a timer");
  }
}

void QRVPoolingGameManager::DestroyObject(engine::GameObject& object, float after, Action action) {
  if (auto* item = object.GetComponent<QRVPoolingGameItem>()) {
    item->DestroyAfter(after, std::move(action));
  } else {
    engine::LogError("QRVPoolingGameManager: '" + object.name() +
                     "' was not made by the pool, so it cannot be released on a timer");
  }
}

bool QRVPoolingGameManager::_IsEmpty(int64_t templateKey) const { return FreeCount(templateKey) == 0; }

size_t QRVPoolingGameManager::FreeCount(int64_t templateKey) const {
  auto list = CategoryList.find(templateKey);
  if (list == CategoryList.end()) return 0;
  size_t live = 0;
  // A reference whose item is gone stays in the list until _Get pops it, so it is skipped here:
  // three entries with one destroyed count as 2.
  for (const auto& item : list->second) live += item ? 1 : 0;
  return live;
}

QRVPoolingGameItem* QRVPoolingGameManager::_Get(int64_t templateKey) {
  auto list = CategoryList.find(templateKey);
  if (list == CategoryList.end()) return nullptr;
  while (!list->second.empty()) {
    engine::Ref<QRVPoolingGameItem> oldest = list->second.front();
    list->second.pop_front();
    // Erased even when the item turns out to be dead; otherwise its key would stay in hashSet with
    // no list entry behind it.
    hashSet.erase(HandleKey(oldest.handle()));
    QRVPoolingGameItem* item = oldest.Get();
    if (!item || item->IsDestroyPending()) {
      engine::LogWarning("QRVPoolingGameManager: a free pooled object was destroyed by someone "
                         "else; return pooled objects with DestroyObject instead");
      continue;
    }
    item->isUsing = true;
    item->isWaitingForDestroy = false;
    return item;
  }
  return nullptr;
}

void QRVPoolingGameManager::_Add(int64_t templateKey, QRVPoolingGameItem& item) {
  auto& list = CategoryList[templateKey];
  // A failed insert means the item is already free. Listing it twice would let _Get give one
  // object to two callers.
  if (!hashSet.insert(HandleKey(item)).second) return;
  list.emplace_back(&item);
  item.isUsing = false;
  item.gameObject().SetActive(false);
  item.transform().SetParent(&transform(), true);
}

}  // namespace game

#pragma once
// QRVPoolingGameManager: makes objects from templates and takes them back for reuse instead of
// destroying them. Free objects wait, inactive and under the pool's object, in one list per
// template and are handed out again oldest first; each carries a QRVPoolingGameItem.
//
// One pool per scene that uses it: the first one made registers as Instance, a second one
// destroys its own object. It does not survive a scene change; its free objects go with it.
#include <cstdint>
#include <list>
#include <unordered_map>
#include <unordered_set>

#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"
#include "game/framework/QRVMono.h"
#include "game/framework/QRVPoolingGameItem.h"

namespace game {

class QRVPoolingGameManager : public QRVMono {
 public:
  // The pool of the current scene, or null. Valid within the current call.
  static QRVPoolingGameManager* Instance();

  // An active object from `original` under `parent` at local position zero, rotation identity
  // and scale 1: a free one made from the same template when there is one, else a new copy.
  engine::GameObject* GenerateObject(const engine::GameObject& original, engine::Transform* parent);
  // The same at world position `pos` and world rotation `rot`; the scale is left as it is.
  engine::GameObject* GenerateObject(const engine::GameObject& original, const engine::Vector3& pos,
                                     const engine::Quaternion& rot, engine::Transform* parent);

  // Returns a pooled object (with its pooled descendants that wait for a timed release); an
  // object the pool did not make is destroyed.
  void DestroyObject(engine::GameObject& object);
  // Returns `item` to its template's list; with `allChild`, first releases the pooled items in
  // it that wait for a timed release.
  void DestroyObject(QRVPoolingGameItem& item, bool allChild);
  // Timed release after `after` seconds of scaled time, for objects the pool made (others are
  // logged and left alone). The form with an action calls it at once, before scheduling.
  void DestroyObject(engine::GameObject& object, float after);
  void DestroyObject(engine::GameObject& object, float after, Action action);

  // The free lists behind them. _Get hands out the oldest free item of `key` (null when none);
  // _Add appends a free item (a second return of the same item is ignored).
  bool _IsEmpty(int64_t key) const;
  QRVPoolingGameItem* _Get(int64_t key);
  void _Add(int64_t key, QRVPoolingGameItem& item);

  // How many items wait in the free list of `key`.
  size_t FreeCount(int64_t key) const;
  // The key of the free list that objects made from `original` return to.
  static int64_t KeyOf(const engine::GameObject& original);

  void Awake() override;

 private:
  QRVPoolingGameItem& TakeOrMake(const engine::GameObject& original, engine::Transform* parent,
                                 const engine::Vector3& pos, const engine::Quaternion& rot);

  std::unordered_map<int64_t, std::list<engine::Ref<QRVPoolingGameItem>>> CategoryList;
  std::unordered_set<int64_t> hashSet;  // KeyOf each free item's object: guards double returns
};

}  // namespace game

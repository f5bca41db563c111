#pragma once
// QRVPoolingGameItem: what the pool adds to every object it makes: the template it came from,
// whether it is handed out, and whether a timed release is scheduled on it.
//
// A timed release is a routine of the item: deactivating or destroying the item before its
// delay ends cancels it (`isWaitingForDestroy` then stays true until the item is handed out
// again), and a time scale of 0 holds it.
#include <cstdint>

#include "game/framework/QRVMono.h"

namespace game {

class QRVPoolingGameItem : public QRVMono {
 public:
  int64_t key = 0;                   // identity of the template; names the free list it returns to
  bool isUsing = false;              // handed out (else waiting in the pool)
  bool isWaitingForDestroy = false;  // a timed release is scheduled

  // Returns the item to the pool after `after` seconds of scaled time, replacing any release
  // scheduled before. The form with an action calls it at once, before scheduling.
  void DestroyAfter(float after);
  void DestroyAfter(float after, Action action);
  // Returns the item to the pool when it is handed out and waiting for a timed release.
  void DestroyIfNeed();
  // DestroyIfNeed on every active item in this object and its active descendants.
  void DestroyAllChildIfNeed();
};

}  // namespace game

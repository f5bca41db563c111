/*
 * Keeps the star pool and total as plain integers in the key-value store, reading them afresh at
 * each call.
 */
#include "game/shell/StarManager.h"

#include "engine/runtime/Runtime.h"
#include "engine/storage/PrefsStore.h"

namespace game {

using engine::Prefs;

void StarManager::AddStars(int amount) {
  Prefs().SetInt(PendingStarsKey, GetPendingStars() + amount);
  Prefs().Save();
}

void StarManager::ConfirmStars() {
  // Both counts are read before the pool is emptied: total 20 and pool 5 give 25. The reset's Save
  // commits both writes.
  Prefs().SetInt(TotalStarsKey, GetTotalStars() + GetPendingStars());
  ResetPendingStars();
}

int StarManager::GetTotalStars() { return Prefs().GetInt(TotalStarsKey, 0); }

int StarManager::GetPendingStars() { return Prefs().GetInt(PendingStarsKey, 0); }

void StarManager::ResetPendingStars() {
  Prefs().SetInt(PendingStarsKey, 0);
  Prefs().Save();
}

void StarManager::ResetAllStars() {
  Prefs().SetInt(TotalStarsKey, 0);
  Prefs().SetInt(PendingStarsKey, 0);
  Prefs().Save();
}

}  // namespace game

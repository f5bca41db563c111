/*
 * Forms each progress key by appending a fixed suffix to the level's scene name, and applies the
 * star and unlock writes through those keys.
 */
#include "game/shell/LevelProgress.h"

#include "engine/runtime/Runtime.h"
#include "game/shell/StarManager.h"
#include "engine/storage/PrefsStore.h"

namespace game {

using engine::Prefs;

std::string LevelProgress::StarsKey(std::string_view level) { return std::string(level) + "_Stars"; }
std::string LevelProgress::NewStarsKey(std::string_view level) { return std::string(level) + "_NewStars"; }
std::string LevelProgress::UnlockedKey(std::string_view level) { return std::string(level) + "_Unlocked"; }

void LevelProgress::RecordStars(std::string_view level, int stars) {
  const int best = Prefs().GetInt(StarsKey(level), 0);
  // An equal result returns here too. With a best of 1, a win of 3 stores 3 and sets both the new
  // stars and the pool's addition to 2.
  if (stars <= best) return;
  Prefs().SetInt(StarsKey(level), stars);
  Prefs().SetInt(NewStarsKey(level), stars - best);
  // Comes last, so that its commit includes both writes above.
  StarManager::AddStars(stars - best);
}

void LevelProgress::UnlockWonAndNext(std::string_view level, std::string_view next) {
  Prefs().SetInt(UnlockedKey(level), 1);
  UnlockAsNewest(next);
}

void LevelProgress::UnlockAsNewest(std::string_view next) {
  Prefs().SetInt(UnlockedKey(next), 1);
  Prefs().SetString(JustUnlockedLevelKey, next);
}

}  // namespace game

#pragma once
// LevelProgress: the per-level keys of the saved progress and the two rules that write them,
// shared by every operation that saves a win, skips a level or opens the next one. Keys are
// formed from the level's scene name:
//   "<level>_Stars"     int, 0 when absent: best stars won, 0..3
//   "<level>_NewStars"  int, 0 when absent: the gain of the latest improvement, not yet shown
//   "<level>_Unlocked"  int, 0 when absent: 1 = unlocked
//   "JustUnlockedLevel" string, absent at first: the newest unlocked level
// The unlock writes do not commit; their callers commit once when they are done. RecordStars
// commits when it adds a gain, since the pending star pool (StarManager::AddStars) commits every
// write so far, the level's stars with it.
#include <string>
#include <string_view>

namespace game {

class LevelProgress {
 public:
  static constexpr std::string_view JustUnlockedLevelKey = "JustUnlockedLevel";

  static std::string StarsKey(std::string_view level);
  static std::string NewStarsKey(std::string_view level);
  static std::string UnlockedKey(std::string_view level);

  // Keeps the best: when `stars` beats the stored best, stores it, stores the gain as the
  // level's new stars and adds the gain to the pending star pool (StarManager). A win with no
  // more stars than before changes nothing.
  static void RecordStars(std::string_view level, int stars);
  // Marks `level` (the one just won) and `next` unlocked, and `next` as the newest level.
  static void UnlockWonAndNext(std::string_view level, std::string_view next);
  // Marks `next` unlocked and the newest level (a skip or a next-level button).
  static void UnlockAsNewest(std::string_view next);
};

}  // namespace game

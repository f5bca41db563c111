#pragma once
// StarManager: the star counters in the key-value store. A level's star gain goes first into
// the pending pool ("PendingStars"); the menu moves the pool into the total ("TotalStars") when
// it shows the total, so it can animate the new stars flying in.
//
// The stored pool is the only pool: AddStars adds to what is stored (also what an earlier run
// left there), and nothing is kept in memory, so memory and store cannot disagree. Every write
// is committed at once.
#include <string_view>

namespace game {

class StarManager {
 public:
  static constexpr std::string_view TotalStarsKey = "TotalStars";
  static constexpr std::string_view PendingStarsKey = "PendingStars";

  // Adds `amount` to the stored pending pool.
  static void AddStars(int amount);
  // Adds the stored pool to the stored total, then empties the pool.
  static void ConfirmStars();
  static int GetTotalStars();    // 0 when absent
  static int GetPendingStars();  // 0 when absent
  static void ResetPendingStars();
  // Total and pool back to 0.
  static void ResetAllStars();
};

}  // namespace game

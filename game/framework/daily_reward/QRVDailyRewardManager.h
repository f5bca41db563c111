#pragma once
// QRVDailyRewardManager: counts how often the game gained or lost focus in a new minute (the
// open count) and keeps how many daily rewards were claimed, in the key-value store (written
// without a commit of its own):
//   "OldDayOpenGame"                   text, "" when absent: the stamp of the last counted change
//   "OldDayOpenGameCount"              int, -1 when absent: counted focus changes minus one
//   "OldDayOpenGameCountDailyClaimed"  int, -1 when absent: Day of the last claimed reward
// One manager per scene that counts: the first one made registers as Instance, a later one
// destroys its own object; it does not survive a scene change.
#include <string>

#include "game/framework/QRVMono.h"

namespace game {

class QRVDailyRewardManager : public QRVMono {
 public:
  static QRVDailyRewardManager* Instance();

  int OpenGameCount() const;
  int OpenGameCountDailyClaimed() const;
  std::string OldDayOpenGame() const;
  void SaveDayOpenGame(const std::string& dayStr);
  void SaveDayOpenGameCount(int count);
  void SaveDayOpenGameCountDailyClaimed(int count);

  // The local time of QRVClock to the minute, "2026-12-18 08:48".
  static std::string TodayString();

  // Deletes every key of the whole store, the rest of the game's settings and progress too.
  void ResetData();

  void Awake() override;
  // Gaining and losing focus both count, once per minute's stamp.
  void OnApplicationFocus(bool hasFocus) override;
};

}  // namespace game

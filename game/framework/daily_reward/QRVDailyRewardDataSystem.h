#pragma once
// QRVDailyRewardDataSystem: the data asset that lists the daily rewards (in Day order from 0)
// and hands out numbered rewards at most once per `dayTime` seconds. Keys it keeps:
//   "DailyReward"            int, 1 when absent: the number DayReward hands out next
//   "Reward_Clamp_DateTime"  text, "now" when absent: local time of the last hand-out, written
//                            "2026-12-18 08:48:03 +0100" (local time and its offset from UTC)
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/assets/DataAsset.h"
#include "game/framework/daily_reward/QRVDailyItem.h"

namespace game {

class QRVDailyRewardDataSystem : public engine::DataAsset {
 public:
  std::vector<QRVDailyItem::DailyRewardItemData> DailyRewardsDatas;
  int dayTime = 86400;  // seconds between two hand-outs
  std::unordered_map<int, QRVDailyItem::DailyRewardItemData> hashtable;

  // Enters every reward under its Day, in list order; a repeated Day is logged and skipped.
  void GenerateHashtable();
  // The entry at position `day` of the list (the table is built first when empty); null (and an
  // error) for a position outside the list.
  const QRVDailyItem::DailyRewardItemData* GetRewardItem(int day);
  // Whether `dayTime` seconds have passed since the stored hand-out time (absent counts as now;
  // a text that does not read back is logged and replaced by now, so the wait starts again).
  bool CheckReward();
  // The number of the next reward and advances it, or -1 when the list is used up or, after the
  // first hand-out, `dayTime` has not passed yet.
  int DayReward();
  // Stores the current local time as "Reward_Clamp_DateTime".
  void SetRewardClampDateTime();
};

}  // namespace game

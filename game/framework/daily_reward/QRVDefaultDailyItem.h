#pragma once
// QRVDefaultDailyItem: the daily-reward cell of the popup template. SetUp writes "DAY " + Day
// into its title labels, the reward's name into its item labels and its icon into its images;
// the claim button calls ClaimedButtonClick, which hands the cell to the popup's claim action.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/daily_reward/QRVDailyItem.h"

namespace game {

class QRVDefaultDailyItem : public QRVDailyItem {
 public:
  std::vector<engine::Ref<engine::Text>> titleTexts;
  std::vector<engine::Ref<engine::Text>> itemTexts;
  std::vector<engine::Ref<engine::Image>> icons;

  void SetUp(const DailyRewardItemData& data, ClaimedCallback callback) override;
  void ClaimedButtonClick();
};

}  // namespace game

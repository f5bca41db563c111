#pragma once
// QRVUIManagerV2::QRVDailyRewardPopUp: the daily-reward view. Initialization builds one cell per
// reward of DailyRewardDataSystem from `templateCell` (beside it, under the template's parent);
// showing refreshes every cell; a cell's claim raises the stored claimed count by one and
// refreshes the cells. Claiming grants nothing else. It shows itself when created and does not
// register as the latest view.
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "game/framework/daily_reward/QRVDailyItem.h"
#include "game/framework/daily_reward/QRVDailyRewardDataSystem.h"
#include "game/framework/ui_manager_v2/QRVView.h"

namespace QRVUIManagerV2 {

class QRVDailyRewardPopUp : public QRVView {
 public:
  std::vector<engine::Ref<game::QRVDailyItem>> DailyItems;
  std::shared_ptr<game::QRVDailyRewardDataSystem> DailyRewardDataSystem;
  engine::Ref<engine::GameObject> templateCell;

  void Awake() override;
  void Init() override;
  using QRVView::Hide;
  void Hide() override;
  void Show() override;
  // Refreshes every cell, in order.
  void UpdateUI();
  // The claim action every cell calls.
  void Claim(game::QRVDailyItem& cell);
};

}  // namespace QRVUIManagerV2

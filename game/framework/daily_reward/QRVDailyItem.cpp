/*
 * Works out a reward cell's state from the manager's two counters and switches on the one object
 * that matches. OnEnable leads to UpdateUI, which asks CurrentState once and applies the answer to
 * all three objects. Nothing is cached, so a counter change shows only after the next UpdateUI.
 */
#include "game/framework/daily_reward/QRVDailyItem.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/daily_reward/QRVDailyRewardManager.h"

namespace game {

namespace {
[[maybe_unused]] const auto dataRegistration =
    engine::RegisterType<QRVDailyItem::DailyRewardItemData>("QRVDailyItem.DailyRewardItemData")
        .Field("Day", &QRVDailyItem::DailyRewardItemData::Day)
        .Field("RewardName", &QRVDailyItem::DailyRewardItemData::RewardName)
        .Field("Icon", &QRVDailyItem::DailyRewardItemData::Icon)
        .Field("Amount", &QRVDailyItem::DailyRewardItemData::Amount);

[[maybe_unused]] const auto registration = engine::RegisterType<QRVDailyItem>("QRVDailyItem")
                                               .Base<engine::Behaviour>()
                                               .Field("Day", &QRVDailyItem::Day)
                                               .Field("inActiveDaily", &QRVDailyItem::inActiveDaily)
                                               .Field("activeDaily", &QRVDailyItem::activeDaily)
                                               .Field("receviedDaily", &QRVDailyItem::receviedDaily);

QRVDailyRewardManager* Manager() {
  QRVDailyRewardManager* manager = QRVDailyRewardManager::Instance();
  if (!manager) engine::LogError("QRVDailyItem: put a QRVDailyRewardManager in the scene of the daily popup");
  return manager;
}

// An unassigned or destroyed object is skipped, so a cell may leave out a state object.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}
}  // namespace

int QRVDailyItem::ClaimedDay() const {
  QRVDailyRewardManager* manager = Manager();
  // The -1 stays below every Day from 0 up, so a missing manager cannot make a cell look received.
  return manager ? manager->OpenGameCountDailyClaimed() : -1;
}

int QRVDailyItem::OpenGameCount() const {
  QRVDailyRewardManager* manager = Manager();
  return manager ? manager->OpenGameCount() : -1;
}

QRVDailyItem::State QRVDailyItem::CurrentState() const {
  const int claimed = ClaimedDay();
  if (claimed >= Day) return State::Received;
  // Rewards are claimed in order. With 2 claimed, Day 2 is received, Day 3 is claimable once the
  // open count is at least 3, and Day 4 stays locked. Without a manager Day 0 passes the first
  // test (-1 == 0 - 1), but the open count of -1 then keeps it locked.
  if (claimed == Day - 1 && OpenGameCount() >= Day) return State::Claimable;
  return State::Locked;
}

void QRVDailyItem::OnEnable() { UpdateUI(); }

void QRVDailyItem::UpdateUI() {
  const State state = CurrentState();
  Show(receviedDaily, state == State::Received);
  Show(activeDaily, state == State::Claimable);
  Show(inActiveDaily, state == State::Locked);
}

void QRVDailyItem::SetUp(const DailyRewardItemData&, ClaimedCallback) {}

}  // namespace game

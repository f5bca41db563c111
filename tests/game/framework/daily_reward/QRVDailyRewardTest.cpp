// Daily reward state: the open count over focus events, the cells' three states, and the
// numbered hand-outs, all on an injected clock.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "engine/scene/Objects.h"
#include "game/framework/QRVClock.h"
#include "game/framework/daily_reward/QRVDailyItem.h"
#include "game/framework/daily_reward/QRVDailyRewardDataSystem.h"
#include "game/framework/daily_reward/QRVDailyRewardManager.h"
#include "tests/support/TestRuntime.h"
#include "engine/storage/PrefsStore.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using State = QRVDailyItem::State;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The tests run the manager and its cells on a clock they own. A focus change makes the manager
// count a new day when the minute differs from the stored one, Claim raises the claimed count, and
// States refreshes the cells and reads back what those two counts give. Nothing moves unless a
// test adds to `now` or sends a focus change.
class QRVDailyRewardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The source reads `now` through `this` on each call, so a later `now += ...` moves the time
    // without setting the source again. The second argument is the local offset from UTC in
    // seconds.
    QRVClock::SetSource([this] { return now; }, 0);
    manager = engine::GameObject::Create("Daily")->AddComponent<QRVDailyRewardManager>();
    test.Step();  // focus changes reach started behaviours
  }

  // A cell of `day` with its three state objects.
  QRVDailyItem* Cell(int day) {
    engine::GameObject* object = engine::GameObject::Create("Cell" + std::to_string(day));
    auto* cell = object->AddComponent<QRVDailyItem>();
    cell->Day = day;
    // Looping over the addresses of the three fields fills each with its own child object.
    for (auto* field : {&cell->inActiveDaily, &cell->activeDaily, &cell->receviedDaily}) {
      engine::GameObject* state = engine::GameObject::Create("State");
      state->transform().SetParent(&object->transform());
      *field = state;
    }
    // The component was added before its three objects existed, so it is refreshed by hand once
    // they are in place.
    cell->UpdateUI();
    return cell;
  }
  // Refreshes each cell before reading it, because a change of the counts does not redraw a cell
  // by itself.
  std::vector<State> States(const std::vector<QRVDailyItem*>& cells) {
    std::vector<State> states;
    for (QRVDailyItem* cell : cells) {
      cell->UpdateUI();
      // The shown object must agree with the state.
      EXPECT_EQ(cell->receviedDaily->activeSelf(), cell->CurrentState() == State::Received);
      EXPECT_EQ(cell->activeDaily->activeSelf(), cell->CurrentState() == State::Claimable);
      EXPECT_EQ(cell->inActiveDaily->activeSelf(), cell->CurrentState() == State::Locked);
      states.push_back(cell->CurrentState());
    }
    return states;
  }
  // Both counts start at -1, so the first claim stores 0, which stands for Day 0, and the next
  // stores 1.
  void Claim() { manager->SaveDayOpenGameCountDailyClaimed(manager->OpenGameCountDailyClaimed() + 1); }
  void Focus(bool hasFocus) { test.runtime().SetApplicationFocus(hasFocus); }

  engine::testing::TestRuntime test;
  // The time of day is 08:48:10, which leaves 50 seconds in the minute: 40 s later it is still
  // 08:48, and 30 s after that it is 08:49.
  QRVClock::TimePoint now = std::chrono::sys_days(std::chrono::year(2026) / 12 / 18) + 8h + 48min + 10s;
  QRVDailyRewardManager* manager = nullptr;
};

TEST_F(QRVDailyRewardTest, TodayStringIsTheLocalTimeToTheMinute) {
  EXPECT_EQ(QRVDailyRewardManager::TodayString(), "2026-12-18 08:48");
  // Nine hours behind UTC, 08:48 becomes 23:48 of the day before, so the date has to change
  // together with the hour.
  QRVClock::SetSource([this] { return now; }, -9 * 3600);
  EXPECT_EQ(QRVDailyRewardManager::TodayString(), "2026-12-17 23:48");
}

TEST_F(QRVDailyRewardTest, AFreshInstallUnlocksOneDayPerClaimAndLaterMinute) {
  std::vector<QRVDailyItem*> cells;
  for (int day = 0; day < 7; ++day) cells.push_back(Cell(day));
  // -1 means that nothing is counted or claimed yet; 0 already stands for Day 0.
  EXPECT_EQ(manager->OpenGameCount(), -1);
  EXPECT_EQ(manager->OpenGameCountDailyClaimed(), -1);
  EXPECT_THAT(States(cells), ::testing::Each(State::Locked));

  Focus(true);
  EXPECT_EQ(manager->OpenGameCount(), 0);
  EXPECT_EQ(manager->OldDayOpenGame(), "2026-12-18 08:48");
  EXPECT_THAT(States(cells), ElementsAre(State::Claimable, State::Locked, State::Locked, State::Locked,
                                         State::Locked, State::Locked, State::Locked));

  Claim();
  // Day 1 stays locked after the claim because the open count is still 0.
  EXPECT_THAT(States(cells), ElementsAre(State::Received, State::Locked, State::Locked, State::Locked,
                                         State::Locked, State::Locked, State::Locked));

  now += 40s;  // still 08:48
  Focus(false);
  Focus(true);
  EXPECT_EQ(manager->OpenGameCount(), 0) << "two changes within one minute count once";
  EXPECT_EQ(States(cells)[1], State::Locked);

  // It is now 08:49:20, only 70 s after the first count. The change of minute is what matters, not
  // the time that has passed.
  now += 30s;  // 08:49
  Focus(false);  // losing focus counts like gaining it
  EXPECT_EQ(manager->OpenGameCount(), 1);
  EXPECT_THAT(States(cells), ElementsAre(State::Received, State::Claimable, State::Locked, State::Locked,
                                         State::Locked, State::Locked, State::Locked));

  // A gap of an hour adds one, not sixty: the focus changes at 09:49 and 09:50 take the count from
  // 1 to 3.
  now += 1h;
  Focus(true);
  now += 1min;
  Focus(true);
  EXPECT_EQ(manager->OpenGameCount(), 3);
  EXPECT_EQ(States(cells)[2], State::Locked) << "Day 2 waits for the claim of Day 1";
  // The claimed count goes from 0 to 1. The open count of 3 already covers Day 2, so it opens at
  // once, while Day 3 now waits for the claim of Day 2.
  Claim();
  EXPECT_THAT(States(cells), ElementsAre(State::Received, State::Received, State::Claimable, State::Locked,
                                         State::Locked, State::Locked, State::Locked));
}

// Five focus changes in five different minutes raise the open count to 4, but the claimed count
// stays -1. The next day to claim is therefore Day 0, which has no cell here, and Days 1 and 2
// wait behind it.
TEST_F(QRVDailyRewardTest, CellsNumberedFromOneAreNeverClaimableOnAFreshInstall) {
  std::vector<QRVDailyItem*> cells = {Cell(1), Cell(2)};
  for (int minute = 0; minute < 5; ++minute) {
    now += 1min;
    Focus(true);
  }
  EXPECT_THAT(States(cells), ElementsAre(State::Locked, State::Locked));
}

TEST_F(QRVDailyRewardTest, ACellRefreshesWhenItBecomesActive) {
  QRVDailyItem* cell = Cell(0);
  cell->gameObject().SetActive(false);
  // The count rises while the cell is inactive, so the cell keeps its old picture until it is
  // switched on again. The checks read activeSelf, the child's own flag, which does not depend on
  // the inactive parent.
  Focus(true);
  EXPECT_FALSE(cell->activeDaily->activeSelf());
  cell->gameObject().SetActive(true);
  EXPECT_TRUE(cell->activeDaily->activeSelf());
}

TEST_F(QRVDailyRewardTest, ASecondManagerRemovesItselfAndACellWithoutOneShowsLocked) {
  engine::GameObject::Create("Second")->AddComponent<QRVDailyRewardManager>();
  test.Step();
  EXPECT_EQ(engine::Find("Second"), nullptr);
  EXPECT_EQ(QRVDailyRewardManager::Instance(), manager);

  Focus(true);
  // The count is already 0 here, so Day 0 would be claimable if the manager were still there.
  // Without it the cell falls back to Locked and logs the error.
  engine::Destroy(&manager->gameObject());
  test.Step();
  QRVDailyItem* cell = Cell(0);
  EXPECT_EQ(cell->CurrentState(), State::Locked);
  EXPECT_THAT(test.Errors().front(), HasSubstr("put a QRVDailyRewardManager in the scene"));
}

TEST_F(QRVDailyRewardTest, ResetDataClearsTheWholeStore) {
  Focus(true);
  // A key of another feature is stored first to show that the reset is not limited to the daily
  // counts.
  engine::Prefs().SetInt("Lv3_Stars", 2);
  manager->ResetData();
  EXPECT_FALSE(engine::Prefs().HasKey("Lv3_Stars"));
  EXPECT_EQ(manager->OpenGameCount(), -1);
}

class QRVDailyRewardDataSystemTest : public QRVDailyRewardTest {
 protected:
  // The Day values start at 0, while the hand-outs that DayReward returns are numbered from 1.
  QRVDailyRewardDataSystem Rewards(int count) {
    QRVDailyRewardDataSystem rewards;
    for (int day = 0; day < count; ++day) {
      rewards.DailyRewardsDatas.push_back({day, "Reward " + std::to_string(day), nullptr, 10 * day});
    }
    return rewards;
  }
};

// DayReward returns the number of the hand-out, or -1 when the wait is not over or the list is
// used up.
TEST_F(QRVDailyRewardDataSystemTest, DayRewardHandsOutOncePerDayTimeUntilTheListIsUsedUp) {
  QRVDailyRewardDataSystem rewards = Rewards(3);
  EXPECT_EQ(rewards.DayReward(), 1) << "the first hand-out needs no waiting";
  EXPECT_EQ(rewards.DayReward(), -1);
  // This is one second short of 24 hours. The next second makes it 86400, and the limit itself is
  // enough.
  now += 86399s;
  EXPECT_EQ(rewards.DayReward(), -1);
  now += 1s;
  EXPECT_EQ(rewards.DayReward(), 2);
  // A refused call must leave the stored time alone. If this one restarted the wait, the hour that
  // follows would not be enough for the third hand-out.
  now += 23h;
  EXPECT_EQ(rewards.DayReward(), -1);
  now += 1h;
  EXPECT_EQ(rewards.DayReward(), 3);
  now += 1000h;
  EXPECT_EQ(rewards.DayReward(), -1) << "three entries, three hand-outs";
  // The time is that of the third hand-out, two days after the first. The refused call 1000 hours
  // later did not overwrite it.
  EXPECT_EQ(engine::Prefs().GetString("Reward_Clamp_DateTime"), "2026-12-20 08:48:10 +0000");
}

TEST_F(QRVDailyRewardDataSystemTest, TheStoredHandOutTimeReadsBackInAnyTimeZone) {
  QRVClock::SetSource([this] { return now; }, 5 * 3600 + 30 * 60);
  QRVDailyRewardDataSystem rewards = Rewards(2);
  rewards.DayReward();
  EXPECT_EQ(engine::Prefs().GetString("Reward_Clamp_DateTime"), "2026-12-18 14:18:10 +0530");
  // The text carries its own offset. Read as local time at -3 hours, 14:18:10 would mean 17:18:10
  // UTC, and only 15.5 of the 24 hours would have passed.
  QRVClock::SetSource([this] { return now; }, -3 * 3600);
  now += 24h;
  EXPECT_TRUE(rewards.CheckReward());
}

TEST_F(QRVDailyRewardDataSystemTest, AnUnreadableHandOutTimeIsLoggedAndTheWaitStartsAgain) {
  // The stored number is the hand-out due next: once the new wait is over, the call returns 2.
  engine::Prefs().SetInt("DailyReward", 2);
  engine::Prefs().SetString("Reward_Clamp_DateTime", "yesterday");
  QRVDailyRewardDataSystem rewards = Rewards(3);
  EXPECT_EQ(rewards.DayReward(), -1);
  ASSERT_EQ(test.Errors().size(), 1u);
  EXPECT_THAT(test.Errors()[0], HasSubstr("\"yesterday\", which is not a date and time"));
  now += 24h;
  EXPECT_EQ(rewards.DayReward(), 2);
}

TEST_F(QRVDailyRewardDataSystemTest, TheDayTableReportsRepeatsAndPositionsOutsideTheList) {
  QRVDailyRewardDataSystem rewards = Rewards(2);
  // The list now holds Day 0, Day 1 and Day 1 again. Position 2 finds the last entry, while the
  // table by Day keeps the earlier one under key 1.
  rewards.DailyRewardsDatas.push_back({1, "Again", nullptr, 0});
  ASSERT_NE(rewards.GetRewardItem(2), nullptr);
  EXPECT_EQ(rewards.GetRewardItem(2)->RewardName, "Again") << "by position in the list";
  EXPECT_EQ(rewards.hashtable.at(1).RewardName, "Reward 1") << "the first of a repeated Day";
  EXPECT_EQ(rewards.GetRewardItem(3), nullptr);
  EXPECT_EQ(rewards.GetRewardItem(-1), nullptr);
  // One error is for the repeated Day and two are for positions 3 and -1. The repeat is reported
  // once, however many lookups follow.
  EXPECT_EQ(test.Errors().size(), 3u);
}

}  // namespace
}  // namespace game

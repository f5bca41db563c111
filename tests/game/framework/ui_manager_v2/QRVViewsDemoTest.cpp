// The shipped view templates in the demo tree: buttons walk the views through the real input
// path, the daily-reward popup counts and claims, and a seeded lucky-wheel spin pays its item.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>

#include "engine/scene/Objects.h"
#include "engine/ui/Text.h"
#include "game/framework/QRVClock.h"
#include "game/framework/QRVResources.h"
#include "game/framework/daily_reward/QRVDailyRewardManager.h"
#include "game/framework/daily_reward/QRVDailyRewardPopUp.h"
#include "game/framework/lucky_wheel/QRVLuckyWheelManager.h"
#include "game/framework/lucky_wheel/QRVPickerWheelPopUp.h"
#include "game/framework/ui_manager_v2/DemoView1.h"
#include "game/framework/ui_manager_v2/DemoView2.h"
#include "tests/support/TestRuntime.h"
#include "engine/storage/PrefsStore.h"

namespace game {
namespace {

using namespace std::chrono_literals;
using QRVUIManagerV2::QRVDailyRewardPopUp;
using QRVUIManagerV2::QRVPickerWheelPopUp;
using State = QRVDailyItem::State;
using SpinStatus = QRVLuckyWheelManager::SpinStatus;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The real templates run here with both managers. A tap goes through the input to a button, the
// button's view opens or closes another view, and the popups read and change the managers' state
// and the stored values. The tests then look at the views' history, their labels and the store.
class QRVViewsDemoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QRVClock::SetSource([this] { return now; }, 0);
    // Both managers exist before the demo is instantiated, so its views can find them from their
    // first frame on.
    engine::GameObject::Create("DailyRewardManager")->AddComponent<QRVDailyRewardManager>();
    wheel = engine::GameObject::Create("LuckyWheelManager")->AddComponent<QRVLuckyWheelManager>();
    demo = engine::Instantiate(*QRVResources::LoadTemplate("Views/QRVViewsDemo"));
    test.Step();
    root = At(demo->transform(), "Root").GetComponent<DemoView2>();
    ASSERT_NE(root, nullptr);
  }
  // The path starts at the component's own object, and a slash leads to a deeper child, as in
  // "Claimable/ClaimButton".
  static engine::GameObject& At(const engine::Component& from, std::string_view path) {
    engine::Transform* found = from.transform().Find(path);
    EXPECT_NE(found, nullptr) << path;
    return found->gameObject();
  }
  static std::string TextOf(engine::GameObject& object) {
    return object.GetComponentInChildren<engine::Text>(true)->text;
  }
  // A tap on the middle of `button` through the real input path (its pivot is its centre).
  void Tap(engine::GameObject& button) {
    test.input().Tap(engine::Vector2(button.transform().position()));
    // The frames give the tap time to reach the button and the view to react before the caller
    // checks anything.
    test.StepFrames(3);
  }
  // Reads the cells without refreshing them, so a caller that has changed the counts shows the
  // popup first.
  std::vector<State> States(const QRVDailyRewardPopUp& popup) {
    std::vector<State> states;
    for (const auto& cell : popup.DailyItems) states.push_back(cell->CurrentState());
    return states;
  }
  QRVPickerWheelPopUp& OpenWheel() {
    Tap(At(*root, "WheelButton"));
    auto* popup = dynamic_cast<QRVPickerWheelPopUp*>(root->LastView());
    EXPECT_NE(popup, nullptr);
    return *popup;
  }
  void StepUntilDone() {
    // The limit of 5000 frames turns a spin that does not end into a failed check instead of a
    // test that hangs.
    for (int frame = 0; frame < 5000 && wheel->SpiningStatus.Get() != SpinStatus::DONE; ++frame) test.Step();
    ASSERT_EQ(wheel->SpiningStatus.Get(), SpinStatus::DONE);
  }

  engine::testing::TestRuntime test;
  QRVClock::TimePoint now = std::chrono::sys_days(std::chrono::year(2027) / 3 / 1) + 10h;
  QRVLuckyWheelManager* wheel = nullptr;
  engine::GameObject* demo = nullptr;
  DemoView2* root = nullptr;
};

TEST_F(QRVViewsDemoTest, TheDemoLoadsWithoutAProblemAndItsLabelsAreTranslated) {
  // Anything above Info fails the test, so even a warning while the templates load is noticed.
  for (const auto& entry : test.log()) EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.message;
  // Nothing stored chooses Arabic.
  EXPECT_EQ(TextOf(At(*root, "NextButton")), "التالي");
  EXPECT_EQ(TextOf(At(*root, "DailyButton")), "المكافأة اليومية");
}

TEST_F(QRVViewsDemoTest, ButtonsOpenAndCloseTheViewsThroughTheirHistory) {
  Tap(At(*root, "NextButton"));
  auto* demo1 = dynamic_cast<DemoView1*>(root->LastView());
  ASSERT_NE(demo1, nullptr);
  EXPECT_EQ(demo1->parentView.Get(), root);

  Tap(At(*demo1, "NextButton"));
  // The popup was opened by the first demo view, so it is in that view's history and not in the
  // root's.
  auto* popup = dynamic_cast<QRVPickerWheelPopUp*>(demo1->LastView());
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());

  Tap(At(*popup, "CloseButton"));  // the popup has nothing open: its opener closes it
  EXPECT_EQ(demo1->LastView(), nullptr);
  EXPECT_FALSE(popup->gameObject().activeSelf());

  Tap(At(*demo1, "BackButton"));
  EXPECT_EQ(root->LastView(), nullptr);
  EXPECT_FALSE(demo1->gameObject().activeSelf());

  engine::Ref<DemoView2> placed = root;
  Tap(At(*root, "BackButton"));  // a root placed in the scene hides for good
  EXPECT_FALSE(placed);
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(QRVViewsDemoTest, TheDailyPopupBuildsItsCellsAndClaimsDayByDay) {
  Tap(At(*root, "DailyButton"));
  auto* popup = dynamic_cast<QRVDailyRewardPopUp*>(root->LastView());
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->DailyItems.size(), 7u);
  std::vector<std::string> titles, names;
  for (const auto& cell : popup->DailyItems) {
    titles.push_back(TextOf(At(*cell, "Title")));
    names.push_back(TextOf(At(*cell, "Name")));
  }
  EXPECT_THAT(titles, ElementsAreArray({"DAY 0", "DAY 1", "DAY 2", "DAY 3", "DAY 4", "DAY 5", "DAY 6"}));
  EXPECT_THAT(names, ElementsAreArray({"Coin", "Gem", "Coin", "Sticker", "Gem", "Coin", "Sticker"}));
  // Opening the popup does not count as a day. Until the first focus change the open count is -1
  // and even Day 0 is locked.
  EXPECT_THAT(States(*popup), ::testing::Each(State::Locked));

  test.runtime().SetApplicationFocus(true);
  EXPECT_FALSE(popup->DailyItems[0]->activeDaily->activeSelf()) << "shown at the next refresh";
  // Closing and opening the popup is what redraws the cells here.
  Tap(At(*popup, "CloseButton"));
  Tap(At(*root, "DailyButton"));
  ASSERT_EQ(root->LastView(), popup) << "the same popup, from the pool, keeps its cells";
  ASSERT_EQ(popup->DailyItems.size(), 7u);
  EXPECT_TRUE(popup->DailyItems[0]->activeDaily->activeSelf());

  Tap(At(*popup->DailyItems[0], "Claimable/ClaimButton"));
  // The claim redraws the popup at once. Day 1 stays locked because the open count is still 0.
  EXPECT_TRUE(popup->DailyItems[0]->receviedDaily->activeSelf());
  EXPECT_TRUE(popup->DailyItems[1]->inActiveDaily->activeSelf());
  EXPECT_EQ(QRVDailyRewardManager::Instance()->OpenGameCountDailyClaimed(), 0);
  EXPECT_TRUE(test.Logged("AudioSourceManger.use.PlayButtonClip();"));

  now += 1min;
  // Losing focus in a new minute raises the open count to 1. With Day 0 claimed, that opens Day 1.
  test.runtime().SetApplicationFocus(false);
  popup->Show();
  EXPECT_THAT(States(*popup), ElementsAre(State::Received, State::Claimable, State::Locked, State::Locked,
                                          State::Locked, State::Locked, State::Locked));
}

TEST_F(QRVViewsDemoTest, TheWheelTemplateHoldsWhatGenerateWheelBuilds) {
  QRVPickerWheelPopUp* popup = root->GetView<QRVPickerWheelPopUp>();
  ASSERT_NE(popup, nullptr);
  // Describes the wheel as text, the lines first and then the items, so that the authored wheel
  // and a generated one can be compared in one step.
  auto describe = [&] {
    std::vector<std::string> wheelParts;
    for (const auto& line : popup->LineList) {
      wheelParts.push_back("line " + std::to_string(std::lround(line->transform().localEulerAngles().z)));
    }
    for (const auto& item : popup->PickerWheelItemList) {
      wheelParts.push_back(item->ItemName + " " + std::to_string(item->Amount) + " " + item->AmountText->text + " at " +
                           std::to_string(item->transform().localEulerAngles().z));
    }
    return wheelParts;
  };
  const std::vector<std::string> authored = describe();
  // Seven lines and seven items make 14 parts.
  ASSERT_EQ(authored.size(), 14u);
  popup->GenerateWheel();
  EXPECT_EQ(describe(), authored);
  // An item sits in the middle of its sector of 51 degrees: item 0 at 25.5 and item 6 at 6 x 51 +
  // 25.5 = 331.5.
  EXPECT_TRUE(test.Logged("Item 0 -- 25.5"));
  EXPECT_TRUE(test.Logged("Item 6 -- 331.5"));
  // Generating again replaces the copies that the template came with. If the old set stayed, there
  // would be 14 more children.
  EXPECT_EQ(popup->transform().GetChild(0)->childCount(), 2 + 14) << "the samples and one set of copies";
}

TEST_F(QRVViewsDemoTest, ASeededSpinPaysTheItemUnderThePointerAndStartsTheCoolDown) {
  QRVPickerWheelPopUp& popup = OpenWheel();
  EXPECT_EQ(popup.freeSpinText->text, "Spin");
  EXPECT_TRUE(popup.buttonFreeSpin->activeSelf());
  EXPECT_FALSE(popup.buttonAdsSpin->activeSelf());

  Tap(*popup.buttonFreeSpin);
  EXPECT_EQ(wheel->SpiningStatus.Get(), SpinStatus::SPINGING);
  EXPECT_FALSE(popup.buttonFreeSpin->activeSelf());
  EXPECT_FALSE(popup.buttonAdsSpin->activeSelf());

  StepUntilDone();
  const float angle = popup.PickerWheelTrans->localEulerAngles().z;
  // The expected item is worked out from the angle at which the wheel stopped, so the label and
  // the payment are checked against what the player sees.
  const int index = QRVPickerWheelPopUp::ResultIndex(angle, 7);
  const auto& won = popup.PickerWheelItemInfos[index];
  EXPECT_EQ(popup.winText->text, won.NameItem);
  // The amount is stored under the item's name. Nothing was stored before, so the value equals
  // this one win.
  EXPECT_EQ(engine::Prefs().GetInt(won.NameItem), won.Amount);
  // The seed of the test runtime fixes the spin: pinned so that a change of the spin shows.
  EXPECT_EQ(index, 5);
  EXPECT_EQ(won.NameItem, "Coin");
  EXPECT_EQ(won.Amount, 20);

  // The cool-down starts at 300 and takes its first step at once, so the label already shows 299
  // seconds.
  EXPECT_EQ(popup.freeSpinText->text, "0:4:59") << "in the frame the wheel stops";
  EXPECT_TRUE(popup.buttonFreeSpin->activeSelf());
  EXPECT_TRUE(popup.buttonAdsSpin->activeSelf());
  test.StepSeconds(1.0, 0.05f);
  EXPECT_EQ(popup.freeSpinText->text, "0:4:58");
  // From 298 it takes 298 seconds to reach 0 and one more for the end step, which brings back the
  // "Spin" label and hides the ads button.
  test.StepSeconds(299.0, 0.25f);
  EXPECT_EQ(popup.freeSpinText->text, "Spin");
  EXPECT_FALSE(popup.buttonAdsSpin->activeSelf());
}

TEST_F(QRVViewsDemoTest, ASpinStartedWhileTimeIsStoppedWaitsAndThenPaysOnce) {
  QRVPickerWheelPopUp& popup = OpenWheel();
  engine::Time().timeScale = 0.0f;
  // The scale must already have given a frame without game time before the spin starts, so that
  // the spin begins on a standing clock.
  test.Step();  // a frame of no game time
  popup.Spin();
  test.StepFrames(200);
  EXPECT_EQ(wheel->SpiningStatus.Get(), SpinStatus::SPINGING);
  EXPECT_NEAR(popup.PickerWheelTrans->localEulerAngles().z, 0.0f, 1e-3f) << "held, not turned";

  engine::Time().timeScale = 1.0f;
  StepUntilDone();
  // The sum covers the three item names of the wheel, so a second payment or one for another item
  // would make it too large.
  const int paid = engine::Prefs().GetInt("Coin") + engine::Prefs().GetInt("Gem") + engine::Prefs().GetInt("Sticker");
  const int index = QRVPickerWheelPopUp::ResultIndex(popup.PickerWheelTrans->localEulerAngles().z, 7);
  EXPECT_EQ(paid, popup.PickerWheelItemInfos[index].Amount);
}

TEST_F(QRVViewsDemoTest, WithoutARotateTimeTheItemUnderTheCurrentAngleWinsAtOnce) {
  QRVPickerWheelPopUp& popup = OpenWheel();
  popup.RotateTime = 0.0f;
  // Seven sectors of 51 degrees end at 357, so 358 lies in the 3 degrees left over, which belong
  // to item 0.
  popup.PickerWheelTrans->SetLocalEulerAngles(engine::Vector3(0, 0, 358));  // past 7 x 51: item 0
  popup.Spin();
  // No frame is stepped: with no time to rotate, the spin ends and pays within the call.
  EXPECT_EQ(wheel->SpiningStatus.Get(), SpinStatus::DONE);
  EXPECT_EQ(popup.winText->text, "Coin");
  EXPECT_EQ(engine::Prefs().GetInt("Coin"), 50);
}

TEST_F(QRVViewsDemoTest, AnAngleWinsTheSectorItFallsIn) {
  struct Case {
    float angle;
    int count;
    int index;
  };
  // A sector includes its lower edge: 50.9 gives 0 and 51 gives 1. With seven items the angles
  // from 357 up go to 0, as does a value just below zero. Four items divide the circle evenly at
  // 90 degrees, so 359.9 still belongs to the last one, 3.
  const Case cases[] = {{0, 7, 0}, {50.9f, 7, 0}, {51, 7, 1}, {305.9f, 7, 5}, {306, 7, 6}, {356.9f, 7, 6},
                        {357, 7, 0}, {358, 7, 0}, {-0.004f, 7, 0}, {90, 4, 1}, {359.9f, 4, 3}, {10, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(QRVPickerWheelPopUp::ResultIndex(c.angle, c.count), c.index) << c.angle << " of " << c.count;
  }
  // 360 / 7 is about 51.4, and the size is cut to whole degrees. This is where the 3 degrees left
  // at the end come from.
  EXPECT_EQ(QRVPickerWheelPopUp::SectorSize(7), 51);
}

TEST_F(QRVViewsDemoTest, ThePopupUnbindsFromTheManagerWhenDestroyed) {
  // The count is taken before the popup exists, so bindings made by others do not affect the
  // comparison.
  const size_t before = wheel->countDown.bindingCount();
  QRVPickerWheelPopUp& popup = OpenWheel();
  EXPECT_EQ(wheel->countDown.bindingCount(), before + 1);
  Tap(At(popup, "CloseButton"));
  EXPECT_EQ(wheel->countDown.bindingCount(), before + 1) << "a popup in the pool stays bound";
  engine::Destroy(&popup.gameObject());
  test.Step();
  // The manager lives longer than the popup. A binding left behind would have the next count-down
  // step call into a destroyed object.
  EXPECT_EQ(wheel->countDown.bindingCount(), before);
}

}  // namespace
}  // namespace game

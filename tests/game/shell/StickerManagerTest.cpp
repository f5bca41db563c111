// The sticker counter: what can be spent, the labels it writes and when it finds them, and
// stickers for a rewarded video.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RectTransform.h"
#include "game/services/AdAssignment.h"
#include "game/shell/StickerManager.h"
#include "tests/support/TestRuntime.h"
#include "engine/storage/PrefsStore.h"

namespace game::testing {
namespace {

using engine::testing::TestRuntime;

class StickerManagerTest : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so the runtime already exists when the object
  // is created. No frame is stepped here, which lets a test store a count before the manager reads
  // it.
  StickerManagerTest() { stickers = engine::GameObject::Create("Stickers")->AddComponent<StickerManager>(); }

  // Creates a text object carrying the tag of the sticker labels. Passing false for active leaves
  // it out of the first collection until a test switches it on.
  engine::Text* AddLabel(const std::string& name, bool active = true) {
    engine::RectTransform& rect = engine::RectTransform::CreateObject(name);
    rect.gameObject().SetTag("StickerText");
    rect.gameObject().SetActive(active);
    return rect.gameObject().AddComponent<engine::Text>();
  }
  engine::PrefsStore& prefs() { return test.runtime().prefs; }

  TestRuntime test;
  StickerManager* stickers = nullptr;
};

// One purchase: the count owned, the cost, whether the check should allow it, and the count that
// remains afterwards.
struct SpendCase {
  const char* name;
  int owned;
  int cost;
  bool enough;
  int left;
};
// The test framework finds this overload by argument type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const SpendCase& c, std::ostream* out) { *out << c.name; }

class StickerSpendTest : public StickerManagerTest, public ::testing::WithParamInterface<SpendCase> {};

// Spends even when the check has said no, so SpendSticker must refuse by itself: with 29 owned and
// a cost of 30, the count and the stored value both stay 29.
TEST_P(StickerSpendTest, CheckThenSpend) {
  const SpendCase& c = GetParam();
  prefs().SetInt("Sticker", c.owned);
  test.Step();  // the manager starts and reads the count
  EXPECT_EQ(stickers->CheckEnoughSpendSticker(c.cost), c.enough);
  stickers->SpendSticker(c.cost);
  EXPECT_EQ(stickers->GetSticker(), c.left);
  EXPECT_EQ(prefs().GetInt("Sticker"), c.left);
  // Both log lines are expected exactly when the stickers fall short, and neither when the
  // purchase goes through.
  EXPECT_EQ(test.Logged("Kh\xEF\xBF\xBDng du Sticker!"), !c.enough);
  EXPECT_EQ(test.Logged("Kh\xEF\xBF\xBDng dung dc Sticker!"), !c.enough);
}

// The cases sit around equality: 30 owned for a cost of 30 is enough and leaves 0, one fewer is
// refused, and a cost of 0 passes with nothing owned.
INSTANTIATE_TEST_SUITE_P(Boundaries, StickerSpendTest,
                         ::testing::Values(SpendCase{"ExactlyTheCost", 30, 30, true, 0},
                                           SpendCase{"OneShort", 29, 30, false, 29},
                                           SpendCase{"OneOver", 31, 30, true, 1},
                                           SpendCase{"NothingForNothing", 0, 0, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The count runs from 40 through 55 to 50. The second label is inactive at the first step, so it
// stays empty until a later collection lists it.
TEST_F(StickerManagerTest, LabelsShowTheCountFromTheirFirstFrameAndFollowEveryChange) {
  prefs().SetInt("Sticker", 40);
  engine::Text* label = AddLabel("Counter");
  engine::Text* late = AddLabel("LateCounter", false);
  test.Step();
  EXPECT_EQ(label->text, "40");
  stickers->AddSticker(15);
  EXPECT_EQ(label->text, "55");
  EXPECT_EQ(prefs().GetInt("Sticker"), 55);

  late->gameObject().SetActive(true);
  stickers->SpendSticker(5);
  EXPECT_EQ(late->text, "") << "a label that became active later waits for the next collection";
  stickers->CollectStickerTexts();
  EXPECT_EQ(late->text, "50");
  // The first label is met by both collections, so a list that only appended would hold three
  // entries.
  EXPECT_EQ(stickers->stickerTexts.size(), 2u) << "labels are listed once";

  engine::Destroy(&label->gameObject());
  test.Step();
  stickers->CollectStickerTexts();
  EXPECT_EQ(stickers->stickerTexts.size(), 1u) << "labels that are gone are dropped";
}

// The 15 stickers are also held by the manager, so wiping the store alone is not enough; the 0
// shows that collecting reads the stored count again.
TEST_F(StickerManagerTest, TheCountIsReadAgainAtEachCollection) {
  test.Step();
  stickers->AddSticker(15);
  prefs().DeleteAll();              // the data reset of the settings
  stickers->CollectStickerTexts();  // the next scene load
  EXPECT_EQ(stickers->GetSticker(), 0);
}

TEST_F(StickerManagerTest, OnlyAWatchedVideoAddsStickers) {
  auto* ads = engine::GameObject::Create("Ads")->AddComponent<AdAssignment>();
  test.Step();
  stickers->AddStickerWithAds(30);  // the ad package has not started: no video to watch
  // A few frames pass so that a reward arriving late would show up in the count.
  test.StepFrames(3);
  EXPECT_EQ(stickers->GetSticker(), 0);
  ads->testMode = true;
  stickers->AddStickerWithAds(30);
  // No frame is stepped after the call, so in test mode the reward must be added before
  // AddStickerWithAds returns.
  EXPECT_EQ(stickers->GetSticker(), 30);
  EXPECT_EQ(prefs().GetInt("Sticker"), 30);
}

TEST_F(StickerManagerTest, ASecondCounterRemovesItsOwnObject) {
  test.Step();
  // Held as a Ref because it tests false once its component is gone, which a raw pointer could not
  // tell.
  const engine::Ref<StickerManager> second = engine::GameObject::Create("More")->AddComponent<StickerManager>();
  test.Step();
  EXPECT_EQ(StickerManager::Instance(), stickers);
  EXPECT_FALSE(second);
}

}  // namespace
}  // namespace game::testing

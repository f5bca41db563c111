// The buttons that offer a rewarded video follow its availability within 2 s.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "game/services/RewardAdButtonController.h"
#include "game/services/RewardAdButtonsManager.h"
#include "tests/game/services/ServicesSceneFixture.h"
#include "engine/time/TimeState.h"

namespace game::testing {
namespace {

class RewardAdButtonsTest : public ServicesSceneTest {
 protected:
  void SetUp() override {
    // Available from 3 s after initialisation until 9 s.
    Script(R"({"mediation": {"rewarded": {"availability": [[0, false], [3, true], [9, false]]}}})");
    local.mediation.Init({});
    test.Step();
  }
  engine::Button* TaggedButton(const char* name, bool active) {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetTag("RewardAdButton");
    object->SetActive(active);
    return object->AddComponent<engine::Button>();
  }
  // The first time after now at which `condition` holds, in seconds from now (-1: not in `limit`).
  double SecondsUntil(const std::function<bool()>& condition, double limit) {
    const double start = test.runtime().time.unscaledTime;
    while (test.runtime().time.unscaledTime - start < limit) {
      if (condition()) return test.runtime().time.unscaledTime - start;
      test.Step();
    }
    return -1.0;
  }
};

TEST_F(RewardAdButtonsTest, TheManagerShowsAndEnablesItsButtonsExactlyWhileAVideoIsReady) {
  engine::Button* hint = TaggedButton("HintAd", true);
  engine::Button* sticker = TaggedButton("StickerAd", true);
  engine::Button* hidden = TaggedButton("HiddenAd", false);
  engine::GameObject* plain = engine::GameObject::Create("NoButton");
  plain->SetTag("RewardAdButton");
  auto* manager = Add<RewardAdButtonsManager>("RewardButtons");
  test.Step();  // its start finds the buttons and checks at once

  ASSERT_EQ(manager->rewardAdButtons.size(), 2u) << "active tagged objects with a button only";
  for (engine::Button* button : {hint, sticker}) {
    EXPECT_FALSE(button->gameObject().activeSelf());
    EXPECT_FALSE(button->interactable);
  }
  // Available at 3 s (2 s from here): shown within 2 s of that.
  const double shown = SecondsUntil([&] { return hint->gameObject().activeSelf() && hint->interactable; }, 6.0);
  EXPECT_GE(shown, 2.0);
  EXPECT_LE(shown, 4.0 + 1e-6);
  EXPECT_TRUE(sticker->gameObject().activeSelf());
  EXPECT_FALSE(hidden->gameObject().activeSelf()) << "a button inactive at the start is never managed";

  const double hiddenAgain = SecondsUntil([&] { return !hint->gameObject().activeSelf(); }, 10.0);
  EXPECT_GT(hiddenAgain, 0.0);
  EXPECT_FALSE(hint->interactable);
}

TEST_F(RewardAdButtonsTest, AControlledButtonComesBackWhileHidden) {
  engine::GameObject* button = engine::GameObject::Create("StickerAd");
  button->AddComponent<RewardAdButtonController>();
  test.Step();
  EXPECT_FALSE(button->activeSelf());
  const double shown = SecondsUntil([&] { return button->activeSelf(); }, 6.0);
  EXPECT_GE(shown, 2.0 - 0.02);
  EXPECT_LE(shown, 4.0 + 1e-6);
}

}  // namespace
}  // namespace game::testing

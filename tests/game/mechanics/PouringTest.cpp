// Pouring on its test scene: a press sends the bottle gliding to it and pouring at once, the
// water inside sinks while the finger stays down, the glass fills up to full and the scene's
// check sees it; an empty bottle stops pouring and starts no stream, so the glass gets no more.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/Objects.h"
#include "engine/scene/SceneManager.h"
#include "game/mechanics/GlassFill.h"
#include "game/mechanics/PouringSystem.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {

// The test scene's completion check, as a level on the bottle would have its own.
class GlassFullCheck : public engine::Behaviour {
 public:
  engine::Ref<GlassFill> glass;
  bool full = false;

  void Update() override {
    if (full || !glass || !glass->IsFull()) return;
    full = true;
    engine::LogInfo("The glass is full");
  }
};

namespace {

using engine::Vector2;
using engine::Vector3;
using ::testing::IsEmpty;

[[maybe_unused]] const auto registration =
    engine::RegisterType<GlassFullCheck>("GlassFullCheck").Base<engine::Behaviour>().Field("glass", &GlassFullCheck::glass);

class PouringTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(test.LoadScene("Pouring"));
    test.Step();
    bottle = engine::Find("Bottle")->GetComponent<PouringSystem>();
    glass = engine::Find("Glass")->GetComponent<GlassFill>();
    check = engine::Find("PouringDone")->GetComponent<GlassFullCheck>();
    ASSERT_TRUE(bottle && glass && check);
  }
  float InsideLevel() const { return bottle->waterInside->transform().localScale().y; }
  float LiquidLevel() const { return glass->liquidSprite->transform().localScale().y; }

  engine::testing::TestRuntime test{engine::testing::TestAssets()};
  PouringSystem* bottle = nullptr;
  GlassFill* glass = nullptr;
  GlassFullCheck* check = nullptr;
};

TEST_F(PouringTest, PressAndHoldOverTheGlassFillsItAndEmptiesTheBottle) {
  EXPECT_FLOAT_EQ(bottle->waterLevel, 0.9f) << "the level starts as the inside water's height";
  const Vector3 overTheGlass(0.0f, 1.0f, 0.0f);
  const Vector3 start = bottle->transform().position();
  test.Press(overTheGlass);
  EXPECT_TRUE(bottle->isPouring) << "pours at once, while still gliding";
  EXPECT_TRUE(bottle->currentWater);
  EXPECT_EQ(bottle->currentWater->transform().parent(), &bottle->transform());
  EXPECT_TRUE(bottle->isMoving);
  test.StepSeconds(0.5);
  EXPECT_NEAR(Vector3::Distance(bottle->transform().position(), start), 2.5f + 5.0f / 60.0f, 0.1f) << "5 units a second";
  test.StepSeconds(0.6);
  EXPECT_FALSE(bottle->isMoving);
  EXPECT_LT(Vector3::Distance(bottle->transform().position(), overTheGlass), 0.1f);
  EXPECT_NE(bottle->transform().eulerAngles().z, 0.0f) << "tilted while it pours";
  EXPECT_GT(glass->fillAmount, 0.0f);
  EXPECT_NEAR(InsideLevel(), 0.9f - 1.1f * 0.4f, 0.05f) << "0.4 a second";
  EXPECT_FLOAT_EQ(LiquidLevel(), glass->fillAmount);

  test.StepSeconds(1.2);  // 0.9 / 0.4 = 2.25 s of pouring empties the bottle
  EXPECT_EQ(bottle->waterLevel, 0.0f);
  EXPECT_EQ(InsideLevel(), 0.0f);
  EXPECT_FALSE(bottle->isPouring) << "an empty bottle stops pouring";
  EXPECT_FALSE(bottle->currentWater) << "and its stream goes";
  const float filled = glass->fillAmount;
  test.StepSeconds(1.0);
  EXPECT_EQ(glass->fillAmount, filled) << "the glass gets no more from an empty bottle";
  test.Release();
  test.Press(overTheGlass);
  EXPECT_FALSE(bottle->isPouring) << "an empty bottle starts no stream";
  EXPECT_FALSE(bottle->currentWater);
  test.Release();
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(PouringTest, TheGlassStopsAtFullAndTheSceneSeesItOnce) {
  glass->maxFill = 0.6f;  // less than the bottle holds
  test.Press(Vector3(0.0f, 1.0f, 0.0f));
  test.StepSeconds(2.2);
  EXPECT_FLOAT_EQ(glass->fillAmount, 0.6f);
  EXPECT_FLOAT_EQ(LiquidLevel(), 0.6f);
  EXPECT_TRUE(check->full);
  EXPECT_EQ(test.CountLogged("The glass is full"), 1);
  test.Release();
  test.Step();
  EXPECT_FALSE(bottle->isPouring);
  EXPECT_FALSE(bottle->currentWater) << "the release ends the stream";
  EXPECT_GT(bottle->waterLevel, 0.0f);
}

TEST_F(PouringTest, WaterFallingBesideTheGlassFillsNothing) {
  test.Press(Vector3(-6.0f, 1.0f, 0.0f));  // away from the glass, never passing over it
  test.StepSeconds(2.0);
  EXPECT_LT(bottle->waterLevel, 0.9f);
  EXPECT_EQ(glass->fillAmount, 0.0f);
  test.Release();
}

}  // namespace
}  // namespace game::testing

// The car repair level played through on its real scene: the glass and the new wheel refused
// before the car is washed, the old wheel pulled out at any time and flying off, the washing with
// the sprayer, the clean picture, the glass and the wheel on, the red car 0.5 s later, the paint,
// and the video finale with the one win 8 s after the paint is done.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/storage/PrefsStore.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/RawImage.h"
#include "game/levels/car_repair/CarFinal30.h"
#include "game/levels/car_repair/Glasses30.h"
#include "game/levels/car_repair/Wheel30.h"
#include "game/levels/car_repair/WheelOld30.h"
#include "tests/game/levels/InterfaceLevelFixture.h"

namespace game::testing {
namespace {

using namespace engine;

class CarRepairTest : public InterfaceLevelTest {
 protected:
  void SetUp() override {
    LoadLevel("Lv28", "Lv29");
    gate = CarFinal30::Instance();
    ASSERT_NE(gate, nullptr);
  }
  int CorrectsHeard() {
    return static_cast<int>(std::count(test.soundsPlayed().begin(), test.soundsPlayed().end(), "correct"));
  }
  void PullOutTheOldWheel() {
    Press(ScreenOf("Canvas/WheelWell/OldWheel"));
    Glide(ScreenOf("Canvas/WheelWell") + Vector2(0, -260), 10);
  }

  CarFinal30* gate = nullptr;
};

TEST_F(CarRepairTest, ThePlayerRepairsThePaintsTheCarAndWinsAfterTheVideo) {
  GameObject& carOld = Object("Canvas/CarOld");
  GameObject& carNew = Object("Canvas/CarNew");
  GameObject& redCar = Object("Canvas/RedCar");
  GameObject& oldGlasses = Object("Canvas/OldGlasses");
  auto& glass = Part<Glasses30>("Canvas/NewGlass");
  auto& wheel = Part<Wheel30>("Canvas/NewWheel");
  auto& oldWheel = Part<WheelOld30>("Canvas/WheelWell/OldWheel");
  EXPECT_TRUE(carOld.activeSelf());
  EXPECT_FALSE(carNew.activeSelf());
  EXPECT_FALSE(redCar.activeSelf());

  // Before the washing the glass and the new wheel are refused and go home.
  Carry("Canvas/NewGlass", "Canvas/WindowSpot");
  EXPECT_TRUE(test.Logged("Car is not cleaned yet. Glasses cannot be placed."));
  EXPECT_FALSE(glass.IsStuck());
  Carry("Canvas/NewWheel", "Canvas/WheelWell");
  EXPECT_TRUE(test.Logged("Car is not cleaned yet. Wheel cannot be placed."));
  EXPECT_FALSE(wheel.IsStuck());
  test.StepSeconds(0.5);
  EXPECT_EQ(glass.rectTransform->anchoredPosition(), glass.originalAnchoredPosition);

  // The old wheel comes out at any time: out of its well it leaves the finger and flies off.
  const int correctsBefore = CorrectsHeard();
  PullOutTheOldWheel();
  EXPECT_TRUE(oldWheel.IsDetached());
  EXPECT_TRUE(gate->_isOldWheelDetached);
  EXPECT_EQ(CorrectsHeard(), correctsBefore + 1);
  const Vector2 leftAt = oldWheel.rectTransform->anchoredPosition();
  MoveTo(ScreenOf("Canvas/WheelWell") + Vector2(-200, -400));
  EXPECT_NE(oldWheel.rectTransform->anchoredPosition(), leftAt + Vector2(-200, -140));  // not following
  test.StepSeconds(1.05);
  EXPECT_NEAR(oldWheel.rectTransform->anchoredPosition().x, 390.0f, 1.0f);
  EXPECT_NEAR(oldWheel.rectTransform->anchoredPosition().y, -460.0f, 1.0f);
  test.StepSeconds(0.55);
  EXPECT_NEAR(oldWheel.transform().localScale().x, 0.0f, 1e-3f);
  Release();
  EXPECT_FALSE(redCar.activeSelf());  // its paint test found the rest missing

  // The washing: the old picture gives way to the clean one.
  ASSERT_TRUE(Scrub("Canvas/Sprayer", "Canvas/Mud"));
  Release();
  EXPECT_TRUE(carOld.activeSelf());
  ASSERT_TRUE(Scrub("Canvas/Sprayer", "Canvas/Dust"));
  Release();
  EXPECT_TRUE(gate->_isCleaningComplete);
  EXPECT_FALSE(carOld.activeSelf());
  EXPECT_TRUE(carNew.activeSelf());
  EXPECT_TRUE(Object("Canvas/CleanShine").activeSelf());

  // The glass, then the new wheel; the red car comes 0.5 s after the wheel.
  Carry("Canvas/NewGlass", "Canvas/WindowSpot");
  EXPECT_TRUE(glass.IsStuck());
  EXPECT_TRUE(oldGlasses.activeSelf());
  test.StepSeconds(0.4);
  EXPECT_EQ(glass.transform().localPosition(), Vector3::zero());
  EXPECT_FALSE(oldGlasses.activeSelf());
  Carry("Canvas/NewWheel", "Canvas/WheelWell");
  ASSERT_TRUE(wheel.IsStuck());
  EXPECT_TRUE(test.Logged("Wheel is being stuck to target"));
  const double wheelOn = Now();
  StepUntil(wheelOn, 0.45);
  EXPECT_FALSE(redCar.activeSelf());
  StepUntil(wheelOn, 0.55);
  EXPECT_TRUE(redCar.activeSelf());
  EXPECT_FALSE(carNew.activeSelf());
  EXPECT_EQ(wheel.transform().localPosition(), Vector3::zero());
  EXPECT_FALSE(gate->_hasNotifiedCompletion);

  // The paint, then the finale: the video fades in over 1 s and plays, fades out from 6.5 s,
  // and the level is won at 8 s. The level sets neither flag itself.
  ASSERT_TRUE(Scrub("Canvas/Roller", "Canvas/RedCar", 1500));
  const double painted = Now();
  EXPECT_TRUE(test.Logged("All requirements met! Car can now be moved."));
  GameObject& layer = Object("Canvas/CanvasVideo");
  auto& surface = Part<RawImage>("Canvas/CanvasVideo/VideoSurface");
  auto& video = Part<VideoPlayer>("Canvas/CanvasVideo/FinaleVideo");
  EXPECT_TRUE(layer.activeSelf());
  Release();
  StepUntil(painted, 0.9);
  EXPECT_FALSE(video.isPlaying());
  StepUntil(painted, 1.1);
  EXPECT_NEAR(surface.color.a, 1.0f, 1e-3f);
  EXPECT_TRUE(video.isPlaying());
  EXPECT_FALSE(keeper->timeStop);
  StepUntil(painted, 7.0);
  EXPECT_LT(surface.color.a, 1.0f);
  StepUntil(painted, 7.95);
  EXPECT_EQ(test.runtime().prefs.GetInt("Lv28_Stars", 0), 0);
  test.StepSeconds(0.1);
  ExpectWonAndSaved("Lv28", "Lv29");
  test.StepSeconds(3.0);
  EXPECT_EQ(test.CountLogged("All requirements met! Car can now be moved."), 1);
  EXPECT_FALSE(test.Logged("GameWin: this level is won already"));
  EXPECT_TRUE(test.Errors().empty());
  EXPECT_THAT(test.soundsPlayed(), ::testing::IsSupersetOf({"pick_up", "drop_in", "water_loop", "scrub_loop", "snap", "correct"}));
  EXPECT_FALSE(test.Logged("is not found"));
}

// The new wheel waits for the glass too, and the paint test scheduled by the old wheel finds the
// new wheel missing; only the wheel's own test shows the red car.
TEST_F(CarRepairTest, TheWheelWaitsForTheGlassAndOnlyTheLastMountingShowsThePaint) {
  auto& wheel = Part<Wheel30>("Canvas/NewWheel");
  ASSERT_TRUE(Scrub("Canvas/Sprayer", "Canvas/Mud"));
  Release();
  ASSERT_TRUE(Scrub("Canvas/Sprayer", "Canvas/Dust"));
  Release();
  PullOutTheOldWheel();
  Release();
  test.StepSeconds(1.0);
  Carry("Canvas/NewWheel", "Canvas/WheelWell");
  EXPECT_FALSE(wheel.IsStuck());
  EXPECT_TRUE(test.Logged("Car is not cleaned yet. Wheel cannot be placed."));
  EXPECT_FALSE(Object("Canvas/RedCar").activeSelf());
  test.StepSeconds(0.5);
  Carry("Canvas/NewGlass", "Canvas/WindowSpot");
  Carry("Canvas/NewWheel", "Canvas/WheelWell");
  EXPECT_TRUE(wheel.IsStuck());
  test.StepSeconds(0.6);
  EXPECT_TRUE(Object("Canvas/RedCar").activeSelf());
}

}  // namespace
}  // namespace game::testing

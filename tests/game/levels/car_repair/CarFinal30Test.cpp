// The car's gate on objects built here: states reached before its first frame are not adopted,
// painting is the only requirement that runs the final test, a missing reference is reported,
// one gate per scene, and a scene without its video finale.
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/render/Material.h"
#include "game/levels/car_repair/CarFinal30.h"
#include "game/levels/car_repair/Glasses30.h"
#include "game/levels/car_repair/Wheel30.h"
#include "game/levels/car_repair/WheelOld30.h"
#include "tests/game/levels/RequirementGateFixture.h"

namespace game::testing {
namespace {

using namespace engine;

class CarFinal30Test : public RequirementGateTest<Car30, CarFinal30> {  // a car with no steps: washed at its first frame
 protected:
  void SetUp() override {
    RequirementGateTest::SetUp();
    AddSoundPlayer({"Correct"});
    gate->car30 = controller;
    gate->glasses30 = &MakeItem<Glasses30>("Glass", Rect(100, 100, 80, 40));
    gate->wheel30 = &MakeItem<Wheel30>("Wheel", Rect(300, 100, 80, 80));
    gate->wheelOld30 = &MakeItem<WheelOld30>("OldWheel", Rect(500, 100, 80, 80));
    auto& paint = MakeItem<SurfaceCleaner>("Paint", Rect(200, 800, 600, 300));
    paint.brushMaterial = std::make_shared<Material>();
    gate->redCar30 = &paint;
  }
};

// Only events after the gate's first frame count: the washing that the controller finished at its
// own first frame, just before the gate's, is not adopted. And only the paint runs the final test.
TEST_F(CarFinal30Test, EarlierStatesAreNotAdoptedAndOnlyThePaintRunsTheFinalTest) {
  Begin();
  EXPECT_TRUE(controller->IsAllCleaningCompleted());
  EXPECT_FALSE(gate->_isCleaningComplete);
  gate->OnCleaningCompleted();
  gate->OnGlassesSnapToTarget();
  gate->OnOldWheelDetached();
  gate->OnWheelSnapToTarget();
  gate->CheckAllRequirements();
  EXPECT_FALSE(gate->_areAllRequirementsMet);
  EXPECT_EQ(met, 0);
  gate->redCar30->CompleteCleaningFully();
  test.StepSeconds(SurfaceCleaner::kCompletionSeconds + 0.1);
  EXPECT_TRUE(gate->_isRedCarPainted);
  EXPECT_EQ(met, 1);
  gate->OnRedCarPainted();
  EXPECT_EQ(met, 1);
  EXPECT_TRUE(test.Logged("GameManager: CarFinal30 has no videoFinale, so the car is painted but the level never ends"));
}

TEST_F(CarFinal30Test, AMissingReferenceIsReported) {
  gate->wheel30.Reset();
  Begin();
  EXPECT_TRUE(test.Logged("GameManager: CarFinal30 has no wheel30, so the car can never be finished"));
}

TEST_F(CarFinal30Test, ASecondGateRemovesItselfAndTheFirstStays) { ExpectASecondGateRemovesItselfAndTheFirstStays(); }

}  // namespace
}  // namespace game::testing

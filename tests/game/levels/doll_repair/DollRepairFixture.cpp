/*
 * Loads the doll level and carries out its three jobs with simulated drags, so tests can run them
 * in whichever order they need. Each job lifts the finger before its next part begins.
 */
#include "tests/game/levels/doll_repair/DollRepairFixture.h"

#include "engine/scene/Objects.h"

namespace game::testing {

using namespace engine;

void DollRepairTest::SetUp() {
  LoadLevel("Lv25", "Lv26");
  steps = FindObjectOfType<Mokri25>();
  gate = MokriFinal25::Instance();
  ASSERT_NE(steps, nullptr);
  ASSERT_NE(gate, nullptr);
}

void DollRepairTest::CleanAllSteps() {
  const std::pair<const char*, const char*> jobs[] = {
      {"Canvas/Brush", "Canvas/Dust"}, {"Canvas/Sponge", "Canvas/Mud"}, {"Canvas/WaterTap", "Canvas/Foam"}};
  for (const auto& [tool, surface] : jobs) {
    // A tool becomes draggable only some time after the surface before it is clean, so scrubbing
    // at once would find it disabled.
    StepUntilEnabled(Part<CleaningTool>(tool));
    ASSERT_TRUE(Scrub(tool, surface)) << surface;
    Release();
  }
}

void DollRepairTest::SewAllSeams() {
  for (const char* seam : {"Canvas/Seams/Seam1", "Canvas/Seams/Seam2", "Canvas/Seams/Seam3"}) {
    ASSERT_TRUE(Scrub("Canvas/Needle", seam)) << seam;
    Release();
    test.StepSeconds(0.4);  // the needle's way home
  }
}

void DollRepairTest::ClipBothPegs() {
  Clip("Canvas/PegLeft", "Canvas/PegSpotLeft");
  Clip("Canvas/PegRight", "Canvas/PegSpotRight");
}

}  // namespace game::testing

// The washing steps of the guitar and car levels on a small canvas built here: the final picture
// hidden until the end, one step on show at a time, "Correct" after each, an empty entry done at
// once, and the announcement made once.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "game/mechanics/CleaningSteps.h"
#include "game/mechanics/SurfaceCleaner.h"
#include "tests/game/mechanics/MechanicsTestSupport.h"

namespace game::testing {
namespace {

using namespace engine;

class Steps : public CleaningSteps {};

class CleaningStepsTest : public MechanicsTest {
 protected:
  void SetUp() override {
    MechanicsTest::SetUp();
    AddSoundPlayer({"Correct"});
    managerObject = GameObject::Create("GameManager");
    managerObject->SetActive(false);
    steps = managerObject->AddComponent<Steps>();
    steps->onAllCleaningCompleted.AddListener([this] { ++allDone; });
    finalPicture = &MakeImage("Shine", canvas->transform(), Rect(0, 0, 100, 100)).gameObject();
    steps->finalObject = finalPicture;
  }
  SurfaceCleaner& Step(const std::string& name) {
    auto& surface = MakeItem<SurfaceCleaner>(name, Rect(200, 900, 600, 600));
    surface.brushMaterial = std::make_shared<Material>();
    steps->surfaceCleaners.emplace_back(&surface.gameObject());
    return surface;
  }
  void Finish(SurfaceCleaner& surface) {
    surface.CompleteCleaningFully();
    test.StepSeconds(SurfaceCleaner::kCompletionSeconds + 0.1);
  }
  int Corrects() const { return static_cast<int>(std::count(test.soundsPlayed().begin(), test.soundsPlayed().end(), "Correct")); }

  GameObject* managerObject = nullptr;
  GameObject* finalPicture = nullptr;
  Steps* steps = nullptr;
  int allDone = 0;
};

TEST_F(CleaningStepsTest, StepsShowOneAtATimeAndTheLastShowsTheFinalPictureOnce) {
  SurfaceCleaner& first = Step("First");
  steps->surfaceCleaners.emplace_back();  // an empty entry counts as done at once
  SurfaceCleaner& last = Step("Last");
  managerObject->SetActive(true);
  test.Step();
  EXPECT_FALSE(finalPicture->activeSelf());
  EXPECT_TRUE(first.gameObject().activeSelf());
  EXPECT_FALSE(last.gameObject().activeSelf());

  Finish(first);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_TRUE(last.gameObject().activeSelf());
  EXPECT_EQ(steps->currentCleanerIndex, 2);
  EXPECT_EQ(Corrects(), 2);  // the first step's and the empty one's
  EXPECT_EQ(allDone, 0);

  Finish(last);
  EXPECT_TRUE(steps->IsAllCleaningCompleted());
  EXPECT_TRUE(finalPicture->activeSelf());
  EXPECT_TRUE(test.Logged("All cleaning steps completed"));
  EXPECT_EQ(allDone, 1);
  steps->OnCleanerCompleted();  // a late report changes nothing
  EXPECT_EQ(allDone, 1);
}

TEST_F(CleaningStepsTest, AStepWithoutASurfaceIsShownAndNeverFinishes) {
  Image& bare = MakeImage("Bare", canvas->transform(), Rect(0, 0, 10, 10));
  steps->surfaceCleaners.emplace_back(&bare.gameObject());
  managerObject->SetActive(true);
  test.StepSeconds(1.0);
  EXPECT_TRUE(bare.gameObject().activeSelf());
  EXPECT_TRUE(test.Logged("GameManager: the step 'Bare' has no SurfaceCleaner, so it never finishes"));
  EXPECT_FALSE(steps->IsAllCleaningCompleted());
}

}  // namespace
}  // namespace game::testing

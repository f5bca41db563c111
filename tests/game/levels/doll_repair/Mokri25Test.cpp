// The cleaning-step controller and its tool hand-over on small canvases built here: steps
// shown in order, lists of unequal length, empty and surface-less steps, a tool serving two
// steps in a row, and the old tool still cleaning in the moment before its drag is ended.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Objects.h"
#include "game/levels/doll_repair/Mokri25.h"
#include "game/mechanics/SFXController.h"
#include "tests/game/mechanics/MechanicsTestSupport.h"

namespace game::testing {
namespace {

using namespace engine;

// Keeps the controller on an inactive object while a test fills its lists through Step and Tool;
// Begin then activates it. Surfaces and tools belong together by list position, so the order of
// the calls decides which tool serves which step.
class Mokri25Test : public MechanicsTest {
 protected:
  void SetUp() override {
    MechanicsTest::SetUp();
    GameObject* effect = GameObject::Create("WinEffect");
    // Inactive while it is put together, so that playOnAwake is off and winParticles is set before
    // the object comes alive.
    effect->SetActive(false);
    auto* particles = effect->AddComponent<ParticleSystem>();
    particles->playOnAwake = false;
    effect->AddComponent<SFXController>()->winParticles = particles;
    effect->SetActive(true);
    controllerObject = GameObject::Create("GameManager");
    controllerObject->SetActive(false);
    controller = controllerObject->AddComponent<Mokri25>();
    controller->onAllCleaningCompleted.AddListener([this] { ++allDone; });
  }
  // The surfaces made here share one rectangle, x 200 to 800 and y 900 to 1500, so a finger over
  // one step is over the next one too.
  SurfaceCleaner& Step(const std::string& name, const std::string& tag = "CleaningTool") {
    auto& surface = MakeItem<SurfaceCleaner>(name, Rect(200, 900, 600, 600));
    surface.brushMaterial = std::make_shared<Material>();
    surface.requiredToolTag = tag;
    controller->surfaceCleaners.emplace_back(&surface.gameObject());
    return surface;
  }
  CleaningTool& Tool(const std::string& name) {
    auto& tool = MakeItem<CleaningTool>(name, Rect(450, 100, 100, 100));
    // Tools start disabled and deaf to presses, so a tool found enabled later was enabled by the
    // controller.
    tool.SetEnabled(false);
    tool.canvasGroup->blocksRaycasts = false;
    controller->cleaningTools.emplace_back(&tool);
    return tool;
  }
  void Begin() {
    // The lists must be complete by now. The start time is taken one frame after activation, and
    // StepTo counts from it.
    controllerObject->SetActive(true);
    test.Step();
    start = Time().time;
  }
  // Completes the step on show at once, as a finished fade would.
  void Finish(SurfaceCleaner& surface) {
    // Frames run until the flag is set, so the surface must be one that can complete, or this loop
    // does not end.
    surface.CompleteCleaningFully();
    while (!surface.isCleaningComplete) test.Step();
  }
  // Measured from Begin, not from the call: after StepTo(2.0), a StepTo(1.2) runs no frame at all.
  // StepFor measures from the moment it is called.
  void StepTo(double seconds) {
    while (Time().time < start + seconds) test.Step();
  }
  void StepFor(double seconds) {
    const double until = Time().time + seconds;
    while (Time().time < until) test.Step();
  }

  GameObject* controllerObject = nullptr;
  Mokri25* controller = nullptr;
  int allDone = 0;
  double start = 0.0;
};

TEST_F(Mokri25Test, StepsShowOneAtATimeInListOrderAndTheLastAnnouncesItselfOnce) {
  SurfaceCleaner& first = Step("First");
  SurfaceCleaner& second = Step("Second");
  GameObject& shine = MakeImage("Shine", canvas->transform(), Rect(0, 0, 10, 10)).gameObject();
  shine.SetActive(false);
  controller->finalObject = &shine;
  Tool("Sponge");
  Begin();
  EXPECT_TRUE(first.gameObject().activeSelf());
  EXPECT_FALSE(second.gameObject().activeSelf());
  // No frame is stepped between Finish and the checks: the controller has already moved on when
  // Finish returns.
  Finish(first);
  EXPECT_FALSE(first.gameObject().activeSelf());
  EXPECT_TRUE(second.gameObject().activeSelf());
  EXPECT_FALSE(controller->IsAllCleaningCompleted());
  Finish(second);
  EXPECT_TRUE(controller->IsAllCleaningCompleted());
  EXPECT_TRUE(shine.activeSelf());
  EXPECT_EQ(allDone, 1);
  EXPECT_EQ(test.CountLogged("All cleaning steps completed!"), 1);
  controller->OnCleanerCompleted();  // a stray completion after the end changes nothing
  EXPECT_EQ(allDone, 1);
}

TEST_F(Mokri25Test, AnEmptyStepCountsAsDoneAtOnceWithItsEffectAndItsToolsHandOver) {
  controller->surfaceCleaners.emplace_back();  // step 0: nothing
  SurfaceCleaner& second = Step("Second");
  CleaningTool& first = Tool("First");
  CleaningTool& next = Tool("Next");
  Begin();
  EXPECT_TRUE(second.gameObject().activeSelf());
  // Nobody finished step 0: the controller passed over the empty entry by itself during Begin, and
  // still played the win effect for it.
  EXPECT_EQ(controller->currentCleanerIndex, 1);
  EXPECT_TRUE(SFXController::Instance()->winParticles->isPlaying());
  StepTo(1.2);  // the first tool came at 1 s but is already on its way out
  StepTo(2.0);
  EXPECT_FALSE(first.gameObject().activeSelf());
  StepTo(2.6);
  EXPECT_TRUE(next.gameObject().activeSelf());
}

TEST_F(Mokri25Test, AStepWithoutASurfaceIsShownButTheLevelStaysOnIt) {
  GameObject& picture = MakeImage("Picture", canvas->transform(), Rect(0, 0, 10, 10)).gameObject();
  // A plain image has no SurfaceCleaner, so nothing can ever report this step as done.
  controller->surfaceCleaners.emplace_back(&picture);
  SurfaceCleaner& later = Step("Later");
  Tool("Sponge");
  Begin();
  // Long past the first tool's arrival at about 1 s, so the index is not merely waiting for a
  // hand-over.
  StepFor(5.0);
  EXPECT_TRUE(picture.activeSelf());
  EXPECT_FALSE(later.gameObject().activeSelf());
  EXPECT_EQ(controller->currentCleanerIndex, 0);
}

TEST_F(Mokri25Test, ExtraToolsNeverComeAndStepsBeyondTheToolsHaveNoHandOver) {
  SurfaceCleaner& only = Step("Only");
  CleaningTool& used = Tool("Used");
  CleaningTool& extra = Tool("Extra");
  Begin();
  StepTo(2.0);
  EXPECT_TRUE(used.enabled());
  // The only step is also the last, so the used tool leaves and the second list entry has no step
  // to serve.
  Finish(only);
  StepFor(3.0);
  EXPECT_FALSE(used.gameObject().activeSelf());
  EXPECT_FALSE(extra.gameObject().activeSelf());
}

TEST_F(Mokri25Test, ToolListShorterThanTheSteps) {
  SurfaceCleaner& first = Step("First");
  SurfaceCleaner& second = Step("Second");
  CleaningTool& only = Tool("Only");
  Begin();
  // Finished without waiting for the tool, which is due about 1 s after the start. The hand-over
  // has to keep it away even so, with no successor in the list.
  Finish(first);
  StepFor(3.0);
  EXPECT_FALSE(only.gameObject().activeSelf());
  Finish(second);
  StepFor(3.0);
  EXPECT_FALSE(only.gameObject().activeSelf());
  EXPECT_TRUE(controller->IsAllCleaningCompleted());
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(Mokri25Test, AToolListedForTwoStepsInARowGoesAwayAndComesBack) {
  SurfaceCleaner& first = Step("First");
  Step("Second");
  CleaningTool& sponge = Tool("Sponge");
  // The same tool now stands at index 0 and 1, so it is both the one leaving and the one arriving
  // in a single hand-over.
  controller->cleaningTools.emplace_back(&sponge);
  Begin();
  StepTo(2.0);
  Finish(first);
  const double clean = Time().time;
  // Lands in the gap of the hand-over: the tool goes about 1.1 s after the step is clean and
  // returns at about 1.4 s. It can be dragged some 0.56 s after that, just before the 2.0 s
  // checked below.
  StepFor(1.2);
  EXPECT_FALSE(sponge.gameObject().activeSelf());
  EXPECT_FALSE(sponge.enabled());
  while (Time().time < clean + 2.0) test.Step();
  EXPECT_TRUE(sponge.gameObject().activeSelf());
  EXPECT_TRUE(sponge.enabled());
}

TEST_F(Mokri25Test, InTheMomentBeforeItsDragEndsTheOldToolCleansTheNextStepToo) {
  SurfaceCleaner& first = Step("First");
  SurfaceCleaner& second = Step("Second");
  CleaningTool& sponge = Tool("Sponge");
  Tool("Cloth");
  Begin();
  StepTo(2.0);
  // The press hits the middle of the tool, which covers x 450 to 550 and y 100 to 200. The next
  // move is still short of the surfaces, and the one after it is inside them.
  Press(Vector2(500, 150));
  MoveTo(Vector2(500, 400));
  MoveTo(Vector2(500, 1000));
  ASSERT_EQ(sponge.currentActiveSurface.Get(), &first);
  Finish(first);
  MoveTo(Vector2(520, 1000));  // the second step lies in the same place
  EXPECT_EQ(sponge.currentActiveSurface.Get(), &second);
  EXPECT_GT(second.pixelsCleaned, 0);
  // Enough for the controller to end the drag, which it does shortly after the step is clean and
  // not in the same frame.
  StepFor(0.15);
  EXPECT_FALSE(sponge.IsDragging());
  EXPECT_FALSE(second.canClean);
  // Taken after the drag has ended, so pixels cleaned in the moment before it do not blur the
  // comparison.
  const int count = second.pixelsCleaned;
  // This point is still inside the second surface, so an unchanged count means the drag is over,
  // not that the finger missed.
  MoveTo(Vector2(560, 1100));  // the finger is still down, the drag was ended for it
  EXPECT_FALSE(second.canClean);
  EXPECT_EQ(second.pixelsCleaned, count);
}

TEST_F(Mokri25Test, WithoutAWinEffectTheStepsStillGoOn) {
  Destroy(&SFXController::Instance()->gameObject());
  // Lets the destruction take effect before Begin, so the controller starts in a scene without the
  // effect.
  test.Step();
  SurfaceCleaner& first = Step("First");
  SurfaceCleaner& second = Step("Second");
  Tool("Sponge");
  Begin();
  Finish(first);
  EXPECT_TRUE(second.gameObject().activeSelf());
  EXPECT_TRUE(test.Logged("Mokri25: the scene has no SFXController, so a finished step shows no win effect"));
}

}  // namespace
}  // namespace game::testing

// The cleaning tool over surfaces on a canvas: which surface its tip cleans (by tag, through
// graphics lying above), handing over between surfaces, the end of a drag, a drag that level
// code ended, its sounds, and the tip seen through a camera canvas.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "game/mechanics/CleaningTool.h"
#include "tests/game/mechanics/MechanicsTestSupport.h"

namespace game::testing {
namespace {

using namespace engine;
using ::testing::ElementsAre;

// Three surfaces and one tool on a canvas. Left and Right share an edge at x 500 and take the tag
// "Sponge"; Other lies below Left and takes "Brush". The tool starts with its centre at (550,
// 150), which is where the drags below take hold of it.
class CleaningToolTest : public MechanicsTest {
 protected:
  void SetUp() override {
    MechanicsTest::SetUp();
    left = &MakeSurface("Left", Rect(100, 1000, 400, 400), "Sponge");
    right = &MakeSurface("Right", Rect(500, 1000, 400, 400), "Sponge");
    other = &MakeSurface("Other", Rect(100, 500, 400, 400), "Brush");
    MakeImage("Cover", canvas->transform(), Rect(150, 1050, 100, 100));  // lies over Left
    tool = &MakeItem<CleaningTool>("Sponge", Rect(500, 100, 100, 100));
    tool->toolTag = "Sponge";
    tool->soundName = "Scrub";
    // The tool collects its surfaces in its first frame, so they must all exist before this step.
    test.Step();
  }
  SurfaceCleaner& MakeSurface(const std::string& name, const Rect& area, const std::string& tag) {
    auto& surface = MakeItem<SurfaceCleaner>(name, area);
    surface.GetComponent<Image>()->material = std::make_shared<Material>();
    surface.brushMaterial = std::make_shared<Material>();
    surface.requiredToolTag = tag;
    // Both callbacks write to one list, so a test can check the order of events across surfaces as
    // well as on each one.
    surface.OnCorrectToolSelected = [this](SurfaceCleaner& s) { calls.push_back("on " + s.name()); };
    surface.OnCorrectToolDeselected = [this](SurfaceCleaner& s) { calls.push_back("off " + s.name()); };
    return surface;
  }

  SurfaceCleaner* left = nullptr;
  SurfaceCleaner* right = nullptr;
  SurfaceCleaner* other = nullptr;
  CleaningTool* tool = nullptr;
  std::vector<std::string> calls;
};

// What one dab adds to pixelsCleaned. The count grows with every dab, even on a spot already
// painted, so the tests can count dabs as exact multiples.
constexpr int kDab = 314;

// The tag plays no part in the search: Other is among the three although its tag is not the
// tool's. Tags matter later, when the tip is over a surface.
TEST_F(CleaningToolTest, EmptyItFindsEveryActiveSurfaceAtItsFirstFrame) {
  EXPECT_EQ(tool->allSurfaceCleaners.size(), 3u);
  EXPECT_EQ(tool->parentCanvas.Get(), canvas);
}

TEST_F(CleaningToolTest, ItCleansOnlySurfacesOfItsTagEvenUnderAGraphicAbove) {
  DragTo(Vector2(550, 150), Vector2(300, 700), 4);  // Other wants a brush
  EXPECT_EQ(other->pixelsCleaned, 0);
  EXPECT_FALSE(other->canClean);
  EXPECT_EQ(tool->currentActiveSurface.Get(), nullptr);
  // The same drag goes on from Other. This point is the centre of Cover, so Left is found only if
  // the search looks past the topmost graphic.
  MoveTo(Vector2(200, 1100));  // under Cover, on Left
  EXPECT_EQ(tool->currentActiveSurface.Get(), left);
  EXPECT_TRUE(left->canClean);
  EXPECT_EQ(left->pixelsCleaned, 3 * kDab);  // activation, the move, the surface's own frame
  EXPECT_THAT(calls, ElementsAre("on Left"));
}

// The old surface is switched off before the new one is switched on, and the move that hands over
// paints nothing more on the old one. Right then gets its three dabs, 3 * 314 = 942, within that
// single move.
TEST_F(CleaningToolTest, MovingFromOneSurfaceOntoAnotherHandsOverInTheSameMove) {
  DragTo(Vector2(550, 150), Vector2(300, 1200), 4);
  const int leftCount = left->pixelsCleaned;
  MoveTo(Vector2(700, 1200));
  EXPECT_THAT(calls, ElementsAre("on Left", "off Left", "on Right"));
  EXPECT_FALSE(left->canClean);
  EXPECT_EQ(left->pixelsCleaned, leftCount);
  EXPECT_EQ(right->pixelsCleaned, 3 * kDab);
  MoveTo(Vector2(700, 1700));  // off every surface
  EXPECT_FALSE(right->canClean);
  EXPECT_EQ(tool->currentActiveSurface.Get(), nullptr);
}

// No pointer event arrives in these frames. The surface paints by itself once a frame at the last
// position the tool gave it, so five frames add 5 * 314 = 1570.
TEST_F(CleaningToolTest, WhileTheFingerRestsTheSurfaceGoesOnCleaningAtTheTip) {
  DragTo(Vector2(550, 150), Vector2(300, 1200), 4);
  const int afterMove = left->pixelsCleaned;
  test.StepFrames(5);
  EXPECT_EQ(left->pixelsCleaned, afterMove + 5 * kDab);
  EXPECT_EQ(left->customCleaningPosition, Vector2(300, 1200));
}

TEST_F(CleaningToolTest, ReleasedOverASurfaceTheDragEndDisablesIt) {
  DragTo(Vector2(550, 150), Vector2(300, 1200), 4);
  Release(Vector2(300, 1200));
  EXPECT_FALSE(left->canClean);
  EXPECT_FALSE(left->useCustomPosition);
  EXPECT_EQ(tool->currentActiveSurface.Get(), nullptr);
  const int count = left->pixelsCleaned;
  // With canClean off, the surface must ignore a pointer pressed straight onto it; painting needs
  // a tool.
  Press(Vector2(300, 1200));  // a press on the surface itself paints nothing
  test.StepFrames(3);
  EXPECT_EQ(left->pixelsCleaned, count);
}

// The end of the drag is reported to the tool directly while the simulated finger stays down, so
// the input goes on sending moves. The tool must drop them until a new press, or it would leave
// its way home and clean again.
TEST_F(CleaningToolTest, ADragEndedByHandIsNotResumedByLaterMovesOfTheSameFinger) {
  DragTo(Vector2(550, 150), Vector2(300, 1200), 4);
  PointerEventData lifted;
  lifted.position = Vector2(300, 1200);
  tool->OnEndDrag(lifted);
  tool->OnPointerUp(lifted);
  EXPECT_FALSE(left->canClean);
  // Taken before the flight home has run, so the later comparison shows that the tool really
  // moved.
  const Vector3 toolAt = tool->transform().position();
  test.StepFrames(2);
  MoveTo(Vector2(320, 1220));  // the finger is still down: stray drag moves reach the tool
  MoveTo(Vector2(700, 1200));
  EXPECT_FALSE(tool->IsDragging());
  EXPECT_FALSE(left->canClean);
  EXPECT_FALSE(right->canClean);
  EXPECT_EQ(right->pixelsCleaned, 0);
  EXPECT_EQ(tool->currentActiveSurface.Get(), nullptr);
  test.StepSeconds(0.5);
  EXPECT_NE(tool->transform().position(), toolAt);  // it went home instead of following
  // Home is the centre of the tool's starting rect: 500 + 100 / 2 = 550.
  EXPECT_NEAR(tool->transform().position().x, 550.0f, 0.01f);
}

// The scrub is a loop, started once and kept running through further moves, so it appears a single
// time in the list. Its index is 2 because it follows the two names of the first list.
TEST_F(CleaningToolTest, ItSoundsPickUpThenTheLoopingScrubThenDrop) {
  QRVSoundManagement& player = AddSoundPlayer({"Pick Up", "Drop"}, {"Scrub"});
  DragTo(Vector2(550, 150), Vector2(300, 1200), 4);
  MoveTo(Vector2(320, 1200));
  MoveTo(Vector2(340, 1200));
  EXPECT_TRUE(player.sounds[2].source->isPlaying());
  Release(Vector2(340, 1200));
  EXPECT_FALSE(player.sounds[2].source->isPlaying());
  EXPECT_THAT(test.soundsPlayed(), ElementsAre("Pick Up", "Scrub", "Drop"));
}

// The missing player is met first at the pick-up, which is why the warning names that sound. The
// scrub and the drop then stay silent without another warning, and cleaning is unaffected.
TEST_F(CleaningToolTest, WithoutASoundPlayerItWarnsOnceAndGoesOn) {
  DragTo(Vector2(550, 150), Vector2(300, 1200), 4);
  Release(Vector2(300, 1200));
  EXPECT_EQ(test.CountLogged("Sponge: no QRVSoundManagement is loaded, so the sound \"Pick Up\" and this item's "
                             "other sounds are skipped"),
            1);
  EXPECT_GT(left->pixelsCleaned, 0);
}

// On a canvas seen through a camera the tip, not the finger, cleans.
TEST(CleaningToolOnACameraCanvasTest, TheTipCleansWhereItIsSeen) {
  // The canvas is shown by a camera whose view is 2 * 9.6 = 19.2 world units high, so the tip's
  // world position is not its screen position and has to be converted through the camera.
  engine::testing::TestRuntime test;
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition(Vector3(0, 0, -10));
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->orthographicSize = 9.6f;
  RectTransform& root = RectTransform::CreateObject("Canvas");
  auto* canvas = root.gameObject().AddComponent<Canvas>();
  canvas->renderMode = RenderMode::ScreenSpaceCamera;
  canvas->worldCamera = camera;
  test.Step();

  // With both anchors at zero, a position counts from the parent's lower left corner. The tip's
  // (50, 200) in the 100 by 200 brush is therefore the middle of its top edge.
  auto place = [&](const char* name, Transform& parent, Vector2 centre, Vector2 size) -> RectTransform& {
    RectTransform& rect = RectTransform::CreateObject(name, &parent);
    rect.SetAnchorMin(Vector2::zero());
    rect.SetAnchorMax(Vector2::zero());
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(centre);
    return rect;
  };
  RectTransform& surfaceRect = place("Stain", root, Vector2(540, 1200), Vector2(400, 400));
  surfaceRect.gameObject().AddComponent<Image>();
  auto* surface = surfaceRect.gameObject().AddComponent<SurfaceCleaner>();
  surface->brushMaterial = std::make_shared<Material>();
  RectTransform& toolRect = place("Brush", root, Vector2(540, 300), Vector2(100, 200));
  toolRect.gameObject().AddComponent<Image>();
  auto* tool = toolRect.gameObject().AddComponent<CleaningTool>();
  tool->contactPoint = &place("Tip", toolRect, Vector2(50, 200), Vector2(10, 10));  // the top middle
  test.Step();

  test.input().Down(Vector2(540, 300));
  test.Step();
  // Fourteen moves, from 320 to exactly 1100 in steps of 60, carry the brush up from where it was
  // pressed at its centre.
  for (float y = 320.0f; y <= 1100.0f; y += 60.0f) {
    test.input().Move(Vector2(540, y));
    test.Step();
  }
  // The finger is at y 1100 and the tip 100 canvas units higher: at the surface's centre.
  EXPECT_EQ(tool->currentActiveSurface.Get(), surface);
  EXPECT_NEAR(tool->lastScreenPosition.x, 540.0f, 0.5f);
  // The surface spans y 1000 to 1400, so the finger at 1100 is over it too. This value is what
  // tells the tip at 1200 from the finger.
  EXPECT_NEAR(tool->lastScreenPosition.y, 1200.0f, 2.0f);  // the cut-short press pop scales the tool a little
  EXPECT_EQ(surface->maskRT->GetPixel(128, 128).r, 1.0f);
}

}  // namespace
}  // namespace game::testing

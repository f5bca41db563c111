// The UI raycast: what is hit at a screen point and in which order (front-most first).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Builds small canvases and compares the names the event system's RaycastAll reports at a screen
// point, front-most first. Within a canvas the hierarchy sets the order; between canvases the
// sorting order and the drawing order do, with overlay canvases ahead of camera ones. The other
// tests change one condition at a time to see which objects drop out of the list. Table tests
// build a new runtime for each case, so that canvases of earlier cases are not hit as well.
class RaycastTest : public UiTest {
 protected:
  std::vector<std::string> NamesAt(Vector2 point) {
    std::vector<std::string> names;
    for (const RaycastResult& hit : events().RaycastAll(point)) names.push_back(hit.gameObject->name());
    return names;
  }
};

TEST_F(RaycastTest, LaterSiblingsAndChildrenAreInFrontWithinACanvas) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& back = MakeImage("Back", canvas.transform(), Rect(0, 0, 500, 500));
  MakeImage("BackChild", back.transform(), Rect(100, 100, 100, 100));
  MakeImage("Front", canvas.transform(), Rect(150, 150, 100, 100));

  // The point (160, 160) lies in all three images. (120, 120) is short of Front, which starts at
  // 150, but still inside BackChild, which spans 100 to 200.
  EXPECT_THAT(NamesAt(Vector2(160, 160)), ElementsAre("Front", "BackChild", "Back"));
  EXPECT_THAT(NamesAt(Vector2(120, 120)), ElementsAre("BackChild", "Back"));
  EXPECT_THAT(NamesAt(Vector2(600, 600)), IsEmpty());
  const auto hits = events().RaycastAll(Vector2(160, 160));
  // The index is the place in the sorted result, counted from 0 at the front, while depth runs the
  // other way and is greater for what is in front.
  EXPECT_EQ(hits[0].index, 0);
  EXPECT_EQ(hits[2].index, 2);
  EXPECT_GT(hits[0].depth, hits[1].depth);
  EXPECT_EQ(hits[0].canvas.Get(), &canvas);
}

TEST_F(RaycastTest, CanvasesAreOrderedBySortingOrderThenByDrawingOrder) {
  struct Case {
    const char* name;
    int firstOrder, secondOrder;
    std::vector<std::string> expected;
  };
  // Both images cover the same area, so the canvases' order alone decides. The first canvas is
  // also the one drawn first, which is why equal orders put InSecond in front.
  const std::vector<Case> cases = {
      {"higher order in front", 5, 1, {"InFirst", "InSecond"}},
      {"higher order in front, either way", 1, 5, {"InSecond", "InFirst"}},
      {"equal orders: the one drawn later", 2, 2, {"InSecond", "InFirst"}},
      {"negative orders", -3, -1, {"InSecond", "InFirst"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRuntime fresh{TestAssets()};
    Canvas& first = MakeCanvas("First", c.firstOrder);
    MakeImage("InFirst", first.transform(), Rect(0, 0, 200, 200));
    Canvas& second = MakeCanvas("Second", c.secondOrder);
    MakeImage("InSecond", second.transform(), Rect(0, 0, 200, 200));
    EXPECT_EQ(NamesAt(Vector2(50, 50)), c.expected);
  }
}

TEST_F(RaycastTest, OnlyActiveEnabledRaycastTargetsOnAnEnabledCanvasAreHit) {
  struct Case {
    const char* name;
    std::function<void(Image& image, Canvas& canvas)> change;
  };
  const std::vector<Case> cases = {
      {"not a raycast target", [](Image& image, Canvas&) { image.raycastTarget = false; }},
      {"disabled graphic", [](Image& image, Canvas&) { image.SetEnabled(false); }},
      {"inactive object", [](Image& image, Canvas&) { image.gameObject().SetActive(false); }},
      {"inactive parent", [](Image& image, Canvas&) { image.transform().parent()->gameObject().SetActive(false); }},
      {"disabled canvas", [](Image&, Canvas& canvas) { canvas.SetEnabled(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRuntime fresh{TestAssets()};
    Canvas& canvas = MakeCanvas("Canvas");
    RectTransform& holder = MakeRect("Holder", canvas.transform(), Rect(0, 0, 300, 300));
    Image& image = MakeImage("Target", holder, Rect(0, 0, 100, 100));
    // Shows that the target is hit before the change, so that the empty result afterwards can be
    // put down to the change alone. No step runs in between: the next raycast must already see it.
    ASSERT_THAT(NamesAt(Vector2(10, 10)), ElementsAre("Target"));
    c.change(image, canvas);
    EXPECT_THAT(NamesAt(Vector2(10, 10)), IsEmpty());
  }
}

TEST_F(RaycastTest, TransparentImagesStillTakeTheRay) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& image = MakeImage("Invisible", canvas.transform(), Rect(0, 0, 100, 100));
  // Whether an image takes the ray depends on raycastTarget and not on its alpha.
  image.color = Color::clear();
  EXPECT_THAT(NamesAt(Vector2(10, 10)), ElementsAre("Invisible"));
}

TEST_F(RaycastTest, CanvasGroupsThatDoNotBlockLetTheRayThroughThemAndTheirChildren) {
  struct Case {
    const char* name;
    bool outerBlocks, innerBlocks, innerIgnoresParents;
    std::vector<std::string> expected;
  };
  // A group that does not block removes its own object and everything below it, even a child group
  // that does block. In the last case the inner group ignores its parents, so its own setting
  // decides: Item is hit while Group, under the outer setting, is not. Behind is in no group and
  // is hit in every case.
  const std::vector<Case> cases = {
      {"both block", true, true, false, {"Item", "Group", "Behind"}},
      {"outer does not block", false, true, false, {"Behind"}},
      {"inner does not block", true, false, false, {"Group", "Behind"}},
      {"inner ignores the outer", false, true, true, {"Item", "Behind"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRuntime fresh{TestAssets()};
    Canvas& canvas = MakeCanvas("Canvas");
    MakeImage("Behind", canvas.transform(), Rect(0, 0, 400, 400));
    Image& group = MakeImage("Group", canvas.transform(), Rect(0, 0, 300, 300));
    group.gameObject().AddComponent<CanvasGroup>()->blocksRaycasts = c.outerBlocks;
    Image& item = MakeImage("Item", group.transform(), Rect(0, 0, 100, 100));
    auto* inner = item.gameObject().AddComponent<CanvasGroup>();
    inner->blocksRaycasts = c.innerBlocks;
    inner->ignoreParentGroups = c.innerIgnoresParents;
    EXPECT_EQ(NamesAt(Vector2(10, 10)), c.expected);
  }
}

TEST_F(RaycastTest, AClipMaskCutsAwayWhatLiesOutsideIt) {
  Canvas& canvas = MakeCanvas("Canvas");
  Image& viewport = MakeImage("Viewport", canvas.transform(), Rect(100, 100, 200, 200));
  viewport.gameObject().AddComponent<RectMask2D>();
  // The content is placed from the viewport's corner at (100, 100), so it spans 0 to 600 on the
  // screen, well past the viewport's 100 to 300 on all sides.
  MakeImage("Content", viewport.transform(), Rect(-100, -100, 600, 600));
  EXPECT_THAT(NamesAt(Vector2(150, 150)), ElementsAre("Content", "Viewport"));
  EXPECT_THAT(NamesAt(Vector2(50, 150)), IsEmpty());  // the content reaches here, but it is clipped
}

TEST_F(RaycastTest, OverlayCanvasesAreInFrontOfCameraCanvasesWhichAreHitThroughTheirCamera) {
  GameObject* cameraObject = GameObject::Create("Camera");
  cameraObject->transform().SetPosition(Vector3(0, 0, -10));
  auto* camera = cameraObject->AddComponent<Camera>();

  // The sorting order of 100 against the overlay's 0 would put this canvas in front if the two
  // kinds were compared by order alone.
  Canvas& world = MakeCanvas("CameraCanvas", 100);
  world.renderMode = RenderMode::ScreenSpaceCamera;
  world.worldCamera = camera;
  // The camera stands at z = -10 looking along +z, so the canvas plane comes to lie at -10 + 5 =
  // -5.
  world.planeDistance = 5.0f;
  MakeImage("OnCameraCanvas", world.transform(), Rect(0, 0, 540, 960));
  Canvas& overlay = MakeCanvas("Overlay", 0);
  MakeImage("OnOverlay", overlay.transform(), Rect(0, 0, 100, 100));
  test.Step();

  // The camera canvas fills the camera's view: 10 world units high at z = -5.
  EXPECT_EQ(world.transform().position(), Vector3(0, 0, -5));
  // The 1920 canvas units of the screen's height have to fit into 10 world units, which gives a
  // scale of about 0.0052.
  EXPECT_NEAR(world.transform().localScale().y, 10.0f / 1920.0f, 1e-6);
  EXPECT_THAT(NamesAt(Vector2(50, 50)), ElementsAre("OnOverlay", "OnCameraCanvas"));
  // Outside the overlay's 100 x 100 image but inside the 540 x 960 one, so the camera canvas is
  // the only hit. Its distance is measured from the camera and equals the plane distance.
  const auto hits = events().RaycastAll(Vector2(300, 300));
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].distance, 5.0f, 1e-3);
  // Just past the right edge of the camera canvas's image, which ends at x = 540.
  EXPECT_THAT(NamesAt(Vector2(600, 300)), IsEmpty());
}

}  // namespace
}  // namespace engine::testing

// RectTransform: placement from anchors, pivot, anchored position and size; how children follow
// their parent's rectangle; the conversions from screen points.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/engine/core/MathTestSupport.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine::testing {
namespace {

// Checks the arithmetic that turns anchors, pivot, anchored position and size into a local
// position and a rectangle, and the way back when a rectangle is moved or reparented. Most tests
// hang rectangles under a 400 x 200 parent centred on the origin, so that expected values can be
// worked out by hand. Later tests go from screen points to local points, from screen size to
// canvas scale, and finally through a scene file and a copied object.
struct PlacementCase {
  const char* name;
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector2 expectedLocalPosition;
  Rect expectedRect;
};

class RectTransformTest : public UiTest {
 protected:
  // A 400 x 200 root rectangle centred on its origin: its rect is (-200, -100, 400, 200).
  RectTransform& MakeParent() {
    RectTransform& parent = RectTransform::CreateObject("Parent");
    parent.SetSizeDelta(Vector2(400, 200));
    return parent;
  }
  // Reads only the placement fields, so callers that check other things leave the two expected
  // ones empty. The anchored position is set last, so it holds the requested value whatever the
  // earlier setters do to it.
  RectTransform& Place(RectTransform& parent, const PlacementCase& c) {
    RectTransform& child = RectTransform::CreateObject(c.name, &parent);
    child.SetAnchorMin(c.anchorMin);
    child.SetAnchorMax(c.anchorMax);
    child.SetPivot(c.pivot);
    child.SetSizeDelta(c.sizeDelta);
    child.SetAnchoredPosition(c.anchoredPosition);
    return child;
  }
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheLocalPositionAndRect) {
  // Take "top bar": its anchors span the parent's top edge, x from -200 to 200 at y = 100. The
  // size is that span plus sizeDelta, 400 x 30. The pivot picks the point (0, 100) between the
  // anchors, and the anchored position lowers it to (0, 90). The rect is measured from the pivot,
  // so it starts at (-0.5 * 400, -1 * 30).
  const PlacementCase cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {50, 40}, {10, 20}, {-25, -20, 50, 40}},
      {"bottom-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}, {-190, -80}, {0, 0, 50, 40}},
      {"top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {50, 40}, {190, 80}, {-50, -40, 50, 40}},
      {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {0, 0}, {-190, -80, 380, 160}},
      {"stretched, pivot in the corner", {0, 0}, {1, 1}, {0, 0}, {5, 0}, {0, 0}, {-195, -100}, {0, 0, 400, 200}},
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 30}, {0, 90}, {-200, -30, 400, 30}},
      {"pivot between separated anchors", {0.25f, 0}, {0.75f, 0}, {0, 0.5f}, {0, 0}, {0, 10}, {-100, -100}, {0, -5, 200, 10}},
  };
  RectTransform& parent = MakeParent();
  for (const PlacementCase& c : cases) {
    SCOPED_TRACE(c.name);
    RectTransform& child = Place(parent, c);
    EXPECT_EQ(Vector2(child.localPosition()), c.expectedLocalPosition);
    EXPECT_EQ(child.rect(), c.expectedRect);
    EXPECT_EQ(child.anchoredPosition(), c.anchoredPosition);
  }
}

TEST_F(RectTransformTest, OffsetsMoveOneCornerAndReadBackAsSet) {
  RectTransform& parent = MakeParent();
  // The pivot is off centre and differs in x and y, so an offset setter that shares out the size
  // change wrongly would move the opposite corner.
  RectTransform& child = Place(parent, {"panel", {0, 0}, {1, 1}, {0.25f, 0.75f}, {0, 0}, {0, 0}, {}, {}});
  child.SetOffsetMin(Vector2(10, 20));
  EXPECT_EQ(child.offsetMin(), Vector2(10, 20));
  EXPECT_EQ(child.offsetMax(), Vector2(0, 0));  // the other corner stays
  child.SetOffsetMax(Vector2(-30, -40));
  EXPECT_EQ(child.offsetMin(), Vector2(10, 20));
  EXPECT_EQ(child.offsetMax(), Vector2(-30, -40));
  // The size delta is offsetMax minus offsetMin: (-30 - 10, -40 - 20).
  EXPECT_EQ(child.sizeDelta(), Vector2(-40, -60));
  // In the parent's space the panel spans (-190, -80) to (170, 60).
  const auto corners = child.GetWorldCorners();
  // Corner 0 is the bottom-left and corner 2 the top-right. World and parent space agree here
  // because the parent sits unrotated and unscaled at the origin.
  EXPECT_EQ(Vector2(corners[0]), Vector2(-190, -80));
  EXPECT_EQ(Vector2(corners[2]), Vector2(170, 60));
}

TEST_F(RectTransformTest, ChildrenFollowTheirParentsRectangleWhenItChanges) {
  RectTransform& parent = MakeParent();
  RectTransform& stretched = Place(parent, {"stretched", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {}, {}});
  RectTransform& corner = Place(stretched, {"corner", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {10, 10}, {}, {}});

  // The panel stays 20 smaller than its parent, 580 x 380, so its top-right corner moves to (290,
  // 190) and takes the grandchild with it.
  parent.SetSizeDelta(Vector2(600, 400));

  EXPECT_EQ(stretched.rect().size(), Vector2(580, 380));
  EXPECT_EQ(Vector2(corner.position()), Vector2(290, 190));  // still in the stretched panel's top-right
  // With its pivot in the corner, the parent spans (0, 0) to (600, 400), and the panel inside it
  // (10, 10) to (590, 390).
  parent.SetPivot(Vector2(0, 0));                               // the parent's rect moves, not its origin
  EXPECT_EQ(Vector2(corner.position()), Vector2(590, 390));
  EXPECT_EQ(corner.anchoredPosition(), Vector2(0, 0));
}

TEST_F(RectTransformTest, ReparentingKeepsTheAnchoredPlacementOrTheWorldPosition) {
  RectTransform& left = MakeParent();
  RectTransform& right = RectTransform::CreateObject("Right");
  right.SetSizeDelta(Vector2(100, 100));
  right.SetPosition(Vector3(1000, 0, 0));
  RectTransform& item = Place(left, {"item", {0, 0}, {0, 0}, {0.5f, 0.5f}, {30, 40}, {20, 20}, {}, {}});

  // The new parent is 100 wide and centred on x = 1000, so its bottom-left is (950, -50), and the
  // anchored (30, 40) gives (980, -10).
  item.SetParent(&right, false);  // anchored values stay: bottom-left of the new parent
  EXPECT_EQ(item.anchoredPosition(), Vector2(30, 40));
  EXPECT_EQ(item.position(), Vector3(1000 - 50 + 30, -50 + 40, 0));

  const Vector3 world = item.position();
  item.SetParent(&left, true);  // the world position stays
  EXPECT_EQ(item.position(), world);
  // The left parent's bottom-left is (-200, -100), so the unchanged world point (980, -10) now
  // reads as the anchored position (1180, 90).
  EXPECT_EQ(item.anchoredPosition(), Vector2(world.x + 200, world.y + 100));
}

TEST_F(RectTransformTest, MovingThroughTheTransformMovesTheAnchoredPosition) {
  RectTransform& parent = MakeParent();
  RectTransform& item = Place(parent, {"item", {1, 0}, {1, 0}, {0.5f, 0.5f}, {0, 0}, {20, 20}, {}, {}});
  item.SetPosition(Vector3(150, -60, 0));
  // The anchor is the parent's bottom-right corner, (200, -100); the anchored position is what
  // remains of (150, -60) after subtracting it.
  EXPECT_EQ(item.anchoredPosition(), Vector2(-50, 40));
  parent.SetSizeDelta(Vector2(500, 200));  // the anchor moves right by 50: so does the item
  EXPECT_EQ(item.position(), Vector3(200, -60, 0));
}

TEST_F(RectTransformTest, WorldCornersFollowScaleAndRotation) {
  RectTransform& rect = RectTransform::CreateObject("Rect");
  rect.SetSizeDelta(Vector2(100, 50));
  rect.SetPivot(Vector2(0, 0));
  rect.SetPosition(Vector3(10, 10, 0));
  rect.SetLocalScale(Vector3(2, 2, 1));
  // Scaling comes before turning: the 100 x 50 rectangle becomes 200 x 100, then the quarter turn
  // points its width along +y and its height along -x. The pivot corner stays at (10, 10).
  rect.SetLocalEulerAngles(Vector3(0, 0, 90));
  const auto corners = rect.GetWorldCorners();
  EXPECT_TRUE(math_test::Near(corners[0], Vector3(10, 10, 0), 1e-3f));
  EXPECT_TRUE(math_test::Near(corners[1], Vector3(-90, 10, 0), 1e-3f));   // top-left: the height turned to -x
  EXPECT_TRUE(math_test::Near(corners[2], Vector3(-90, 210, 0), 1e-3f));  // top-right
  EXPECT_TRUE(math_test::Near(corners[3], Vector3(10, 210, 0), 1e-3f));
}

TEST_F(RectTransformTest, ScreenPointsBecomeLocalPointsOfAnOverlayRectangle) {
  RectTransform& rect = RectTransform::CreateObject("Rect");
  rect.SetSizeDelta(Vector2(200, 100));
  rect.SetPosition(Vector3(540, 960, 0));
  rect.SetLocalEulerAngles(Vector3(0, 0, 90));
  rect.SetLocalScale(Vector3(2, 2, 1));
  Vector2 local;
  // Undoes the transform step by step: the point is (0, 100) from the centre, turning back by 90
  // degrees gives (100, 0), and halving gives (50, 0). The null camera stands for an overlay,
  // where screen pixels are world units.
  ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, Vector2(540, 1060), nullptr, local));
  EXPECT_TRUE(math_test::Near(local, Vector2(50, 0), 1e-3f));
  // Turned a quarter and doubled, the 200 x 100 rectangle covers 200 across and 400 up.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, Vector2(445, 1155), nullptr));
  // The covered area runs from 440 to 640 in x and 760 to 1160 in y, so this point and the next
  // are each one pixel outside.
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, Vector2(540, 1161), nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, Vector2(641, 960), nullptr));
}

TEST_F(RectTransformTest, ARootCanvasCoversTheScreenInCanvasUnits) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& rect = *canvas.rectTransform();
  EXPECT_EQ(rect.rect(), Rect(-540, -960, 1080, 1920));
  EXPECT_EQ(rect.position(), Vector3(540, 960, 0));
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1.0f);

  auto* scaler = canvas.gameObject().AddComponent<CanvasScaler>();
  // Half the screen's 1080 x 1920 in both directions, so the factor is 2 whichever side is
  // matched. The rect shrinks to 540 x 960 canvas units, but the doubled scale still puts its
  // corner at 540 + 270 * 2 = 1080 and 960 + 480 * 2 = 1920.
  scaler->referenceResolution = Vector2(540, 960);
  test.Step();
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2.0f);
  EXPECT_EQ(rect.rect(), Rect(-270, -480, 540, 960));
  EXPECT_EQ(rect.localScale(), Vector3(2, 2, 2));
  EXPECT_EQ(rect.GetWorldCorners()[2], Vector3(1080, 1920, 0));
}

TEST(CanvasScalerTest, ScalesByWidthHeightOrABlendOfBoth) {
  struct Case {
    Vector2 screen;
    float match;
    float expected;
  };
  // The ratios are taken against 1080 x 1920. The blend multiplies powers of them instead of
  // averaging: a screen twice as wide at match 0.5 gives the square root of 2 * 1, about 1.41, not
  // 1.5.
  const Case cases[] = {
      {{1080, 1920}, 0.0f, 1.0f}, {{540, 960}, 0.0f, 0.5f}, {{2160, 1920}, 0.0f, 2.0f},
      {{2160, 1920}, 1.0f, 1.0f}, {{2160, 1920}, 0.5f, std::sqrt(2.0f)}, {{1080, 3840}, 0.5f, std::sqrt(2.0f)},
  };
  CanvasScaler scaler;
  for (const Case& c : cases) {
    scaler.matchWidthOrHeight = c.match;
    EXPECT_NEAR(scaler.ScaleFactorFor(c.screen), c.expected, 1e-5) << c.screen.x << "x" << c.screen.y << " match " << c.match;
  }
  // In this mode the factor is returned as set; neither the screen size nor the match still in
  // place from the last case has a say.
  scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
  scaler.scaleFactor = 3.0f;
  EXPECT_FLOAT_EQ(scaler.ScaleFactorFor(Vector2(2160, 1920)), 3.0f);
}

TEST_F(RectTransformTest, SceneFilesPlaceRectanglesAndInstantiateKeepsTheirAnchoredPlacement) {
  ASSERT_TRUE(test.LoadScene("UiLayout"));
  // The message is evaluated only if the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(test.Errors().empty()) << test.Errors().front();
  GameObject* badge = Find("Canvas/Panel/Badge");
  ASSERT_NE(badge, nullptr);
  auto& rect = static_cast<RectTransform&>(badge->transform());
  EXPECT_EQ(rect.anchorMin(), Vector2(1, 1));
  EXPECT_EQ(rect.pivot(), Vector2(1, 1));
  EXPECT_EQ(rect.sizeDelta(), Vector2(80, 40));
  // The panel fills the screen less 100 on each side; the badge sits 10 inside its top-right.
  EXPECT_EQ(rect.GetWorldCorners()[2], Vector3(970, 1810, 0));

  GameObject* other = Find("Canvas/Other");
  ASSERT_NE(other, nullptr);
  GameObject* copy = Instantiate(*badge, &other->transform());
  auto& copyRect = static_cast<RectTransform&>(copy->transform());
  // The copy keeps its 10 unit inset from the new parent's corner and not the badge's world
  // position, so it lands at 1080 - 10 and 1920 - 10.
  EXPECT_EQ(copyRect.anchoredPosition(), Vector2(-10, -10));
  EXPECT_EQ(copyRect.GetWorldCorners()[2], Vector3(1070, 1910, 0));  // the other panel fills the screen
}

}  // namespace
}  // namespace engine::testing

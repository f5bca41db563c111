// Cameras: screen and world points both ways for orthographic and perspective lenses, rays, the
// viewport, and which camera is the main one.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// Checks camera projection against numbers worked out by hand for a 1080 by 1920 screen, then how
// cameras are picked and ordered. The fixture gives each test its own runtime, and its cameras
// start at z = -10 facing +z, so a point at z = 0 has depth 10. That depth is the z of a screen or
// viewport point, which lets the same point be converted back to the world. Comparisons go through
// a tolerance, looser where some results are in pixels.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  Camera* MakeCamera(const char* name, const char* tag = "Untagged") {
    GameObject* object = GameObject::Create(name);
    object->SetTag(tag);
    object->transform().SetPosition(Vector3(0, 0, -10));
    return object->AddComponent<Camera>();
  }
  TestRuntime test;
};

TEST_F(CameraTest, OrthographicSizeIsHalfTheViewHeight) {
  Camera* camera = MakeCamera("Main", "MainCamera");
  camera->orthographicSize = 9.6f;  // 1920 pixels over 19.2 units: 100 pixels a unit
  camera->transform().SetPosition(Vector3(2, 1, -10));
  struct Case {
    Vector3 world;
    Vector3 screen;
  };
  // At 100 pixels a unit, (3, 2) lies one unit right of and above the camera, giving 540 + 100 and
  // 960 + 100. The half width is 9.6 * 1080 / 1920 = 5.4, hence the corner case; its z of 5 is 15
  // from the camera.
  const Case cases[] = {
      {Vector3(2, 1, 0), Vector3(540, 960, 10)},       // the camera's axis is the screen centre
      {Vector3(3, 2, 0), Vector3(640, 1060, 10)},
      {Vector3(2 - 5.4f, 1 - 9.6f, 5), Vector3(0, 0, 15)},  // the bottom-left corner
  };
  for (const Case& c : cases) {
    ExpectNear(camera->WorldToScreenPoint(c.world), c.screen, 1e-2f);
    ExpectNear(camera->ScreenToWorldPoint(c.screen), c.world);
  }
  EXPECT_FLOAT_EQ(camera->aspect(), 1080.0f / 1920.0f);
}

TEST_F(CameraTest, PerspectivePointsScaleWithDepth) {
  Camera* camera = MakeCamera("Lens");
  camera->orthographic = false;
  camera->fieldOfView = 90.0f;  // half height = depth
  const Vector3 screen = camera->WorldToScreenPoint(Vector3(0, 5, 0));  // depth 10: top edge at y = 10
  ExpectNear(screen, Vector3(540, 960 + 960 * 0.5f, 10), 1e-2f);
  // The top edge at depth 20 is 20 units up, and z is -10 + 20 = 10.
  ExpectNear(camera->ScreenToWorldPoint(Vector3(540, 1920, 20)), Vector3(0, 20, 10));

  const Ray ray = camera->ScreenPointToRay(Vector3(1080, 960, 0));
  // The ray starts on the near plane, not at the camera. At 90 degrees the right edge lies 0.5625
  // units sideways for each unit of depth.
  ExpectNear(ray.origin, Vector3(camera->nearClipPlane * (1080.0f / 1920.0f), 0, -10 + camera->nearClipPlane));
  ExpectNear(ray.direction, Vector3(0.5625f, 0, 1).normalized());
}

TEST_F(CameraTest, AnOrthographicRayRunsAlongTheViewFromTheNearPlane) {
  Camera* camera = MakeCamera("Top");
  camera->transform().SetRotation(Quaternion::Euler(90, 0, 0));  // looking down
  camera->transform().SetPosition(Vector3(0, 10, 0));
  const Ray ray = camera->ScreenPointToRay(Vector3(540, 960, 0));
  ExpectNear(ray.direction, Vector3(0, -1, 0));
  ExpectNear(ray.origin, Vector3(0, 10 - camera->nearClipPlane, 0));
}

TEST_F(CameraTest, TheViewportRectMapsOntoItsPartOfTheScreen) {
  Camera* camera = MakeCamera("Half");
  camera->rect = Rect(0.5f, 0.0f, 0.5f, 0.5f);
  EXPECT_EQ(camera->pixelRect(), Rect(540, 0, 540, 960));
  // The camera's axis lands in the middle of the viewport, not of the screen: 540 + 270 and 0 +
  // 480.
  ExpectNear(camera->WorldToScreenPoint(Vector3(0, 0, 0)), Vector3(810, 480, 10));
  ExpectNear(camera->WorldToViewportPoint(Vector3(0, 0, 0)), Vector3(0.5f, 0.5f, 10));
  ExpectNear(camera->ViewportToWorldPoint(Vector3(1, 1, 10)), Vector3(5 * 0.5625f, 5, 0));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("Other");
  Camera* first = MakeCamera("First", "MainCamera");
  Camera* second = MakeCamera("Second", "MainCamera");
  EXPECT_EQ(Camera::main(), first);
  first->SetEnabled(false);
  EXPECT_EQ(Camera::main(), second);
  // A camera drops out either through its own enabled flag, as above, or through its inactive
  // object, as here.
  second->gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  first->SetEnabled(true);
  EXPECT_EQ(Camera::main(), first);
  DestroyImmediate(&first->gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(CameraTest, CamerasDrawInDepthOrder) {
  Camera* front = MakeCamera("Front");
  front->depth = 1;
  Camera* back = MakeCamera("Back");
  back->depth = -1;
  // Middle keeps the default depth, which has to fall between -1 and 1; creation order differs
  // from the expected order.
  Camera* middle = MakeCamera("Middle");
  EXPECT_THAT(Camera::allCameras(), ::testing::ElementsAre(back, middle, front));
}

}  // namespace
}  // namespace engine::testing

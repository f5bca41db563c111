// What a perspective camera puts on the screen: triangles cut at the near plane, and textures
// that follow the perspective although the back end maps each triangle affinely.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>

#include "engine/render/RenderModule.h"
#include "engine/render/ScreenGeometry.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// The uv that an affine rasteriser gives the screen point: that of the first triangle under it.
std::optional<Vector2> DrawnUvAt(const ScreenGeometry& geometry, Vector2 point) {
  for (size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
    const DrawVertex& a = geometry.vertices[geometry.indices[i]];
    const DrawVertex& b = geometry.vertices[geometry.indices[i + 1]];
    const DrawVertex& c = geometry.vertices[geometry.indices[i + 2]];
    const Vector2 ab = Vector2(b.position) - Vector2(a.position);
    const Vector2 ac = Vector2(c.position) - Vector2(a.position);
    const Vector2 ap = point - Vector2(a.position);
    const float area = ab.x * ac.y - ab.y * ac.x;
    if (std::abs(area) < 1e-6f) continue;
    const float u = (ap.x * ac.y - ap.y * ac.x) / area;
    const float v = (ab.x * ap.y - ab.y * ap.x) / area;
    if (u < -1e-4f || v < -1e-4f || u + v > 1.0f + 1e-4f) continue;
    return a.uv * (1.0f - u - v) + b.uv * u + c.uv * v;
  }
  return std::nullopt;
}

class ScreenGeometryTest : public ::testing::Test {
 protected:
  // A carpet on the ground (y = 0) from x -3 to 3 and z `nearZ` to `farZ`, uv running with x
  // and z; submitted as one world command of two triangles.
  DrawCommand AddCarpet(float nearZ, float farZ) {
    carpetNear = nearZ;
    carpetFar = farZ;
    const DrawVertex corners[4] = {{Vector3(-3, 0, nearZ), Vector2(0, 0)},
                                   {Vector3(3, 0, nearZ), Vector2(1, 0)},
                                   {Vector3(3, 0, farZ), Vector2(1, 1)},
                                   {Vector3(-3, 0, farZ), Vector2(0, 1)}};
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    list.AddTriangles(DrawState{}, corners, triangles);
    return list.commands().back();
  }
  Vector2 CarpetUv(const Vector3& onCarpet) const {
    return Vector2((onCarpet.x + 3.0f) / 6.0f, (onCarpet.z - carpetNear) / (carpetFar - carpetNear));
  }
  // A camera at `position` looking down by `pitch` degrees.
  static CameraView Perspective(const Vector3& position, float pitch) {
    CameraView view;
    view.position = position;
    view.rotation = Quaternion::Euler(pitch, 0, 0);
    view.orthographic = false;
    view.fieldOfView = 60.0f;
    view.nearClipPlane = 0.3f;
    view.pixelRect = Rect(0, 0, 1080, 1920);
    return view;
  }

  TestRuntime test;
  DrawList list{Rendering().text()};
  ScreenGeometry geometry;
  float carpetNear = 0.0f;
  float carpetFar = 1.0f;
};

TEST_F(ScreenGeometryTest, ARecedingSurfaceShowsEachTexelWhereItsWorldPointIs) {
  // Two triangles reaching from about 4 to 20 units away: drawn affinely as they are, the far
  // half of the carpet would be squeezed and the near half stretched.
  const CameraView view = Perspective(Vector3(0, 3, -4), 30.0f);
  geometry.Project(AddCarpet(0.0f, 16.0f), list, &view);
  for (float z = 0.5f; z < 16.0f; z += 1.5f) {
    for (float x = -2.5f; x <= 2.5f; x += 1.25f) {
      SCOPED_TRACE(::testing::Message() << "x " << x << ", z " << z);
      const Vector3 point(x, 0, z);
      const std::optional<Vector2> drawn = DrawnUvAt(geometry, Vector2(view.WorldToScreenPoint(point)));
      ASSERT_TRUE(drawn.has_value());
      EXPECT_NEAR(drawn->x, CarpetUv(point).x, 0.004f);
      EXPECT_NEAR(drawn->y, CarpetUv(point).y, 0.004f);
    }
  }
}

TEST_F(ScreenGeometryTest, ASurfaceReachingBehindTheCameraIsCutAtTheNearPlane) {
  // The carpet runs from 10 units behind the camera to 20 in front: every corner of one of its
  // triangles lies behind, the other has one in front of it.
  const CameraView view = Perspective(Vector3(0, 1, 0), 20.0f);
  geometry.Project(AddCarpet(-10.0f, 20.0f), list, &view);
  ASSERT_FALSE(geometry.indices.empty());
  for (const DrawVertex& vertex : geometry.vertices) EXPECT_GE(vertex.position.z, view.nearClipPlane - 1e-4f);
  for (float z : {2.0f, 6.0f, 18.0f}) {
    const Vector3 point(1.0f, 0, z);
    const std::optional<Vector2> drawn = DrawnUvAt(geometry, Vector2(view.WorldToScreenPoint(point)));
    ASSERT_TRUE(drawn.has_value()) << z;
    EXPECT_NEAR(drawn->y, CarpetUv(point).y, 0.004f) << z;
  }

  geometry.Project(AddCarpet(-10.0f, -1.0f), list, &view);
  EXPECT_TRUE(geometry.indices.empty()) << "wholly behind the camera";
}

TEST_F(ScreenGeometryTest, FlatViewsKeepTheCommandsTriangles) {
  const DrawCommand carpet = AddCarpet(0.0f, 4.0f);
  CameraView orthographic = Perspective(Vector3(0, 5, 0), 90.0f);
  orthographic.orthographic = true;
  CameraView facing = Perspective(Vector3(0, 0, -10), 0.0f);  // a picture square to the camera
  const DrawVertex upright[4] = {{Vector3(-1, -1, 0), Vector2()}, {Vector3(1, -1, 0), Vector2()},
                                 {Vector3(1, 1, 0), Vector2()}, {Vector3(-1, 1, 0), Vector2()}};
  const int triangles[6] = {0, 1, 2, 0, 2, 3};
  list.AddTriangles(DrawState{}, upright, triangles);
  const DrawCommand picture = list.commands().back();
  const struct {
    const DrawCommand& command;
    const CameraView* view;
    const char* what;
  } cases[] = {{carpet, &orthographic, "orthographic"}, {picture, &facing, "perspective, at one depth"}, {carpet, nullptr, "screen"}};
  for (const auto& c : cases) {
    geometry.Project(c.command, list, c.view);
    EXPECT_EQ(geometry.indices.size(), 6u) << c.what;
  }
  const Vector3 corner = list.vertices()[carpet.firstVertex + 2].position;
  geometry.Project(carpet, list, &orthographic);
  EXPECT_EQ(geometry.vertices[2].position, orthographic.WorldToScreenPoint(corner));
}

}  // namespace
}  // namespace engine::testing

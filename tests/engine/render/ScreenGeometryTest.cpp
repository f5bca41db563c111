// What a perspective camera puts on the screen: triangles cut at the near plane, and textures
// that follow the perspective although the back end maps each triangle affinely.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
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

// A triangle's area on the screen.
float Area(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
  const Vector2 ab = Vector2(b.position) - Vector2(a.position);
  const Vector2 ac = Vector2(c.position) - Vector2(a.position);
  return std::abs(ab.x * ac.y - ab.y * ac.x) / 2.0f;
}

TEST(ScreenGeometryClipTest, KeepsWhatLiesInsideTheAreaWithItsValues) {
  const Rect area(0, 0, 100, 100);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* name;
    std::array<Vector2, 3> corners;
    float keptArea;
  };
  const Case cases[] = {
      {"inside", {{{10, 10}, {90, 10}, {10, 90}}}, 3200.0f},
      {"outside", {{{110, 10}, {190, 10}, {110, 90}}}, 0.0f},
      {"across one side", {{{50, 10}, {150, 10}, {50, 90}}}, 3000.0f},  // 4000, less 1000 past x = 100
      {"around the whole area", {{{-1000, -1000}, {3000, -1000}, {-1000, 3000}}}, 10000.0f},
      {"a corner not a number", {{{10, 10}, {nan, 10}, {10, 90}}}, 0.0f},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ScreenGeometry geometry;
    // uv and colour follow x and y, so every kept corner must carry its own position's values.
    for (const Vector2& corner : test.corners) {
      geometry.vertices.push_back({Vector3(corner), corner / 100.0f, Color(corner.x / 100.0f, corner.y / 100.0f, 0.5f)});
    }
    geometry.indices = {0, 1, 2};
    geometry.ClipTo(area);
    ASSERT_EQ(geometry.indices.size() % 3, 0u);
    float kept = 0.0f;
    for (size_t i = 0; i < geometry.indices.size(); i += 3) {
      kept += Area(geometry.vertices[geometry.indices[i]], geometry.vertices[geometry.indices[i + 1]],
                   geometry.vertices[geometry.indices[i + 2]]);
    }
    EXPECT_NEAR(kept, test.keptArea, 0.01f);
    for (int index : geometry.indices) {
      const DrawVertex& vertex = geometry.vertices[index];
      EXPECT_THAT(vertex.position.x, ::testing::AllOf(::testing::Ge(0.0f), ::testing::Le(100.0f)));
      EXPECT_THAT(vertex.position.y, ::testing::AllOf(::testing::Ge(0.0f), ::testing::Le(100.0f)));
      EXPECT_NEAR(vertex.uv.x, vertex.position.x / 100.0f, 1e-5f);
      EXPECT_NEAR(vertex.uv.y, vertex.position.y / 100.0f, 1e-5f);
      EXPECT_NEAR(vertex.color.r, vertex.position.x / 100.0f, 1e-5f);
      EXPECT_NEAR(vertex.color.g, vertex.position.y / 100.0f, 1e-5f);
    }
  }
}

TEST(ScreenGeometryClipTest, ATriangleInsideKeepsItsVerticesAndOrder) {
  ScreenGeometry geometry;
  for (const Vector3 corner : {Vector3(10, 10, 0), Vector3(90, 10, 0), Vector3(10, 90, 0), Vector3(500, 10, 0)}) {
    geometry.vertices.push_back({corner, Vector2(0, 0), Color::white()});
  }
  geometry.indices = {2, 0, 1, 1, 3, 2};
  geometry.ClipTo(Rect(0, 0, 100, 100));
  ASSERT_GE(geometry.indices.size(), 6u);
  EXPECT_THAT(std::vector<int>(geometry.indices.begin(), geometry.indices.begin() + 3), ::testing::ElementsAre(2, 0, 1));
  for (size_t i = 3; i < geometry.indices.size(); ++i) EXPECT_GE(geometry.indices[i], 4) << "the cut one is made of new vertices";
}

}  // namespace
}  // namespace engine::testing

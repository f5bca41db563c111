// Filled images: the part of the rectangle each fill method and origin uncovers.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ImageFill.h"

namespace engine {
namespace {

// Checks the meshes AddFilledArea appends without depending on how it splits them into triangles.
// The summed triangle area tells how much of the rectangle is filled, and two probe points tell
// which part of it. A table runs this over fill methods, origins, amounts and directions, with a
// new mesh for each row. A second test ties each vertex's texture coordinate to its position and
// expects no triangles for an amount of zero.
float Area(const UiMesh& mesh) {
  float area = 0.0f;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector3 a = mesh.vertices[static_cast<size_t>(mesh.indices[i])].position;
    const Vector3 b = mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])].position;
    const Vector3 c = mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])].position;
    // Half the cross product of two edges is a triangle's area. The absolute value keeps triangles
    // of opposite winding from cancelling out, while overlapping triangles count twice and so push
    // the sum past the expected share.
    area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return area;
}

// Whether a point lies in one of the mesh's triangles.
bool Covers(const UiMesh& mesh, Vector2 p) {
  // The sign tells on which side of the line from a to b the point q lies; zero means on the line.
  auto side = [](Vector2 a, Vector2 b, Vector2 q) { return (b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x); };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const Vector2 a(mesh.vertices[static_cast<size_t>(mesh.indices[i])].position);
    const Vector2 b(mesh.vertices[static_cast<size_t>(mesh.indices[i + 1])].position);
    const Vector2 c(mesh.vertices[static_cast<size_t>(mesh.indices[i + 2])].position);
    const float d1 = side(a, b, p), d2 = side(b, c, p), d3 = side(c, a, p);
    // Accepts both windings, since all three signs need only agree. Zero passes either way, so
    // points on an edge count as covered.
    if ((d1 >= 0 && d2 >= 0 && d3 >= 0) || (d1 <= 0 && d2 <= 0 && d3 <= 0)) return true;
  }
  return false;
}

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  float amount;
  bool clockwise;
  float expectedArea;   // of the 100 x 100 square
  Vector2 covered;      // a point inside the filled part
  Vector2 uncovered;    // and one outside it
};

TEST(ImageFillTest, EachMethodUncoversItsShareFromItsOrigin) {
  // Here y grows upwards, so clockwise from the bottom heads left. The eighth turn, for example,
  // sweeps 45 degrees from (50, 0) to the corner (0, 0) around the centre (50, 50): a triangle of
  // 50 * 50 / 2 = 1250, which holds (30, 10) but not (10, 30).
  const FillCase cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, 0, 0.3f, true, 3000, {10, 50}, {40, 50}},
      {"horizontal from the right", FillMethod::Horizontal, 1, 0.3f, true, 3000, {90, 50}, {60, 50}},
      {"vertical from the top", FillMethod::Vertical, 1, 0.5f, true, 5000, {50, 90}, {50, 10}},
      {"radial 360 from the bottom, a quarter clockwise", FillMethod::Radial360, 0, 0.25f, true, 2500, {20, 30}, {80, 30}},
      {"radial 360 from the bottom, a quarter counter-clockwise", FillMethod::Radial360, 0, 0.25f, false, 2500, {80, 30}, {20, 30}},
      {"radial 360, an eighth", FillMethod::Radial360, 0, 0.125f, true, 1250, {30, 10}, {10, 30}},
      {"radial 360 from the top, three quarters", FillMethod::Radial360, 2, 0.75f, true, 7500, {20, 30}, {20, 70}},
      {"radial 180 from the bottom, half", FillMethod::Radial180, 0, 0.5f, true, 5000, {20, 50}, {80, 50}},
      {"radial 90 around the bottom-left, half clockwise", FillMethod::Radial90, 0, 0.5f, true, 5000, {10, 80}, {80, 10}},
      {"radial 90 around the bottom-left, half counter-clockwise", FillMethod::Radial90, 0, 0.5f, false, 5000, {80, 10}, {10, 80}},
      {"full", FillMethod::Radial360, 1, 1.0f, true, 10000, {99, 1}, {101, 50}},
  };
  for (const FillCase& c : cases) {
    SCOPED_TRACE(c.name);
    UiMesh mesh;
    AddFilledArea(mesh, Rect(0, 0, 100, 100), Rect(0, 0, 1, 1), c.method, c.origin, c.amount, c.clockwise);
    EXPECT_NEAR(Area(mesh), c.expectedArea, 1.0f);
    EXPECT_TRUE(Covers(mesh, c.covered));
    EXPECT_FALSE(Covers(mesh, c.uncovered));
  }
}

TEST(ImageFillTest, TextureCoordinatesFollowThePositionsAndNothingIsDrawnAtZero) {
  UiMesh mesh;
  // Neither rectangle starts at zero in x, and their sizes differ, so a missing offset or scale
  // shows. A vertex at (60, 45) must get u = 0.5 + 50 / 100 * 0.5 = 0.75 and v = 25 / 50 * 0.5 =
  // 0.25.
  AddFilledArea(mesh, Rect(10, 20, 100, 50), Rect(0.5f, 0.0f, 0.5f, 0.5f), FillMethod::Radial360, 0, 0.6f, true);
  for (const DrawVertex& vertex : mesh.vertices) {
    EXPECT_NEAR(vertex.uv.x, 0.5f + (vertex.position.x - 10.0f) / 100.0f * 0.5f, 1e-5);
    EXPECT_NEAR(vertex.uv.y, (vertex.position.y - 20.0f) / 50.0f * 0.5f, 1e-5);
  }
  UiMesh empty;
  AddFilledArea(empty, Rect(0, 0, 100, 100), Rect(0, 0, 1, 1), FillMethod::Horizontal, 0, 0.0f, true);
  EXPECT_TRUE(empty.indices.empty());
}

}  // namespace
}  // namespace engine

// Line and trail renderers: the ribbon they submit (width, colour, joins, closing), the space of
// a line's points, bad indices, and a trail's points as its object moves and time passes.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/LineRendererMesh.h"
#include "engine/render/RenderModule.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Objects.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// The vertices of the one world command of the last frame.
std::vector<DrawVertex> DrawnVertices() {
  const DrawList& frame = Rendering().lastFrame();
  if (frame.commands().size() != 1) return {};
  const DrawCommand& command = frame.commands()[0];
  return {frame.vertices().begin() + command.firstVertex,
          frame.vertices().begin() + command.firstVertex + command.vertexCount};
}

TEST(RibbonTest, ATurnIsMitredAndASharpOneIsCapped) {
  std::vector<DrawVertex> vertices;
  std::vector<int> indices;
  const RibbonPoint corner[] = {{Vector3(0, 0, 0), 1.0f}, {Vector3(2, 0, 0), 1.0f}, {Vector3(2, 2, 0), 1.0f}};
  BuildRibbon(corner, false, vertices, indices);
  ASSERT_EQ(vertices.size(), 6u);
  EXPECT_EQ(indices.size(), 12u);
  EXPECT_EQ(vertices[2].position, Vector3(2.5f, -0.5f, 0));  // the outer corner of a right angle
  EXPECT_EQ(vertices[3].position, Vector3(1.5f, 0.5f, 0));
  const RibbonPoint hairpin[] = {{Vector3(0, 0, 0), 1.0f}, {Vector3(2, 0, 0), 1.0f}, {Vector3(0, 0.01f, 0), 1.0f}};
  BuildRibbon(hairpin, false, vertices, indices);
  EXPECT_LE(Vector3::Distance(vertices[2].position, Vector3(2, 0, 0)), 1.0f + 1e-4f);  // at most twice the half width
  const RibbonPoint single[] = {{Vector3(0, 0, 0), 1.0f}};
  BuildRibbon(single, false, vertices, indices);
  EXPECT_TRUE(vertices.empty());
}

class LineRendererTest : public ::testing::Test {
 protected:
  LineRendererTest() {
    line = GameObject::Create("Rope")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    line->SetPosition(0, Vector3(0, 0, 0));
    line->SetPosition(1, Vector3(4, 0, 0));
  }
  TestRuntime test;
  LineRenderer* line = nullptr;
};

TEST_F(LineRendererTest, DrawsAStripOfItsWidthAndColoursBetweenItsPoints) {
  line->startWidth = 0.2f;
  line->endWidth = 0.6f;
  line->startColor = Color::red();
  line->endColor = Color::blue();
  line->sortingOrder = 4;
  test.Step();
  const std::vector<DrawVertex> vertices = DrawnVertices();
  ASSERT_EQ(vertices.size(), 4u);
  EXPECT_EQ(vertices[0].position, Vector3(0, -0.1f, 0));
  EXPECT_EQ(vertices[1].position, Vector3(0, 0.1f, 0));
  EXPECT_EQ(vertices[2].position, Vector3(4, -0.3f, 0));
  EXPECT_EQ(vertices[0].color, Color::red());
  EXPECT_EQ(vertices[3].color, Color::blue());
  EXPECT_EQ(Rendering().lastFrame().commands()[0].state.key.order, 4);
}

TEST_F(LineRendererTest, LocalPointsMoveWithTheObjectWorldPointsStay) {
  line->transform().SetPosition(Vector3(0, 3, 0));
  test.Step();
  EXPECT_NEAR(DrawnVertices().at(0).position.y, -0.5f, 1e-5f);
  line->useWorldSpace = false;
  test.Step();
  EXPECT_NEAR(DrawnVertices().at(0).position.y, 2.5f, 1e-5f);
  EXPECT_NEAR(line->bounds().center.y, 3.0f, 1e-5f);
}

TEST_F(LineRendererTest, ALoopClosesAndFewerThanTwoPointsDrawNothing) {
  line->SetPositions({Vector3(0, 0, 0), Vector3(1, 0, 0), Vector3(1, 1, 0)});
  line->loop = true;
  test.Step();
  EXPECT_EQ(DrawnVertices().size(), 8u);  // back to the first point
  line->SetPositionCount(1);
  test.Step();
  EXPECT_TRUE(Rendering().lastFrame().commands().empty());
  line->SetEnabled(false);
  line->SetPositionCount(2);
  test.Step();
  EXPECT_TRUE(Rendering().lastFrame().commands().empty());
}

TEST_F(LineRendererTest, ABadIndexIsLoggedAndChangesNothing) {
  line->SetPosition(2, Vector3(9, 9, 9));
  EXPECT_TRUE(test.Logged("LineRenderer on 'Rope': no position 2 to set (it has 2; set positionCount first)"));
  EXPECT_EQ(line->GetPosition(-1), Vector3::zero());
  EXPECT_TRUE(test.Logged("LineRenderer on 'Rope': no position -1 (it has 2)"));
  line->SetPositionCount(-3);
  EXPECT_EQ(line->positionCount(), 2);
  EXPECT_EQ(line->GetPosition(1), Vector3(4, 0, 0));
}

class TrailRendererTest : public ::testing::Test {
 protected:
  TrailRendererTest() {
    trail = GameObject::Create("Slash")->AddComponent<TrailRenderer>();
    trail->time = 0.5f;
    trail->minVertexDistance = 0.5f;
    trail->startWidth = 0.4f;
    trail->endWidth = 0.0f;
  }
  // Moves the object by `step` along x every frame for `frames` frames.
  void Sweep(int frames, float step) {
    for (int i = 0; i < frames; ++i) {
      trail->transform().SetPosition(trail->transform().position() + Vector3(step, 0, 0));
      test.Step(0.1f);
    }
  }
  TestRuntime test;
  TrailRenderer* trail = nullptr;
};

TEST_F(TrailRendererTest, RecordsPointsAsTheObjectMovesAndForgetsThemAfterItsTime) {
  Sweep(4, 0.2f);  // at 0.2 (recorded), 0.4, 0.6 (0.4 from the last: not yet), 0.8 (recorded)
  ASSERT_EQ(trail->positionCount(), 2);
  EXPECT_EQ(trail->GetPosition(0), Vector3(0.2f, 0, 0));
  EXPECT_EQ(trail->GetPosition(1), Vector3(0.8f, 0, 0));
  test.StepFrames(3, 0.1f);  // the first point is 0.5 s old
  EXPECT_EQ(trail->positionCount(), 1);
  test.StepFrames(3, 0.1f);  // the last one fades too; the object, standing there, is recorded afresh
  ASSERT_EQ(trail->positionCount(), 1);
  EXPECT_EQ(trail->GetPosition(0), Vector3(0.8f, 0, 0));
  test.Step(0.0f);
  EXPECT_TRUE(Rendering().lastFrame().commands().empty());  // one place is no ribbon
}

TEST_F(TrailRendererTest, TheRibbonNarrowsFromTheObjectToTheOldestPoint) {
  Sweep(3, 0.5f);  // points at 0.5, 1.0, 1.5; the object at 1.5
  test.Step(0.0f);
  const std::vector<DrawVertex> vertices = DrawnVertices();
  ASSERT_EQ(vertices.size(), 6u);  // the object's point, then 1.0 and 0.5 (1.5 is where it stands)
  const auto width = [&](int point) { return std::abs(vertices[2 * point + 1].position.y - vertices[2 * point].position.y); };
  EXPECT_NEAR(width(0), 0.4f, 1e-5f);
  EXPECT_NEAR(width(1), 0.32f, 1e-5f);  // 0.1 s of its 0.5 s
  EXPECT_NEAR(width(2), 0.24f, 1e-5f);
}

TEST_F(TrailRendererTest, ClearDropsThePointsAndNotEmittingAddsNone) {
  Sweep(3, 0.5f);
  trail->Clear();
  EXPECT_EQ(trail->positionCount(), 0);
  trail->emitting = false;
  Sweep(3, 0.5f);
  EXPECT_EQ(trail->positionCount(), 0);
  test.Step();
  EXPECT_TRUE(Rendering().lastFrame().commands().empty());
  trail->emitting = true;
  Sweep(2, 0.5f);
  EXPECT_EQ(trail->positionCount(), 2);
}

}  // namespace
}  // namespace engine::testing

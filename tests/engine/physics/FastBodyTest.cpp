// Fast bodies: a ball thrown at full finger speed never passes through a thin wall or the floor,
// at the frame rates a phone runs at, and an interpolated body is drawn between its steps.
#include <gtest/gtest.h>

#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestRuntime.h"
#include "engine/time/TimeState.h"

namespace engine::testing {
namespace {

constexpr float kBallSpeed = 40.0f;  // faster than a flick; two ball widths a step
constexpr float kBallRadius = 0.2f;

Rigidbody2D* MakeThrownBall(Vector2 velocity) {
  GameObject* ball = MakeObject("Ball", {0, 0});
  ball->AddComponent<CircleCollider2D>()->SetRadius(kBallRadius);
  auto* body = AddBody(*ball, RigidbodyType2D::Dynamic);
  body->SetInterpolation(RigidbodyInterpolation2D::Interpolate);
  body->SetCollisionDetectionMode(CollisionDetectionMode2D::Continuous);
  body->SetVelocity(velocity);
  return body;
}

TEST(FastBodyTest, ABallAtFortyUnitsASecondNeverPassesThroughAThinWallOrTheFloor) {
  enum class Obstacle { StaticWall, KinematicWall, DynamicWall, EdgeFloor };
  const struct {
    const char* name;
    Obstacle obstacle;
    float framesPerSecond;
  } cases[] = {
      {"static wall, 60 fps", Obstacle::StaticWall, 60.0f},
      {"static wall, 30 fps", Obstacle::StaticWall, 30.0f},
      {"kinematic wall, 30 fps", Obstacle::KinematicWall, 30.0f},
      {"dynamic wall, 60 fps", Obstacle::DynamicWall, 60.0f},
      {"dynamic wall, 30 fps", Obstacle::DynamicWall, 30.0f},
      {"edge floor, 60 fps", Obstacle::EdgeFloor, 60.0f},
      {"edge floor, 30 fps", Obstacle::EdgeFloor, 30.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestRuntime test;
    Physics2D::SetGravity({0, 0});
    const bool floor = c.obstacle == Obstacle::EdgeFloor;
    // 2.7 units away, so no step ends exactly at the wall (0.8 a step).
    GameObject* wall = MakeObject("Wall", floor ? Vector2(0, -2.7f) : Vector2(2.7f, 0));
    if (floor) {
      wall->AddComponent<EdgeCollider2D>()->SetPoints({{-5, 0}, {5, 0}});
    } else {
      AddBox(*wall, {0.05f, 4});
    }
    if (c.obstacle == Obstacle::KinematicWall) AddBody(*wall, RigidbodyType2D::Kinematic);
    if (c.obstacle == Obstacle::DynamicWall) {
      Rigidbody2D* heavy = AddBody(*wall, RigidbodyType2D::Dynamic);
      heavy->SetMass(1000.0f);
      heavy->SetConstraints(RigidbodyConstraints2D::FreezeRotation);
    }
    Rigidbody2D* ball = MakeThrownBall(floor ? Vector2(0, -kBallSpeed) : Vector2(kBallSpeed, 0));
    auto beyond = [&](Vector2 point) {
      const Vector2 at(wall->transform().position());
      return floor ? point.y < at.y : point.x > at.x;
    };
    for (int frame = 0; frame < c.framesPerSecond / 2; ++frame) {
      test.StepFrames(1, 1.0f / c.framesPerSecond);
      ASSERT_FALSE(beyond(ball->position())) << "frame " << frame;
      ASSERT_FALSE(beyond(Vector2(ball->transform().position()))) << "frame " << frame;
    }
    EXPECT_LT(ball->velocity().magnitude(), 1.0f);  // stopped by it, not sent back through
  }
}

TEST(FastBodyTest, AnInterpolatedBodyIsDrawnWhereItWasAStepAgoBetweenItsSteps) {
  // Drawn at the time of the frame less one step: x = v (t - 0.02), smooth from frame to frame,
  // while the body itself moves a whole step (0.8) at a time.
  for (const float framesPerSecond : {60.0f, 30.0f, 144.0f}) {
    SCOPED_TRACE(framesPerSecond);
    TestRuntime test;
    Physics2D::SetGravity({0, 0});
    Rigidbody2D* ball = MakeThrownBall({kBallSpeed, 0});
    for (int frame = 0; frame < framesPerSecond / 2; ++frame) {
      test.StepFrames(1, 1.0f / framesPerSecond);
      const double seconds = test.runtime().time.time;
      const float drawn = ball->transform().position().x;
      EXPECT_NEAR(drawn, kBallSpeed * std::max(0.0, seconds - 0.02), 2e-3f) << "frame " << frame;
      EXPECT_NEAR(ball->position().x, kBallSpeed * test.runtime().time.fixedTime, 2e-3f) << "frame " << frame;
    }
  }
}

TEST(FastBodyTest, AScriptThatMovesAnInterpolatedBodyPutsItThereAtOnce) {
  TestRuntime test;
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* ball = MakeThrownBall({kBallSpeed, 0});
  test.StepFrames(6, 1.0f / 60.0f);  // the next frame has no step
  ball->transform().SetPosition(Vector3(-5, 3, 0));
  ball->SetVelocity({0, 0});
  Physics2D::OverlapPoint({-5, 3});  // a query takes the body there before any step
  for (int frame = 0; frame < 4; ++frame) {
    test.StepFrames(1, 1.0f / 60.0f);
    EXPECT_EQ(ball->transform().position(), Vector3(-5, 3, 0)) << "frame " << frame;
  }
  EXPECT_EQ(ball->position(), Vector2(-5, 3));
}

TEST(FastBodyTest, ChildCollidersOfAnInterpolatedBodyStayWhereTheBodyIs) {
  // The drawn pose moves the child's transform too; the collider must not move off the body.
  TestRuntime test;
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* ball = MakeThrownBall({kBallSpeed, 0});
  GameObject* handle = MakeObject("Handle", {1, 0});
  handle->transform().SetParent(&ball->transform());
  handle->AddComponent<CircleCollider2D>()->SetRadius(0.1f);
  for (int frame = 0; frame < 20; ++frame) {
    test.StepFrames(1, 1.0f / 60.0f);
    const Collider2D* hit = Physics2D::OverlapPoint(ball->position() + Vector2(1, 0));
    ASSERT_NE(hit, nullptr) << "frame " << frame;
    EXPECT_EQ(hit->name(), "Handle") << "frame " << frame;
  }
}

}  // namespace
}  // namespace engine::testing

// 2D joints: a distance joint as a rod and as a changing rope, a hinge, and joints made and
// removed at run time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/scene/Objects.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestRuntime.h"
#include "engine/time/TimeState.h"

namespace engine::testing {
namespace {

constexpr float kStep = 0.02f;

class Joint2DTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  Rigidbody2D* MakeBall(const std::string& name, Vector2 position, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject* object = MakeObject(name, position);
    object->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
    return AddBody(*object, type);
  }
  TestRuntime test;
};

TEST_F(Joint2DTest, ADistanceJointHoldsItsBodiesAtItsDistanceLikeARod) {
  Rigidbody2D* hook = MakeBall("Hook", {0, 0}, RigidbodyType2D::Static);
  Rigidbody2D* ball = MakeBall("Ball", {2, 0});
  auto* joint = ball->gameObject().AddComponent<DistanceJoint2D>();
  joint->connectedBody = hook;
  joint->SetAutoConfigureDistance(false);
  joint->SetDistance(2.0f);
  ball->SetVelocity({0, 3});  // a push upwards: a rope would go slack, a rod does not
  float farthest = 0.0f;
  float nearest = 10.0f;
  for (int i = 0; i < 150; ++i) {
    test.Step(kStep);
    const float distance = Vector2::Distance(ball->position(), hook->position());
    farthest = Mathf::Max(farthest, distance);
    nearest = Mathf::Min(nearest, distance);
  }
  EXPECT_NEAR(farthest, 2.0f, 0.01f);
  EXPECT_NEAR(nearest, 2.0f, 0.01f);
  EXPECT_EQ(CountOf("Ball.CollisionEnter(Hook)"), 0);
}

// Grows its joint's distance towards `target` by at most 3 units per second, every frame.
class GrowingRope : public Behaviour {
 public:
  float target = 2.0f;
  void Update() override {
    auto* joint = GetComponent<DistanceJoint2D>();
    joint->SetDistance(Mathf::MoveTowards(joint->distance(), target, 3.0f * Time().deltaTime));
  }
};

TEST_F(Joint2DTest, ADistanceChangedEveryFrameTakesTheBodyAlong) {
  Rigidbody2D* hook = MakeBall("Hook", {0, 0}, RigidbodyType2D::Kinematic);
  Rigidbody2D* fish = MakeBall("Fish", {0, -0.01f});
  auto* joint = fish->gameObject().AddComponent<DistanceJoint2D>();
  joint->connectedBody = hook;
  joint->SetAutoConfigureDistance(false);
  joint->SetDistance(0.0f);
  fish->gameObject().AddComponent<GrowingRope>();
  fish->gameObject().AddComponent<ContactJournal>();
  test.StepFrames(20, kStep);
  EXPECT_NEAR(joint->distance(), 1.2f, 1e-4f);
  // This frame's change reaches the body at the next step: it is where the last step left it.
  EXPECT_NEAR(Vector2::Distance(fish->position(), hook->position()), 1.2f - 0.06f, 0.01f);
  test.StepFrames(100, kStep);
  EXPECT_EQ(joint->distance(), 2.0f);
  EXPECT_NEAR(fish->position().y, -2.0f, 0.02f);  // hanging straight down
  EXPECT_EQ(CountOf("Fish.CollisionEnter(Hook)"), 0);  // the pair does not collide
}

TEST_F(Joint2DTest, AutomaticDistanceIsWhereTheBodiesAreWhenTheJointIsMade) {
  Rigidbody2D* hook = MakeBall("Hook", {0, 0}, RigidbodyType2D::Static);
  Rigidbody2D* ball = MakeBall("Ball", {0, -1.5f});
  auto* joint = ball->gameObject().AddComponent<DistanceJoint2D>();
  joint->connectedBody = hook;
  test.StepFrames(50, kStep);
  EXPECT_NEAR(joint->distance(), 1.5f, 1e-4f);
  EXPECT_NEAR(ball->position().y, -1.5f, 0.01f);
}

TEST_F(Joint2DTest, AHingePinsItsAnchorAndLetsTheBodySwing) {
  GameObject* plank = MakeObject("Plank", {1, 0});
  AddBox(*plank, {2, 0.2f});
  Rigidbody2D* body = AddBody(*plank, RigidbodyType2D::Dynamic);
  auto* hinge = plank->AddComponent<HingeJoint2D>();  // to the world, at the plank's left end
  hinge->SetAnchor({-1, 0});
  test.StepFrames(100, kStep);
  const Vector3 pinned = plank->transform().TransformPoint(Vector3(-1, 0, 0));
  EXPECT_NEAR(pinned.x, 0.0f, 0.01f);
  EXPECT_NEAR(pinned.y, 0.0f, 0.01f);
  EXPECT_LT(body->rotation(), -20.0f);  // it swung down
}

TEST_F(Joint2DTest, AJointDestroyedAtRunTimeLetsGo) {
  Rigidbody2D* hook = MakeBall("Hook", {0, 0}, RigidbodyType2D::Static);
  Rigidbody2D* ball = MakeBall("Ball", {0, -1});
  auto* joint = ball->gameObject().AddComponent<DistanceJoint2D>();
  joint->connectedBody = hook;
  test.StepFrames(20, kStep);
  EXPECT_NEAR(ball->position().y, -1.0f, 0.01f);
  Destroy(joint);
  test.StepFrames(20, kStep);
  EXPECT_LT(ball->position().y, -1.5f);
}

TEST_F(Joint2DTest, AJointWaitsForItsConnectedBodyAndComesBackWithIt) {
  Rigidbody2D* hook = MakeBall("Hook", {0, 0}, RigidbodyType2D::Static);
  hook->SetEnabled(false);
  Rigidbody2D* ball = MakeBall("Ball", {0, -1});
  auto* joint = ball->gameObject().AddComponent<DistanceJoint2D>();
  joint->connectedBody = hook;
  joint->SetAutoConfigureDistance(false);
  joint->SetDistance(1.0f);
  test.StepFrames(10, kStep);
  EXPECT_LT(ball->position().y, -1.05f);  // falling: the hook is not in the world
  ball->transform().SetPosition(Vector3(0, -1, 0));
  ball->SetVelocity({0, 0});
  hook->SetEnabled(true);
  test.StepFrames(20, kStep);
  EXPECT_NEAR(ball->position().y, -1.0f, 0.01f);
}

}  // namespace
}  // namespace engine::testing

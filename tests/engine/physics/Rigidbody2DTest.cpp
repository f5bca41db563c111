// Rigidbody2D: what the simulation does to a body, and how a body and its transform follow each
// other.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/scene/Objects.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// Drives bodies with a fixed 0.02 s step and compares where they end up with values worked out by
// hand. The usual path is to build a box through the helpers, set body properties, step the
// runtime, then read the pose from the body or from its transform. Both are read because poses
// flow both ways: a body takes up its transform's pose at the next step, and the simulation writes
// a moving body's pose back. Several tests turn gravity off first, since a dynamic body would
// otherwise fall.
constexpr float kStep = 0.02f;

class Rigidbody2DTest : public ::testing::Test {
 protected:
  void SetUp() override { Journal().clear(); }
  void StepPhysics(int steps) { test.StepFrames(steps, kStep); }
  // A 1 x 1 box with a body of `type` at `position`.
  Rigidbody2D* MakeBox(const std::string& name, Vector2 position, RigidbodyType2D type = RigidbodyType2D::Dynamic) {
    GameObject* object = MakeObject(name, position);
    AddBox(*object, {1, 1});
    return AddBody(*object, type);
  }
  TestRuntime test;
};

TEST_F(Rigidbody2DTest, GravityScaleSetsHowFastABodyFalls) {
  // With g = 9.81, scale 1 gives 9.81 * 0.0004 * 50 * 51 / 2 = 5.0031. The n (n + 1) comes from
  // updating velocity before position in each step. The textbook g * t^2 / 2 gives 4.905, well
  // outside the 1e-3 tolerance.
  const struct {
    float gravityScale;
    float drop;  // after 50 steps of 0.02 s: g * dt^2 * n (n + 1) / 2 for Box2D's integration
  } cases[] = {{0.0f, 0.0f}, {1.0f, 5.0031f}, {0.5f, 2.5016f}, {2.0f, 10.0062f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gravityScale);
    // A runtime per case ends with the iteration, so no box from an earlier case is carried into
    // the next.
    TestRuntime run;
    GameObject* object = MakeObject("Box", {0, 20});
    AddBox(*object, {1, 1});
    AddBody(*object, RigidbodyType2D::Dynamic)->SetGravityScale(c.gravityScale);
    run.StepFrames(50, kStep);
    EXPECT_NEAR(object->transform().position().y, 20.0f - c.drop, 1e-3f);
  }
}

TEST_F(Rigidbody2DTest, KinematicAndStaticBodiesDoNotFallAndOnlyKinematicOnesMoveByVelocity) {
  Rigidbody2D* kinematic = MakeBox("Kinematic", {0, 0}, RigidbodyType2D::Kinematic);
  Rigidbody2D* still = MakeBox("Static", {5, 0}, RigidbodyType2D::Static);
  kinematic->SetVelocity({1, 0});
  still->SetVelocity({1, 0});
  StepPhysics(50);
  EXPECT_NEAR(kinematic->transform().position().x, 1.0f, 1e-4f);
  EXPECT_EQ(kinematic->transform().position().y, 0.0f);
  EXPECT_EQ(still->transform().position(), Vector3(5, 0, 0));
}

TEST_F(Rigidbody2DTest, TheBodyTypeMaySwitchAtRunTime) {
  Rigidbody2D* body = MakeBox("Box", {0, 10}, RigidbodyType2D::Kinematic);
  StepPhysics(10);
  EXPECT_EQ(body->position().y, 10.0f);
  body->SetBodyType(RigidbodyType2D::Dynamic);
  StepPhysics(10);
  // Ten steps of falling drop it by 9.81 * 0.0004 * 55, about 0.216, so y is near 9.78.
  EXPECT_LT(body->position().y, 9.9f);
  EXPECT_LT(body->velocity().y, 0.0f);
  body->SetBodyType(RigidbodyType2D::Static);
  // Read before any further step: the switch to static itself clears the velocity.
  EXPECT_EQ(body->velocity(), Vector2::zero());
  const float heldAt = body->position().y;
  StepPhysics(10);
  EXPECT_EQ(body->position().y, heldAt);
}

TEST_F(Rigidbody2DTest, ImpulsesChangeVelocityByOverMassAndForcesActOverTheStep) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* light = MakeBox("Light", {0, 0});
  Rigidbody2D* heavy = MakeBox("Heavy", {0, 5});
  // The mass has to be set before the impulse, which is divided by it at once: 2 / 4 = 0.5,
  // against 2 / 1 for the light box.
  heavy->SetMass(4.0f);
  light->AddForce({2, 0}, ForceMode2D::Impulse);
  heavy->AddForce({2, 0}, ForceMode2D::Impulse);
  EXPECT_NEAR(light->velocity().x, 2.0f, 1e-5f);
  EXPECT_NEAR(heavy->velocity().x, 0.5f, 1e-5f);
  // Clears the 2 units per second left by the impulse, so that only the force shows in the next
  // reading.
  light->SetVelocity({0, 0});
  light->AddForce({10, 0});  // one step of 0.02 s: 0.2 units per second
  StepPhysics(1);
  EXPECT_NEAR(light->velocity().x, 0.2f, 1e-4f);
}

TEST_F(Rigidbody2DTest, AnImpulseGivenBeforeTheBodyExistsIsAppliedWhenItIsMade) {
  Physics2D::SetGravity({0, 0});
  GameObject* object = MakeObject("Late", {0, 0});
  // While the object is inactive the impulse has nothing to act on, so the velocity stays zero. It
  // is kept and applied on activation, and with the default mass of 1 the velocity then equals the
  // impulse.
  object->SetActive(false);
  AddBox(*object, {1, 1});
  Rigidbody2D* body = AddBody(*object, RigidbodyType2D::Dynamic);
  body->AddForce({0.5f, -1}, ForceMode2D::Impulse);
  EXPECT_EQ(body->velocity(), Vector2::zero());
  object->SetActive(true);
  EXPECT_NEAR(body->velocity().x, 0.5f, 1e-5f);
  EXPECT_NEAR(body->velocity().y, -1.0f, 1e-5f);
}

TEST_F(Rigidbody2DTest, LinearDragSlowsTheBody) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* body = MakeBox("Box", {0, 0});
  body->SetDrag(3.0f);
  body->SetVelocity({1, 0});
  StepPhysics(50);
  // Each step divides the velocity by 1 + 0.02 * 3 = 1.06, which leaves about 0.0543 after 50
  // steps. Continuous decay, e^-3, would give 0.0498 and fail the tolerance.
  EXPECT_NEAR(body->velocity().x, std::pow(1.0f / (1.0f + kStep * 3.0f), 50.0f), 1e-4f);
}

TEST_F(Rigidbody2DTest, AutoMassComesFromDensityTimesArea) {
  GameObject* object = MakeObject("Slab", {0, 0});
  AddBox(*object, {2, 1})->SetDensity(3.0f);
  Rigidbody2D* body = AddBody(*object, RigidbodyType2D::Dynamic);
  EXPECT_EQ(body->mass(), 1.0f);
  body->SetUseAutoMass(true);
  StepPhysics(1);
  // An area of 2 * 1 times density 3 gives 6. Until auto mass is turned on, the density has no
  // effect and the mass reads as the default 1.
  EXPECT_NEAR(body->mass(), 6.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, FrozenPositionHoldsAgainstTheSimulationButNotAgainstScripts) {
  Rigidbody2D* body = MakeBox("Box", {0, 5});
  // Gravity, the upward velocity of 3 and the torque all push against frozen axes, so y and the
  // rotation are compared exactly. X stays free and covers 1 unit in the second.
  body->SetConstraints(RigidbodyConstraints2D::FreezePositionY | RigidbodyConstraints2D::FreezeRotation);
  body->SetVelocity({1, 3});
  body->AddTorque(50.0f, ForceMode2D::Impulse);
  StepPhysics(50);
  EXPECT_NEAR(body->position().x, 1.0f, 1e-3f);
  EXPECT_EQ(body->position().y, 5.0f);
  EXPECT_EQ(body->rotation(), 0.0f);

  body->SetBodyType(RigidbodyType2D::Kinematic);  // a landed piece: kinematic, frozen, then tweened
  body->SetConstraints(RigidbodyConstraints2D::FreezePosition);
  // Freezing limits what the simulation may do, not what a script writes: the body takes this pose
  // at the next step and does not pull the transform back.
  body->transform().SetPosition(Vector3(3, 2, 0));
  StepPhysics(1);
  EXPECT_EQ(body->position(), Vector2(3, 2));
  EXPECT_EQ(body->transform().position(), Vector3(3, 2, 0));
}

TEST_F(Rigidbody2DTest, ABodyFollowsItsTransformAndItsParentBeforeTheNextStep) {
  Physics2D::SetGravity({0, 0});
  GameObject* parent = MakeObject("Parent", {0, 0});
  Rigidbody2D* child = MakeBox("Child", {1, 0}, RigidbodyType2D::Kinematic);
  child->transform().SetParent(&parent->transform());
  StepPhysics(1);
  parent->transform().SetPosition(Vector3(10, 0, 0));
  // The child sits 1 unit along the parent's x axis. Turned by 90 degrees that offset points along
  // y, so the child lands at (10, 1) although its own transform was never written.
  parent->transform().SetEulerAngles(Vector3(0, 0, 90));
  StepPhysics(1);
  EXPECT_NEAR(child->position().x, 10.0f, 1e-4f);
  EXPECT_NEAR(child->position().y, 1.0f, 1e-4f);
  EXPECT_NEAR(child->rotation(), 90.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, ADynamicBodyWritesItsPoseBackKeepingZAndTheOtherAxes) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* body = MakeBox("Box", {0, 0});
  body->transform().SetPosition(Vector3(0, 0, 3));
  body->SetVelocity({1, 0});
  // Any angular drag would leave the turn short of the 90 degrees that one second at 90 degrees
  // per second should give.
  body->SetAngularDrag(0.0f);
  body->SetAngularVelocity(90.0f);
  StepPhysics(50);
  const Transform& transform = body->transform();
  EXPECT_NEAR(transform.position().x, 1.0f, 1e-4f);
  EXPECT_EQ(transform.position().z, 3.0f);
  EXPECT_NEAR(transform.eulerAngles().z, 90.0f, 0.01f);
  EXPECT_NEAR(transform.eulerAngles().x, 0.0f, 1e-3f);
}

TEST_F(Rigidbody2DTest, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
  const struct {
    RigidbodyType2D type;
    const char* name;
  } cases[] = {{RigidbodyType2D::Kinematic, "kinematic"}, {RigidbodyType2D::Dynamic, "dynamic"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TestRuntime run;
    GameObject* object = MakeObject("Ball", {0, 0});
    object->AddComponent<CircleCollider2D>();
    Rigidbody2D* body = AddBody(*object, c.type);
    body->SetDrag(2.0f);
    body->MovePosition({0.6f, 0.3f});
    body->MoveRotation(30.0f);
    run.StepFrames(1, kStep);
    EXPECT_NEAR(body->position().x, 0.6f, 1e-4f);
    EXPECT_NEAR(body->position().y, 0.3f, 1e-4f);
    EXPECT_NEAR(body->rotation(), 30.0f, 1e-2f);
    // Covering 0.6 units in one 0.02 s step amounts to 30 units per second along x, and none of it
    // may remain as velocity. Gravity is left on here: in one step it would add about 0.2 units
    // per second and a drop of about 0.004, so the dynamic case also shows that the move overrides
    // it.
    EXPECT_EQ(body->velocity(), Vector2::zero());
  }
}

TEST_F(Rigidbody2DTest, ADynamicBodyMovedOntoAWallByMovePositionIsStoppedByIt) {
  Physics2D::SetGravity({0, 0});
  AddBox(*MakeObject("Wall", {2, 0}), {0.5f, 4});
  GameObject* ball = MakeObject("Ball", {0, 0});
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  Rigidbody2D* body = AddBody(*ball, RigidbodyType2D::Dynamic);
  for (int i = 0; i < 20; ++i) {
    // Each move starts from where the ball really is, so a blocked ball does not build up
    // distance. Unhindered, 20 moves would take it to x = 4.
    body->MovePosition(body->position() + Vector2(0.2f, 0));
    StepPhysics(1);
  }
  // The wall's near face is at 2 - 0.25 = 1.75, so a ball of radius 0.25 touches it with its
  // centre at 1.5. The limit leaves room for some overlap while the ball is being pushed in.
  EXPECT_LT(body->position().x, 1.8f);
}

TEST_F(Rigidbody2DTest, ADisabledBodyLeavesTheWorldWithItsCollidersAndComesBackWithItsVelocity) {
  Physics2D::SetGravity({0, 0});
  Rigidbody2D* body = MakeBox("Box", {0, 0});
  body->SetVelocity({1, 0});
  body->SetEnabled(false);
  // The collider itself is still enabled; it leaves the queries because its body did.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  StepPhysics(10);
  EXPECT_EQ(body->transform().position(), Vector3::zero());
  body->SetEnabled(true);
  EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
  StepPhysics(10);
  // Only the ten steps after enabling count: 10 * 0.02 * 1 = 0.2. Had the disabled steps counted
  // as well, x would be 0.4.
  EXPECT_NEAR(body->position().x, 0.2f, 1e-4f);
}

TEST_F(Rigidbody2DTest, ACollidersBodyIsTheNearestRigidbodyAboveIt) {
  GameObject* parent = MakeObject("Parent", {0, 0});
  Rigidbody2D* body = AddBody(*parent, RigidbodyType2D::Kinematic);
  GameObject* child = MakeObject("Child", {1, 0});
  child->transform().SetParent(&parent->transform());
  BoxCollider2D* collider = AddBox(*child, {0.5f, 0.5f});
  EXPECT_EQ(collider->attachedRigidbody(), body);
  // Destroying at once matters, because the lookups below run without a frame in between. The
  // pointer must not be used afterwards.
  DestroyImmediate(body);
  EXPECT_EQ(collider->attachedRigidbody(), nullptr);  // now static geometry
  EXPECT_EQ(Physics2D::OverlapPoint({1, 0}), collider);
}

}  // namespace
}  // namespace engine::testing

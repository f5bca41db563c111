// Physics components written in scene files: every field form, references, and what a bad one
// reports.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/DistanceJoint2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks that physics components built from scene data or cloned from a live object carry their
// fields over and answer queries before any frame is stepped. The first test loads the
// PhysicsPieces scene, reads the components back, queries them, then steps the simulation. The
// second builds its object in code and queries the copy. MaskHolder exists so that a scene file
// has a LayerMask field to fill.
class MaskHolder : public Behaviour {
 public:
  LayerMask mask;
};

// Registration happens while this constant is initialised, ahead of the tests, so the loader can
// already resolve "MaskHolder" and its "mask" field by name. Nothing reads the constant itself.
[[maybe_unused]] const auto maskHolderType =
    RegisterType<MaskHolder>("MaskHolder").Base<Behaviour>().Field("mask", &MaskHolder::mask);

TEST(PhysicsSceneDataTest, ASceneBuildsBodiesCollidersJointsAndMasksFromItsFields) {
  TestRuntime test(TestAssets());
  ASSERT_TRUE(test.LoadScene("PhysicsPieces"));
  // ElementsAre with one matcher demands exactly one error, so a second complaint about any other
  // field in the scene fails here too.
  EXPECT_THAT(test.Errors(), ElementsAre(HasSubstr("PhysicsPieces.json: Mask/MaskHolder.mask: unknown layer 'Nowhere'")));

  GameObject* fish = Find("Fish");
  auto* body = fish->GetComponent<Rigidbody2D>();
  EXPECT_EQ(body->gravityScale(), 0.5f);
  EXPECT_EQ(body->drag(), 3.0f);
  EXPECT_EQ(body->constraints(), RigidbodyConstraints2D::FreezeRotation);
  EXPECT_EQ(body->interpolation(), RigidbodyInterpolation2D::Interpolate);
  EXPECT_EQ(body->collisionDetectionMode(), CollisionDetectionMode2D::Continuous);
  EXPECT_EQ(Find("Hook")->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Static);
  auto* capsule = fish->GetComponent<CapsuleCollider2D>();
  EXPECT_EQ(capsule->sharedMaterial().bounciness, 0.6f);
  EXPECT_EQ(capsule->size(), Vector2(0.4f, 1));
  auto* joint = fish->GetComponent<DistanceJoint2D>();
  EXPECT_EQ(joint->connectedBody.Get(), Find("Hook")->GetComponent<Rigidbody2D>());
  EXPECT_EQ(fish->GetComponent<MaskHolder>()->mask.value, (1u << 4) | 1u);

  // No frame has been stepped yet, so these queries pass only if loading alone puts the colliders
  // into the physics world.
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0})->name(), "Hook");
  EXPECT_EQ(Physics2D::Linecast({0, -2}, {0, -4}).collider->name(), "Rope");
  EXPECT_EQ(Physics2D::Linecast({0, -2}, {0, -4}).point, Vector2(0, -2.5f));
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 0.4f})->name(), "Slot");
  EXPECT_EQ(Physics2D::OverlapPoint({8.2f, 0.2f})->name(), "Slot");

  // 60 steps of 0.02 s simulate 1.2 s, by which time the fish must have settled.
  test.StepFrames(60, 0.02f);
  EXPECT_NEAR(fish->transform().position().y, -1.5f, 0.02f);  // hanging at the joint's distance

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0.25f, 0.25f, 5), Vector3::forward(), hit));
  EXPECT_EQ(hit.collider->name(), "Carpet");
  EXPECT_EQ(dynamic_cast<MeshCollider*>(hit.collider), nullptr);  // the sphere around it comes first
}

// The copied box is 2 wide, centred at 10 + 1, so it spans x 10 to 12 and holds 11.5. Had the
// offset been lost it would span 9 to 11 and the query would miss.
TEST(PhysicsSceneDataTest, InstantiateCopiesThePhysicsFieldsAndTheCopyTakesPartAtOnce) {
  TestRuntime test;
  GameObject* original = MakeObject("Piece", {0, 0});
  auto* box = AddBox(*original, {2, 2}, true);
  box->SetOffset({1, 0});
  AddBody(*original, RigidbodyType2D::Kinematic)->SetGravityScale(0.0f);
  GameObject* copy = Instantiate(*original, Vector3(10, 0, 0), Quaternion::identity());
  auto* copiedBox = copy->GetComponent<BoxCollider2D>();
  EXPECT_TRUE(copiedBox->isTrigger());
  EXPECT_EQ(copiedBox->offset(), Vector2(1, 0));
  EXPECT_EQ(copy->GetComponent<Rigidbody2D>()->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_EQ(Physics2D::OverlapPoint({11.5f, 0}), copiedBox);
}

}  // namespace
}  // namespace engine::testing

// The small 3D layer: ray casts with texture coordinates, closest points, and trigger reports.
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Objects.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestRuntime.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/LayerNames.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes "Enter", "Stay" and "Exit" without the word "Trigger" that the 2D journal's lines carry,
// so strings to be counted must use this shorter form.
class TriggerJournal3D : public Behaviour {
 public:
  void OnTriggerEnter(Collider& other) override { Journal().push_back(name() + ".Enter(" + other.name() + ")"); }
  void OnTriggerStay(Collider& other) override { Journal().push_back(name() + ".Stay(" + other.name() + ")"); }
  void OnTriggerExit(Collider& other) override { Journal().push_back(name() + ".Exit(" + other.name() + ")"); }
};

GameObject* MakeObject3D(const std::string& name, Vector3 position) {
  GameObject* object = GameObject::Create(name);
  object->transform().SetPosition(position);
  return object;
}

class Physics3DTest : public ::testing::Test {
 protected:
  // Empties the shared journal, since the trigger tests compare its lines and counts from the
  // start.
  void SetUp() override { Journal().clear(); }
  TestRuntime test;
};

TEST_F(Physics3DTest, ARayOverAUvMappedQuadGivesTheTextureCoordinateAtItsCornersAndCentre) {
  // A 4 x 2 quad at (1, 2, 3), turned 30 degrees about z, seen by rays along its normal.
  GameObject* carpet = MakeObject3D("Carpet", {1, 2, 3});
  // The quad is one unit wide and high in its own space, so the scale gives the 4 x 2 size while
  // local corners stay at 0.5 from the centre.
  carpet->transform().SetLocalScale(Vector3(4, 2, 1));
  carpet->transform().SetEulerAngles(Vector3(0, 0, 30));
  carpet->AddComponent<MeshCollider>()->sharedMesh = std::make_shared<Mesh>(Mesh::Quad());
  // A ray exactly on the border could miss through rounding, so the corners are tested a
  // thousandth inside it.
  const float inset = 0.499f;  // just inside each corner
  const struct {
    // The texture coordinate is the local point plus 0.5 on each axis: (0.25, -0.25) gives (0.75,
    // 0.25).
    Vector2 local;
    Vector2 uv;
  } cases[] = {
      {{-inset, -inset}, {0.001f, 0.001f}}, {{inset, -inset}, {0.999f, 0.001f}}, {{-inset, inset}, {0.001f, 0.999f}},
      {{inset, inset}, {0.999f, 0.999f}},   {{0, 0}, {0.5f, 0.5f}},               {{0.25f, -0.25f}, {0.75f, 0.25f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.local.x << ", " << c.local.y);
    // Scale, turn and position all apply here: (0.25, -0.25) is scaled to (1, -0.5), turned by 30
    // degrees to about (1.12, 0.07) and moved to about (2.12, 2.07, 3).
    const Vector3 onQuad = carpet->transform().TransformPoint(Vector3(c.local.x, c.local.y, 0));
    RaycastHit hit;
    // Starting 5 in front along z gives the expected distance of 5, because a turn about z leaves
    // the quad's normal on that axis.
    ASSERT_TRUE(Physics::Raycast(Ray(onQuad - Vector3(0, 0, 5), Vector3::forward()), hit, 10.0f));
    EXPECT_EQ(hit.collider, carpet->GetComponent<Collider>());
    EXPECT_NEAR(hit.textureCoord.x, c.uv.x, 1e-4f);
    EXPECT_NEAR(hit.textureCoord.y, c.uv.y, 1e-4f);
    EXPECT_NEAR(hit.distance, 5.0f, 1e-4f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-5f);  // facing the ray
    EXPECT_EQ(hit.point, onQuad);
  }
}

TEST_F(Physics3DTest, AMeshIsHitOnItsFrontFacesWithinTheDistanceAndMaskOnly) {
  GameObject* quad = MakeObject3D("Quad", {0, 0, 0});
  quad->AddComponent<MeshCollider>()->sharedMesh = std::make_shared<Mesh>(Mesh::Quad());
  RaycastHit hit;
  // The front of the quad looks towards negative z, so a ray going forward from z = -1 meets it,
  // while one coming from the other side passes through.
  EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward(), hit, 2.0f));
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 1), Vector3::back(), hit, 2.0f));      // its back
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward(), hit, 0.5f));  // too short
  // The quad ends at x = 0.5, so 0.6 is just beside it.
  EXPECT_FALSE(Physics::Raycast(Vector3(0.6f, 0, -1), Vector3::forward(), hit, 2.0f));  // beside it
  quad->SetLayer(Layers().NameToLayer("Ignore Raycast"));
  // The same ray that hit at the start now misses, because the default mask leaves this layer out;
  // asking for every layer brings the hit back.
  EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward(), hit, 2.0f));
  EXPECT_TRUE(Physics::Raycast(Vector3(0, 0, -1), Vector3::forward(), hit, 2.0f, LayerMask::kEverything));
}

TEST_F(Physics3DTest, RaycastAllListsEveryLiveColliderNearestFirst) {
  // Made first but further away, so the expected order shows sorting by distance. Its near side is
  // at 6 - 0.5 = 5.5, and the crate's at 3 - 0.5 = 2.5.
  MakeObject3D("Ball", {0, 0, 6})->AddComponent<SphereCollider>();
  MakeObject3D("Crate", {0, 0, 3})->AddComponent<BoxCollider>();
  MakeObject3D("Off", {0, 0, 4})->AddComponent<BoxCollider>()->SetEnabled(false);
  GameObject* inside = MakeObject3D("Around", {0, 0, 0});
  // Unlike the 2D casts, which report a collider around their start at distance 0, a 3D ray
  // ignores the box it starts in.
  inside->AddComponent<BoxCollider>()->size = Vector3(3, 3, 3);  // the ray starts in it: not hit
  std::vector<std::string> names;
  std::vector<float> distances;
  for (const RaycastHit& hit : Physics::RaycastAll(Ray(Vector3::zero(), Vector3::forward()))) {
    names.push_back(hit.collider->name());
    distances.push_back(hit.distance);
  }
  EXPECT_THAT(names, ElementsAre("Crate", "Ball"));
  EXPECT_NEAR(distances[0], 2.5f, 1e-5f);
  EXPECT_NEAR(distances[1], 5.5f, 1e-5f);
}

TEST_F(Physics3DTest, ClosestPointIsOnTheShapeOrThePointItselfInsideABoxOrSphere) {
  auto* box = MakeObject3D("Box", {0, 0, 0})->AddComponent<BoxCollider>();
  auto* sphere = MakeObject3D("Ball", {5, 0, 0})->AddComponent<SphereCollider>();
  GameObject* carpet = MakeObject3D("Carpet", {0, -3, 0});
  // The turn about x takes the front side from facing negative z to facing up, which the downward
  // ray at the end needs, since a mesh is not hit from behind.
  carpet->transform().SetEulerAngles(Vector3(90, 0, 0));  // lying flat, facing up
  carpet->transform().SetLocalScale(Vector3(10, 10, 1));
  auto* mesh = carpet->AddComponent<MeshCollider>();
  mesh->sharedMesh = std::make_shared<Mesh>(Mesh::Quad());
  // Each axis is clamped to the box on its own: x goes from 3 to the face at 0.5, while y = 0.2 is
  // within range and stays. The next point is inside on all axes and comes back unchanged.
  EXPECT_EQ(box->ClosestPoint(Vector3(3, 0.2f, 0)), Vector3(0.5f, 0.2f, 0));
  EXPECT_EQ(box->ClosestPoint(Vector3(0.1f, 0.1f, 0.1f)), Vector3(0.1f, 0.1f, 0.1f));
  EXPECT_EQ(sphere->ClosestPoint(Vector3(5, 3, 0)), Vector3(5, 0.5f, 0));
  // The carpet covers 5 units to each side at y = -3, so the nearest point is straight below, with
  // x and z kept.
  EXPECT_EQ(mesh->ClosestPoint(Vector3(1, 0, 2)), Vector3(1, -3, 2));
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(1, 0, 2), Vector3::down(), hit));  // and the ray from above finds it
  EXPECT_EQ(hit.collider, mesh);
}

TEST_F(Physics3DTest, TriggerOverlapsAreReportedWhenOneSideHasABody) {
  GameObject* hose = MakeObject3D("Hose", {-3, 0, 0});
  // The hose is the only object here with a body, so each pair that reports must include it.
  hose->AddComponent<SphereCollider>()->isTrigger = true;
  hose->AddComponent<Rigidbody>();
  hose->AddComponent<TriggerJournal3D>();
  hose->AddComponent<Mover>()->step = Vector3(0.1f, 0, 0);
  GameObject* carpet = MakeObject3D("Carpet", {0, 0, 0});
  // Half the carpet's width, 1, plus the hose's radius of 0.5 gives the reach of 1.5. Crossing 3
  // units at 0.1 per step takes about 30 steps: one enter and 29 stays.
  carpet->AddComponent<BoxCollider>()->size = Vector3(2, 0.2f, 2);
  carpet->AddComponent<TriggerJournal3D>();
  GameObject* lonely = MakeObject3D("Lonely", {0, 0, 0});  // a trigger without a body meets no body
  lonely->AddComponent<SphereCollider>()->isTrigger = true;
  lonely->AddComponent<TriggerJournal3D>();

  test.StepFrames(60, 0.02f);  // from x = -3 to x = 3
  EXPECT_EQ(CountOf("Hose.Enter(Carpet)"), 1);
  EXPECT_EQ(CountOf("Carpet.Enter(Hose)"), 1);
  EXPECT_EQ(CountOf("Hose.Exit(Carpet)"), 1);
  // Overlapping while the centre is within 1.5 of the middle: about 30 steps.
  EXPECT_NEAR(CountOf("Hose.Stay(Carpet)"), 29, 1);
  EXPECT_EQ(CountOf("Lonely.Enter(Carpet)"), 0);
  // Two triggers do report each other, as long as one of them has a body.
  EXPECT_EQ(CountOf("Hose.Enter(Lonely)"), 1);  // the hose has a body
}

TEST_F(Physics3DTest, ADestroyedColliderEndsItsPairsWithAnExitToTheOtherSide) {
  GameObject* tool = MakeObject3D("Tool", {0, 0, 0});
  tool->AddComponent<BoxCollider>()->isTrigger = true;
  tool->AddComponent<Rigidbody>();
  tool->AddComponent<TriggerJournal3D>();
  // The dirt has no journal, so the list below holds the tool's side alone. The box reaches x =
  // 0.5 and the sphere starts at 0, so they overlap from the first step.
  GameObject* dirt = MakeObject3D("Dirt", {0.5f, 0, 0});
  dirt->AddComponent<SphereCollider>();
  test.StepFrames(2, 0.02f);
  Destroy(dirt);  // it goes at the end of the next frame, after that frame's step
  test.StepFrames(2, 0.02f);
  // The first two frames give the enter and a stay. The third still steps with the dirt present,
  // hence the second stay, and its removal brings the exit. A further stay would mean that the
  // pair had outlived its collider.
  EXPECT_THAT(Journal(), ElementsAre("Tool.Enter(Dirt)", "Tool.Stay(Dirt)", "Tool.Stay(Dirt)", "Tool.Exit(Dirt)"));
}

TEST_F(Physics3DTest, AMeshFileIsLoadedAndABadOneReported) {
  // A runtime of its own is needed because the fixture's one is built without the test assets
  // directory.
  TestRuntime run(TestAssets());
  const auto quad = run.runtime().assets.Load<Mesh>("meshes/quad.json");
  ASSERT_NE(quad, nullptr);
  EXPECT_EQ(quad->triangleCount(), 2);
  // Two triangles have six corners but there are four coordinates, so the triangles share vertices
  // through their indexes.
  EXPECT_EQ(quad->uv.size(), 4u);
  EXPECT_EQ(run.runtime().assets.Load<Mesh>("meshes/bad-index.json"), nullptr);
  // Exactly one error is expected: the bad file yields null and is named in the message, and the
  // good one loads without a word.
  EXPECT_THAT(run.Errors(), ElementsAre(::testing::HasSubstr("meshes/bad-index.json: triangles must be whole")));
}

}  // namespace
}  // namespace engine::testing

// Physics2D queries: what they find, in which order, under which masks, and that they see the
// scene as it is at the call.
#include <random>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/EdgeCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/scene/Objects.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestRuntime.h"
#include "engine/core/LayerNames.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Keeps order and repeats, so a comparison of names checks the order of the results and how often
// an object is listed, not just which ones were found.
std::vector<std::string> Names(const std::vector<Collider2D*>& colliders) {
  std::vector<std::string> names;
  for (const Collider2D* collider : colliders) names.push_back(collider->name());
  return names;
}

// Reads the collider of each hit without a check, so it is meant for the lists, not for a single
// cast that may have found nothing.
std::vector<std::string> Names(const std::vector<RaycastHit2D>& hits) {
  std::vector<std::string> names;
  for (const RaycastHit2D& hit : hits) names.push_back(hit.collider->name());
  return names;
}

class Physics2DQueryTest : public ::testing::Test {
 protected:
  TestRuntime test;
};

TEST_F(Physics2DQueryTest, OverlapsListEachLiveColliderOnceByZThenByEntryOrder) {
  // Made first but placed at z = 5, so it must come last: z decides before the order of entry
  // does.
  GameObject* back = MakeObject("Back", {0, 0});
  back->transform().SetPosition(Vector3(0, 0, 5));
  AddBox(*back, {2, 2});
  AddBox(*MakeObject("First", {0, 0}), {2, 2});
  GameObject* twoShapes = MakeObject("TwoShapes", {0, 0});
  AddBox(*twoShapes, {2, 2});
  // The second collider on the same object is a result of its own, which is why "TwoShapes" is
  // expected twice in a row.
  twoShapes->AddComponent<CircleCollider2D>();
  AddBox(*MakeObject("Trigger", {0, 0}), {2, 2}, true);
  GameObject* front = MakeObject("Front", {0, 0});
  // Entered after the others at z = 0, yet its z of -5 puts it at the head of the list.
  front->transform().SetPosition(Vector3(0, 0, -5));
  AddBox(*front, {2, 2});
  AddBox(*MakeObject("Disabled", {0, 0}), {2, 2})->SetEnabled(false);
  GameObject* inactive = MakeObject("Inactive", {0, 0});
  AddBox(*inactive, {2, 2});
  inactive->SetActive(false);
  AddBox(*MakeObject("Elsewhere", {10, 0}), {2, 2});

  // No frame has been stepped, so the query itself must bring in the new colliders and leave out
  // the disabled one and the one on the inactive object.
  EXPECT_THAT(Names(Physics2D::OverlapPointAll({0, 0})),
              ElementsAre("Front", "First", "TwoShapes", "TwoShapes", "Trigger", "Back"));
}

TEST_F(Physics2DQueryTest, TheSingleFormsReturnTheFirstOfTheAllFormsOrNothing) {
  // A covers x from -1 to 1 and B from -0.5 to 1.5, so the point 0.2 lies in both. A wins because
  // it entered first at the same z.
  AddBox(*MakeObject("A", {0, 0}), {2, 2});
  AddBox(*MakeObject("B", {0.5f, 0}), {2, 2});
  EXPECT_EQ(Physics2D::OverlapPoint({0.2f, 0})->name(), "A");
  EXPECT_EQ(Physics2D::OverlapCircle({0.2f, 0}, 0.1f)->name(), "A");
  EXPECT_EQ(Physics2D::OverlapBox({0.2f, 0}, {0.1f, 0.1f}, 45.0f)->name(), "A");
  EXPECT_EQ(Physics2D::OverlapPoint({5, 5}), nullptr);
  // A cast without a hit gives a result that converts to false, where the overlaps give a null
  // pointer.
  EXPECT_FALSE(Physics2D::Raycast({5, 5}, {1, 0}));
}

// A scene of mixed colliders at seeded places, and the names every query of a fixed list finds.
std::vector<std::string> QueryEverything() {
  TestRuntime run;
  // A fixed seed repeats the scene within one build, but the standard leaves the results of the
  // distributions to each library. The test therefore compares two runs and not a stored list.
  std::mt19937 random(1234);
  std::uniform_real_distribution<float> place(-3.0f, 3.0f);
  std::uniform_int_distribution<int> kind(0, 4);
  for (int i = 0; i < 60; ++i) {
    GameObject* object = MakeObject("C" + std::to_string(i), {place(random), place(random)});
    // Three depths shared by 60 objects leave 20 at each, so z alone cannot settle the order and
    // the rule for ties is tested as well.
    object->transform().SetPosition(object->transform().position() + Vector3(0, 0, static_cast<float>(i % 3)));
    switch (kind(random)) {
      case 0: AddBox(*object, {1.2f, 0.7f}); break;
      case 1: object->AddComponent<CircleCollider2D>()->SetRadius(0.6f); break;
      case 2: object->AddComponent<CapsuleCollider2D>(); break;
      // The point (0.5, 0.3) dents the top edge, which makes the outline concave.
      case 3: object->AddComponent<PolygonCollider2D>()->SetPoints({{0, 0}, {1, 0}, {1, 1}, {0.5f, 0.3f}, {0, 1}}); break;
      default: object->AddComponent<EdgeCollider2D>()->SetPoints({{-1, -1}, {0, 1}, {1, -1}}); break;
    }
    // Every fourth object, 15 in all, gets a body, so that moving and static colliders are mixed
    // in the results.
    if (i % 4 == 0) AddBody(*object, RigidbodyType2D::Dynamic);
  }
  run.StepFrames(10, 0.02f);  // let the bodies fall a little, as a scene would
  std::vector<std::string> found;
  const auto add = [&](const std::vector<std::string>& names) {
    found.insert(found.end(), names.begin(), names.end());
    // The bar marks the end of a query. Without it, a name that slipped from the end of one result
    // to the start of the next would go unseen.
    found.push_back("|");
  };
  for (int q = 0; q < 40; ++q) {
    // The query points come from the same generator as the scene, so adding or removing a draw
    // above changes all of them.
    const Vector2 p(place(random), place(random));
    add(Names(Physics2D::OverlapPointAll(p)));
    add(Names(Physics2D::OverlapCircleAll(p, 0.8f)));
    add(Names(Physics2D::OverlapBoxAll(p, {1, 0.5f}, 30.0f)));
    add(Names(Physics2D::RaycastAll(p, Vector2(place(random), place(random)), 4.0f)));
    add(Names(Physics2D::LinecastAll(p, Vector2(place(random), place(random)))));
  }
  return found;
}

TEST_F(Physics2DQueryTest, EveryQueryGivesTheSameOrderInEveryRun) {
  const std::vector<std::string> first = QueryEverything();
  const std::vector<std::string> second = QueryEverything();
  // The 40 rounds of 5 queries add 200 separators by themselves, so passing 400 takes more than
  // 200 names found.
  EXPECT_GT(first.size(), 400u);  // the queries really find things
  EXPECT_EQ(first, second);
}

TEST_F(Physics2DQueryTest, CastsListEachColliderOnceNearestFirstWithItsEntryPointAndNormal) {
  // Far is made before Near, so that order of entry and order of distance disagree.
  AddBox(*MakeObject("Far", {6, 0}), {1, 1});
  AddBox(*MakeObject("Near", {3, 0}), {1, 1});
  // Two circles and a box inside: one collider, so one hit.
  auto* wide = MakeObject("Wide", {4.5f, 0})->AddComponent<CapsuleCollider2D>();
  // Lying on its side, the capsule covers x from 3.9 to 5.1, in the gap between Near, which ends
  // at 3.5, and Far, which starts at 5.5.
  wide->SetSize({1.2f, 0.5f});
  wide->SetDirection(CapsuleDirection2D::Horizontal);

  // The direction has length 2 on purpose. Distances must still be in world units: Near's face is
  // at 2.5, and the fraction is 2.5 / 10 = 0.25 of the cast.
  const auto hits = Physics2D::RaycastAll({0, 0}, {2, 0}, 10.0f);
  EXPECT_THAT(Names(hits), ElementsAre("Near", "Wide", "Far"));
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
  EXPECT_NEAR(hits[0].point.x, 2.5f, 1e-4f);
  EXPECT_NEAR(hits[0].normal.x, -1.0f, 1e-4f);
  EXPECT_NEAR(hits[0].fraction, 0.25f, 1e-4f);
  EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 10.0f).collider->name(), "Near");
  // A cast of length 3 reaches Near at 2.5 and stops short of the capsule at 3.9.
  EXPECT_THAT(Names(Physics2D::RaycastAll({0, 0}, {1, 0}, 3.0f)), ElementsAre("Near"));
  EXPECT_EQ(Physics2D::Linecast({0, 0}, {4.4f, 0}).collider->name(), "Near");
  // Cast from the right, the segment meets the same three in reverse, since order follows the
  // distance from the start and not x.
  EXPECT_THAT(Names(Physics2D::LinecastAll({7, 0}, {0, 0})), ElementsAre("Far", "Wide", "Near"));
}

TEST_F(Physics2DQueryTest, ACastThatStartsInsideAColliderHitsItAtItsStart) {
  AddBox(*MakeObject("Around", {0, 0}), {2, 2});
  AddBox(*MakeObject("Ahead", {3, 0}), {1, 1});
  // The start at x = 0.5 is inside Around, which covers -1 to 1. It counts as a hit at distance 0
  // at the start point itself, with a normal that points back against the cast.
  const auto hits = Physics2D::RaycastAll({0.5f, 0}, {1, 0}, 10.0f);
  ASSERT_THAT(Names(hits), ElementsAre("Around", "Ahead"));
  EXPECT_EQ(hits[0].distance, 0.0f);
  EXPECT_EQ(hits[0].point, Vector2(0.5f, 0));
  EXPECT_EQ(hits[0].normal, Vector2(-1, 0));
  // A cast with no direction, like the segment of no length below, still finds what lies at its
  // start, and must not reach Ahead.
  EXPECT_THAT(Names(Physics2D::RaycastAll({0.5f, 0}, {0, 0}, 10.0f)), ElementsAre("Around"));
  EXPECT_THAT(Names(Physics2D::LinecastAll({0.5f, 0}, {0.5f, 0})), ElementsAre("Around"));
}

TEST_F(Physics2DQueryTest, LayerMasksChooseWhatEveryQuerySees) {
  const int water = Layers().NameToLayer("Water");
  const int ignore = Layers().NameToLayer("Ignore Raycast");
  // The four boxes share one place and one z, so results come in order of entry: Plain, Wet,
  // Hidden, Nine. Each expected list is a selection from that order.
  AddBox(*MakeObject("Plain", {0, 0}), {2, 2});
  GameObject* wet = MakeObject("Wet", {0, 0});
  wet->SetLayer(water);
  AddBox(*wet, {2, 2});
  GameObject* hidden = MakeObject("Hidden", {0, 0});
  hidden->SetLayer(ignore);
  AddBox(*hidden, {2, 2});
  GameObject* layer9 = MakeObject("Nine", {0, 0});
  layer9->SetLayer(9);
  AddBox(*layer9, {2, 2});

  const struct {
    const char* name;
    // Bit n stands for layer n, so `1u << 9` selects the object on layer 9 and 0 selects nothing.
    uint32_t mask;
    std::vector<std::string> expected;
  } cases[] = {
      {"the default leaves out Ignore Raycast", Physics2D::kDefaultRaycastLayers, {"Plain", "Wet", "Nine"}},
      {"every layer", Physics2D::kAllLayers, {"Plain", "Wet", "Hidden", "Nine"}},
      {"one named layer", LayerMask::GetMask({"Water"}), {"Wet"}},
      {"two named layers", LayerMask::GetMask({"Default", "Ignore Raycast"}), {"Plain", "Hidden"}},
      {"a bit", 1u << 9, {"Nine"}},
      {"nothing", 0u, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Names(Physics2D::OverlapPointAll({0, 0}, c.mask)), c.expected);
    // The shapes are placed so that each reaches all four boxes: this circle extends left to x =
    // 0.5 and the box below down to y = 0.5, both past the boxes' edges at 1. One list can thus
    // serve all five queries, and a name can be absent only because of the mask.
    EXPECT_EQ(Names(Physics2D::OverlapCircleAll({3, 0}, 2.5f, c.mask)), c.expected);
    EXPECT_EQ(Names(Physics2D::OverlapBoxAll({0, 3}, {1, 5}, 0.0f, c.mask)), c.expected);
    EXPECT_EQ(Names(Physics2D::RaycastAll({-5, 0}, {1, 0}, 10.0f, c.mask)), c.expected);
    EXPECT_EQ(Names(Physics2D::LinecastAll({0, -5}, {0, 5}, c.mask)), c.expected);
  }

  wet->SetLayer(0);  // a level moves a hit object to "Default"; the next query knows
  EXPECT_TRUE(Names(Physics2D::OverlapPointAll({0, 0}, LayerMask::GetMask({"Water"}))).empty());
}

// Sets its edge's points every frame to a segment that moves right, as a rope follows its ends.
class MovingEdge : public Behaviour {
 public:
  // Changed in the same Update as the points, so whoever reads it between updates learns where the
  // edge really is.
  float x = 0.0f;
  void Update() override {
    x += 0.1f;
    GetComponent<EdgeCollider2D>()->SetPoints({{x, -1}, {x, 1}});
  }
};

// Casts across where the edge is now, and across where it was a frame ago.
class Cutter : public Behaviour {
 public:
  int cutNow = 0;
  int cutBefore = 0;
  void Update() override {
    const float x = Find("Rope")->GetComponent<MovingEdge>()->x;
    // A slightly slanted line that crosses x at y = 0, in the middle of the edge, which runs from
    // y = -1 to 1.
    if (Physics2D::Linecast({x - 0.02f, -3}, {x + 0.02f, 3})) ++cutNow;
    // Stays between x - 0.12 and x - 0.08, so it can only meet an edge left at last frame's place,
    // 0.1 further left.
    if (Physics2D::Linecast({x - 0.12f, -3}, {x - 0.08f, 3})) ++cutBefore;
  }
};

TEST_F(Physics2DQueryTest, AnEdgeMovedEveryFrameIsCutWhereItIsNow) {
  GameObject* rope = MakeObject("Rope", {0, 0});
  rope->AddComponent<EdgeCollider2D>();
  rope->AddComponent<MovingEdge>();
  auto* cutter = MakeObject("Swipe", {0, 0})->AddComponent<Cutter>();
  // Each frame changes the points and then expects the cast to find them at once, so an edge
  // refreshed a frame late would raise cutBefore and lower cutNow.
  test.StepFrames(60);
  EXPECT_EQ(cutter->cutNow, 60);
  EXPECT_EQ(cutter->cutBefore, 0);
  // After 60 moves of 0.1 the edge stands at about x = 6, where this point is.
  EXPECT_THAT(Names(Physics2D::OverlapPointAll({6.0f, 0})), IsEmpty());  // an edge has no inside
}

// No frame is stepped in this test, so each change must reach the next query by itself, whether it
// was made on the object, its parent or the collider.
TEST_F(Physics2DQueryTest, QueriesSeeTransformsAndFieldsAsTheyAreNow) {
  GameObject* box = MakeObject("Box", {0, 0});
  BoxCollider2D* collider = AddBox(*box, {1, 1});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), collider);

  box->transform().SetPosition(Vector3(5, 0, 0));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
  EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), collider);

  GameObject* parent = MakeObject("Parent", {0, 0});
  // The box keeps its world place at x = 5 when it gets its parent, so moving the parent 5 to the
  // left brings it back to 0.
  box->transform().SetParent(&parent->transform());
  parent->transform().SetPosition(Vector3(-5, 0, 0));
  EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), collider);  // 5 right of a parent 5 left

  collider->SetOffset({0, 3});
  EXPECT_EQ(Physics2D::OverlapPoint({0, 3}), collider);
  parent->transform().SetLocalScale(Vector3(2, 2, 1));  // the box doubles, 10 right of the parent, offset 6 up
  // The parent is at x = -5, so the box is centred at -5 + 10 = 5 and at y = 6, and is now 2 wide.
  // It covers 4 to 6 by 5 to 7, and the point lies just inside the corner, which a missed scale of
  // place, offset or size would lose.
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 6.9f}), collider);
  // A size of 0.1 doubled by the parent covers x from 4.9 to 5.1, so the same point is now
  // outside.
  collider->SetSize({0.1f, 0.1f});
  EXPECT_EQ(Physics2D::OverlapPoint({5.9f, 6.9f}), nullptr);
}

TEST_F(Physics2DQueryTest, AColliderAtScaleZeroIsUnhittableAndComesBackAtScaleOne) {
  for (int kind = 0; kind < 5; ++kind) {
    SCOPED_TRACE(kind);
    TestRuntime run;
    GameObject* object = MakeObject("Thing", {0, 0});
    switch (kind) {
      case 0: AddBox(*object, {1, 1}); break;
      case 1: object->AddComponent<CircleCollider2D>(); break;
      case 2: object->AddComponent<CapsuleCollider2D>(); break;
      case 3: object->AddComponent<PolygonCollider2D>(); break;
      // A vertical edge through the origin, so that the circle and the horizontal line used below
      // would both meet it at full scale.
      default: object->AddComponent<EdgeCollider2D>()->SetPoints({{0, -1}, {0, 1}}); break;
    }
    // Kinds 0, 2 and 4 get a dynamic body and the others none, so both ways of holding a shape
    // pass through scale zero.
    if (kind % 2 == 0) AddBody(*object, RigidbodyType2D::Dynamic);
    object->transform().SetLocalScale(Vector3(0, 0, 1));
    // Stepping while the shape has no extent checks that the simulation copes with it as well as
    // the queries; the errors are looked at last.
    run.StepFrames(3, 0.02f);
    EXPECT_THAT(Physics2D::OverlapCircleAll({0, 0}, 0.3f), IsEmpty());
    EXPECT_FALSE(Physics2D::Linecast({-1, 0.1f}, {1, 0.1f}));
    object->transform().SetLocalScale(Vector3(1, 1, 1));
    // A dynamic object may have fallen during the three steps, so it is put back before the query
    // expects it at the origin.
    object->transform().SetPosition(Vector3::zero());
    EXPECT_THAT(Names(Physics2D::OverlapCircleAll({0, 0}, 0.3f)), ElementsAre("Thing"));
    EXPECT_THAT(run.Errors(), IsEmpty());
  }
}

TEST_F(Physics2DQueryTest, AConcavePolygonIsHitInsideItsOutlineOnly) {
  // An L: the notch at the top right is outside.
  auto* polygon = MakeObject("L", {0, 0})->AddComponent<PolygonCollider2D>();
  // The outline lacks the square from (1, 1) to (2, 2). The point (1.5, 1.5) is within its
  // bounding box but in that gap, so a test against the bounds would wrongly hit.
  polygon->SetPoints({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}});
  EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 1.5f}), polygon);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.5f}), polygon);
  EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}), nullptr);
  EXPECT_THAT(Names(Physics2D::OverlapPointAll({0.5f, 0.5f})), ElementsAre("L"));  // once, though cut in pieces
}

}  // namespace
}  // namespace engine::testing

// Trigger and collision reports of the 2D world: enter, stay on every step, exit; the pairs Box2D
// does not make; and scripts changing the world from inside the reports.
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsSettings2D.h"
#include "engine/scene/Objects.h"
#include "tests/support/LogCapture.h"
#include "tests/engine/physics/PhysicsTestSupport.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kStep = 0.02f;  // one frame, one physics step

class Physics2DContactTest : public ::testing::Test {
 protected:
  // The journal is shared by whatever journalling components run, so lines left by an earlier test
  // would be counted here if it were not emptied first.
  void SetUp() override { Journal().clear(); }
  void StepPhysics(int steps) { test.StepFrames(steps, kStep); }
  // Matches `part` anywhere in a line and keeps the journal's order, so a cut-off name such as
  // "Brush.TriggerE" selects both enters and exits while dropping the stays between them.
  std::vector<std::string> Lines(const std::string& part) const {
    std::vector<std::string> lines;
    for (const std::string& line : Journal()) {
      if (line.find(part) != std::string::npos) lines.push_back(line);
    }
    return lines;
  }
  // Built before SetUp runs. Tests that declare a runtime of their own step that one directly,
  // because StepPhysics advances just this one.
  TestRuntime test;
};

struct StayCase {
  const char* name;
  // Builds "Zone" (the trigger side) and "Visitor", overlapping from the start.
  std::function<void()> build;
};

// The box is 1 high and centred at y = -0.5, so its top surface lies at y = 0 and the heights used
// in the tests can be read as heights above the floor.
GameObject* Floor() {
  GameObject* floor = MakeObject("Floor", {0, -0.5f});
  AddBox(*floor, {20, 1});
  return floor;
}

const StayCase kStayCases[] = {
    {"a dynamic body resting (asleep) in a static trigger",
     [] {
       // The zone covers y from -1 to 2. The visitor's bottom starts at 0.51 - 0.5 = 0.01, so it
       // drops a hundredth of a unit onto the floor and is inside the zone from the first step
       // until it rests.
       Floor();
       AddBox(*MakeObject("Zone", {0, 0.5f}), {3, 3}, true);
       GameObject* visitor = MakeObject("Visitor", {0, 0.51f});
       AddBox(*visitor, {1, 1});
       AddBody(*visitor, RigidbodyType2D::Dynamic);
     }},
    {"a kinematic body over a static trigger",
     [] {
       // From this case on no body is dynamic. Box2D makes contacts by itself where at least one
       // body is dynamic, so these overlaps have to be found another way. The zone covers x from
       // -1.5 to 1.5 and the visitor 0 to 1, well clear of the borders.
       AddBox(*MakeObject("Zone", {0, 0}), {3, 3}, true);
       GameObject* visitor = MakeObject("Visitor", {0.5f, 0});
       AddBox(*visitor, {1, 1});
       AddBody(*visitor, RigidbodyType2D::Kinematic);
     }},
    {"a kinematic trigger over static geometry",
     [] {
       // Here the trigger carries the body and the visitor is a bare collider, the reverse of the
       // case before, so a search that starts from the visitor's body alone would miss the pair.
       GameObject* zone = MakeObject("Zone", {0, 0});
       AddBox(*zone, {3, 3}, true);
       AddBody(*zone, RigidbodyType2D::Kinematic);
       AddBox(*MakeObject("Visitor", {0.5f, 0}), {1, 1});
     }},
    {"a static trigger body under a kinematic body",
     [] {
       // The zone gets an explicit Static body, which must behave like the bare collider of the
       // second case.
       GameObject* zone = MakeObject("Zone", {0, 0});
       AddBox(*zone, {3, 3}, true);
       AddBody(*zone, RigidbodyType2D::Static);
       GameObject* visitor = MakeObject("Visitor", {0.5f, 0});
       AddBox(*visitor, {1, 1});
       AddBody(*visitor, RigidbodyType2D::Kinematic);
     }},
    {"two kinematic bodies, one a trigger",
     [] {
       GameObject* zone = MakeObject("Zone", {0, 0});
       AddBox(*zone, {3, 3}, true);
       AddBody(*zone, RigidbodyType2D::Kinematic);
       GameObject* visitor = MakeObject("Visitor", {0.5f, 0});
       AddBox(*visitor, {1, 1});
       AddBody(*visitor, RigidbodyType2D::Kinematic);
     }},
};

// Runs each way of overlapping through the same expectations, so that the reports do not depend on
// which side has a body, or on whether that body is awake.
TEST_F(Physics2DContactTest, ATriggerReportsStayOnEveryStepWhileOverlapping) {
  constexpr int kSteps = 120;  // long enough for a resting body to fall asleep
  for (const StayCase& c : kStayCases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh world; otherwise Find("Zone") could return the zone of an earlier
    // case.
    TestRuntime run;
    Journal().clear();
    c.build();
    // The journals go on after the build but before the first step, so the enter of that step is
    // already recorded.
    Find("Zone")->AddComponent<ContactJournal>();
    Find("Visitor")->AddComponent<ContactJournal>();
    run.StepFrames(kSteps, kStep);
    EXPECT_EQ(CountOf("Zone.TriggerEnter(Visitor)"), 1);
    // The first step gives the enter and each later one a stay: 120 steps make 1 enter and 119
    // stays. Both sides must get them, and no exit may appear when the body falls asleep.
    EXPECT_EQ(CountOf("Zone.TriggerStay(Visitor)"), kSteps - 1);
    EXPECT_EQ(CountOf("Visitor.TriggerEnter(Zone)"), 1);
    EXPECT_EQ(CountOf("Visitor.TriggerStay(Zone)"), kSteps - 1);
    EXPECT_EQ(CountOf("Zone.TriggerExit(Visitor)"), 0);
  }
}

// Backs the stay test: had the body stayed awake, the first case would show nothing about sleeping
// pairs. It takes that case by index 0 and steps the same 120 times, so reordering the table or
// changing the count there must be matched here.
TEST_F(Physics2DContactTest, TheRestingBodyOfTheStayCaseIsReallyAsleep) {
  kStayCases[0].build();
  StepPhysics(120);
  EXPECT_TRUE(Find("Visitor")->GetComponent<Rigidbody2D>()->IsSleeping());
}

TEST_F(Physics2DContactTest, TwoStaticCollidersNeverReport) {
  // Neither object has a body, so they overlap from x = 0 to 1 without a report. AddBox returns
  // the collider, through which the journal is attached to its object.
  AddBox(*MakeObject("Zone", {0, 0}), {3, 3}, true)->gameObject().AddComponent<ContactJournal>();
  AddBox(*MakeObject("Visitor", {0.5f, 0}), {1, 1});
  StepPhysics(5);
  EXPECT_THAT(Journal(), IsEmpty());
}

TEST_F(Physics2DContactTest, AKinematicBrushSweptByItsTransformEntersAndLeavesEachStaticTriggerInTurn) {
  // The triggers sit at x = 0, 2 and 4. Half widths of 0.25 + 0.25 mean an overlap while the
  // centres are less than 0.5 apart, so the brush leaves T0 at 0.5 long before it meets T1 at 1.5,
  // and the reports cannot interleave.
  for (int i = 0; i < 3; ++i) AddBox(*MakeObject("T" + std::to_string(i), {2.0f * i, 0}), {0.5f, 0.5f}, true);
  GameObject* brush = MakeObject("Brush", {-1, 0});
  AddBox(*brush, {0.5f, 0.5f});
  AddBody(*brush, RigidbodyType2D::Kinematic);
  brush->AddComponent<ContactJournal>();
  // The brush goes from -1 to 5 in 120 steps of 0.05, past the point 4.5 where it leaves T2, so
  // the last exit falls inside the run.
  brush->AddComponent<Mover>()->step = Vector3(0.05f, 0, 0);
  StepPhysics(120);  // 6 units to the right
  EXPECT_THAT(Lines("Brush.TriggerE"),
              ElementsAre("Brush.TriggerEnter(T0)", "Brush.TriggerExit(T0)", "Brush.TriggerEnter(T1)",
                          "Brush.TriggerExit(T1)", "Brush.TriggerEnter(T2)", "Brush.TriggerExit(T2)"));
  // Overlapping 0.5 + 0.5 units at 0.05 per step: about 20 steps of stay each.
  EXPECT_NEAR(CountOf("Brush.TriggerStay(T1)"), 19, 1);
}

// Copies the facts of the latest enter into fields, so that the test can check them after the
// steps are over.
class CollisionProbe : public Behaviour {
 public:
  int enters = 0;
  Vector2 normal;
  Vector2 relativeVelocity;
  std::string other;
  void OnCollisionEnter2D(Collision2D& collision) override {
    ++enters;
    // Contact 0 is read only if there is one; without it the normal keeps its earlier value and
    // the test's check on it would fail.
    if (collision.contactCount() > 0) normal = collision.GetContact(0).normal;
    relativeVelocity = collision.relativeVelocity();
    other = collision.gameObject().name();
  }
};

TEST_F(Physics2DContactTest, ACollisionReportsTheOtherSideAContactNormalTowardsTheReceiverAndTheImpactSpeed) {
  Floor()->AddComponent<ContactJournal>();
  GameObject* ball = MakeObject("Ball", {0, 2});
  // The ball's bottom starts at 2 - 0.25 = 1.75 above the floor. With a gravity of 9.81 it lands
  // after about 0.6 s, or 30 steps, at about 5.9 units per second, which leaves room for the
  // bounds of 20 stays and a speed of 4 below.
  ball->AddComponent<CircleCollider2D>()->SetRadius(0.25f);
  AddBody(*ball, RigidbodyType2D::Dynamic);
  auto* probe = ball->AddComponent<CollisionProbe>();
  ball->AddComponent<ContactJournal>();
  StepPhysics(60);
  // Exactly one enter also shows that the ball does not lose and regain the contact while it
  // settles.
  EXPECT_EQ(probe->enters, 1);
  EXPECT_EQ(probe->other, "Floor");
  EXPECT_NEAR(probe->normal.y, 1.0f, 1e-3f);  // from the floor up towards the ball
  EXPECT_GT(probe->relativeVelocity.y, 4.0f);  // the floor "comes up" at the falling ball
  EXPECT_EQ(CountOf("Floor.CollisionEnter(Ball)"), 1);
  EXPECT_GT(CountOf("Ball.CollisionStay(Floor)"), 20);

  // Ten steps are 0.2 s, in which a launch at 8 units per second carries the ball more than a unit
  // up. The journal has not been cleared, so a count of one also rules out an exit during the
  // earlier rest.
  ball->GetComponent<Rigidbody2D>()->SetVelocity({0, 8});
  StepPhysics(10);
  EXPECT_EQ(CountOf("Ball.CollisionExit(Floor)"), 1);
  EXPECT_EQ(CountOf("Floor.CollisionExit(Ball)"), 1);
}

TEST_F(Physics2DContactTest, ChangingABodyTypeWhileTouchingKeepsThePairWithoutAFalseExit) {
  kStayCases[0].build();
  Find("Zone")->AddComponent<ContactJournal>();
  StepPhysics(5);
  auto* body = Find("Visitor")->GetComponent<Rigidbody2D>();
  // Box2D drops a body's contacts when its type changes, and a kinematic body over a static zone
  // gets no new one. The pair must survive both changes without the zone noticing.
  body->SetBodyType(RigidbodyType2D::Kinematic);
  StepPhysics(5);
  body->SetBodyType(RigidbodyType2D::Dynamic);
  StepPhysics(5);
  EXPECT_EQ(CountOf("Zone.TriggerEnter(Visitor)"), 1);
  EXPECT_EQ(CountOf("Zone.TriggerExit(Visitor)"), 0);
  // Three runs of 5 steps make 15: one enter and 14 stays, with no step lost at either change of
  // type.
  EXPECT_EQ(CountOf("Zone.TriggerStay(Visitor)"), 14);
}

// Runs `action` in the zone's first trigger enter, then goes on journalling.
class OnFirstEnter : public Behaviour {
 public:
  // Empty once it has run; an enter that finds it empty does nothing.
  std::function<void(Collider2D& other)> action;
  void OnTriggerEnter2D(Collider2D& other) override {
    // The exchange clears the member before the call, so an enter raised from inside the action
    // cannot run it again. The function being called is held by a temporary, so it outlives the
    // emptied member.
    if (action) std::exchange(action, nullptr)(other);
  }
};

struct CallbackCase {
  const char* name;
  std::function<void(Collider2D& zone, Collider2D& visitor)> action;
  std::vector<std::string> expected;  // journal lines from the action on, over three steps
};

// Each action runs inside the zone's first enter, before the zone's own journal has written that
// enter. This is why the immediate destruction expects exits with no enter line ahead of them,
// while the other cases begin with the zone's enter.
TEST_F(Physics2DContactTest, ReportsMayCreateDestroyAndChangeTheWorld) {
  // The three steps can be read off the lists. For the zone made solid, the first gives the two
  // enters, the second the two trigger exits and two collision enters, and the third the two
  // collision stays.
  const CallbackCase cases[] = {
      {"destroy the visitor: the zone gets its exit when it goes, at the end of the frame",
       [](Collider2D&, Collider2D& visitor) { Destroy(&visitor.gameObject()); },
       {"Zone.TriggerEnter(Visitor)", "Zone.TriggerExit(Visitor)"}},
      {"destroy the visitor's collider at once: both sides exit there and then",
       [](Collider2D&, Collider2D& visitor) { DestroyImmediate(&visitor); },
       {"Zone.TriggerExit(Visitor)", "Visitor.TriggerExit(Zone)"}},
      {"disable the zone: both sides exit at the next step",
       [](Collider2D& zone, Collider2D&) { zone.SetEnabled(false); },
       {"Zone.TriggerEnter(Visitor)", "Visitor.TriggerEnter(Zone)", "Zone.TriggerExit(Visitor)",
        "Visitor.TriggerExit(Zone)"}},
      {"make the zone solid: the trigger pair ends and a collision begins",
       [](Collider2D& zone, Collider2D&) { zone.SetIsTrigger(false); },
       {"Zone.TriggerEnter(Visitor)", "Visitor.TriggerEnter(Zone)", "Zone.TriggerExit(Visitor)",
        "Visitor.TriggerExit(Zone)", "Zone.CollisionEnter(Visitor)", "Visitor.CollisionEnter(Zone)",
        "Zone.CollisionStay(Visitor)", "Visitor.CollisionStay(Zone)"}},
      {"make the visitor static: static against static ends the pair",
       [](Collider2D&, Collider2D& visitor) { visitor.attachedRigidbody()->SetBodyType(RigidbodyType2D::Static); },
       {"Zone.TriggerEnter(Visitor)", "Visitor.TriggerEnter(Zone)", "Zone.TriggerExit(Visitor)",
        "Visitor.TriggerExit(Zone)"}},
      {"make a new trigger where the visitor is: it enters at the next step",
       [](Collider2D&, Collider2D& visitor) {
         // The new trigger also overlaps the zone, but neither has a body, so no line between
         // those two is expected.
         GameObject* late = MakeObject("Late", Vector2(visitor.transform().position()));
         AddBox(*late, {2, 2}, true);
         late->AddComponent<ContactJournal>();
       },
       {"Zone.TriggerEnter(Visitor)", "Visitor.TriggerEnter(Zone)", "Zone.TriggerStay(Visitor)",
        "Visitor.TriggerStay(Zone)", "Visitor.TriggerEnter(Late)", "Late.TriggerEnter(Visitor)",
        "Zone.TriggerStay(Visitor)", "Visitor.TriggerStay(Zone)", "Visitor.TriggerStay(Late)",
        "Late.TriggerStay(Visitor)"}},
  };
  for (const CallbackCase& c : cases) {
    SCOPED_TRACE(c.name);
    TestRuntime run;
    Journal().clear();
    GameObject* zone = MakeObject("Zone", {0, 0});
    Collider2D* zoneCollider = AddBox(*zone, {3, 3}, true);
    // An index is kept, not an iterator, because the journal goes on growing and may reallocate.
    size_t actionAt = 0;
    // The lambda refers to locals of this iteration, which is sound because the frames that call
    // it are stepped before the iteration ends.
    zone->AddComponent<OnFirstEnter>()->action = [&](Collider2D& other) {
      actionAt = Journal().size();
      c.action(*zoneCollider, other);
    };
    // Must be added after OnFirstEnter: the expected lists count on the action running before this
    // journal writes its line for the same enter.
    zone->AddComponent<ContactJournal>();
    GameObject* visitor = MakeObject("Visitor", {0.5f, 0});
    AddBox(*visitor, {1, 1});
    // Without gravity the visitor stays in place, so an exit comes from the action and not from
    // falling out of the zone.
    AddBody(*visitor, RigidbodyType2D::Dynamic)->SetGravityScale(0.0f);
    visitor->AddComponent<ContactJournal>();
    run.StepFrames(3, kStep);
    const std::vector<std::string> after(Journal().begin() + static_cast<std::ptrdiff_t>(actionAt), Journal().end());
    EXPECT_EQ(after, c.expected);
    EXPECT_THAT(run.Errors(), IsEmpty());
  }
}


// An assets directory of its own with a physics config, removed afterwards.
class ConfigOnDisk {
 public:
  explicit ConfigOnDisk(const std::string& physicsJson) {
    // mkdtemp replaces the six X characters in place, so it needs a writable string that ends in
    // them; the finished name is then read back from `pattern`.
    std::string pattern = (std::filesystem::temp_directory_path() / "physics-config-XXXXXX").string();
    if (mkdtemp(pattern.data())) root_ = pattern;
    std::filesystem::create_directories(root_ / "config");
    // Each stream is a temporary, closed at the end of its statement, so both files are complete
    // when the constructor returns.
    std::ofstream(root_ / "config" / "layers.json") << R"({"layers": {"8": "Piece", "9": "Hair"}})";
    std::ofstream(root_ / "config" / "physics.json") << physicsJson;
  }
  // Deletes the whole tree, so the object must outlive a runtime that uses the directory;
  // declaring it before the runtime gives that order.
  ~ConfigOnDisk() { std::filesystem::remove_all(root_); }
  TestRuntime::Options Options() const {
    TestRuntime::Options options;
    options.assetsDirectory = root_.string();
    return options;
  }

 private:
  std::filesystem::path root_;
};

TEST_F(Physics2DContactTest, TheConfigFileReportsEachBadEntryAndKeepsTheGoodOnes) {
  // Entry 0 is good, entry 1 names a layer that layers.json lacks, and entry 2 is a number where a
  // pair belongs.
  const ConfigOnDisk config(R"({"gravity": [0, -20], "ignoreLayerCollisions": [["Piece", "Hair"], ["Piece", "Nope"], 3]})");
  LayerNames layers;
  layers.LoadFrom(config.Options().assetsDirectory + "/config/layers.json");
  PhysicsSettings2D settings;
  // Capturing starts after the layer names are loaded, so the messages compared below come from
  // the physics file alone.
  LogCapture log;
  settings.LoadFrom(config.Options().assetsDirectory + "/config/physics.json", layers);
  EXPECT_EQ(settings.gravity, Vector2(0, -20));
  EXPECT_TRUE(settings.GetIgnoreLayerCollision(8, 9));
  EXPECT_FALSE(settings.GetIgnoreLayerCollision(8, 8));
  // Two messages, in entry order and with indexes counted from 0. The good entry before them has
  // taken effect and adds no message.
  EXPECT_THAT(log.Messages(), ElementsAre(::testing::HasSubstr("ignoreLayerCollisions[1]: unknown layer 'Nope'"),
                                        ::testing::HasSubstr("ignoreLayerCollisions[2]: expected")));
}

TEST_F(Physics2DContactTest, TheCollisionMatrixKeepsIgnoredLayersApartUntilToldOtherwise) {
  const ConfigOnDisk config(R"({"ignoreLayerCollisions": [["Piece", "Hair"]]})");
  TestRuntime run(config.Options());
  Journal().clear();
  EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(8, 9));

  GameObject* floor = MakeObject("Floor", {0, 0});
  floor->SetLayer(9);
  AddBox(*floor, {10, 1});
  GameObject* piece = MakeObject("Piece", {0, 2});
  piece->SetLayer(8);
  AddBox(*piece, {1, 1});
  AddBody(*piece, RigidbodyType2D::Dynamic);
  piece->AddComponent<ContactJournal>();
  // Sixty steps are 1.2 s, enough for a fall of about 7 units at a gravity of 9.81, so the piece
  // ends far below the floor if nothing stops it.
  run.StepFrames(60, kStep);
  EXPECT_LT(piece->transform().position().y, -1.0f);  // through the floor
  EXPECT_THAT(Journal(), IsEmpty());

  // The floor and the piece already exist, so this also checks that a change to the matrix reaches
  // colliders made before it.
  Physics2D::IgnoreLayerCollision(8, 9, false);
  piece->transform().SetPosition(Vector3(0, 2, 0));
  // Clears the speed gathered in the long fall, so that the second drop starts from rest. The
  // floor's top is at 0.5 and the piece is 1 high, hence the resting height of 1.
  piece->GetComponent<Rigidbody2D>()->SetVelocity({0, 0});
  run.StepFrames(30, kStep);
  EXPECT_NEAR(piece->transform().position().y, 1.0f, 0.05f);  // on it
  EXPECT_EQ(CountOf("Piece.CollisionEnter(Floor)"), 1);
}

}  // namespace
}  // namespace engine::testing

// Particle systems: bursts and rates over time, lifetimes, looping, delays, the time they run
// on, children played with the parent, stopping and clearing, spaces, gravity, colour over the
// lifetime, what the renderer submits, and a system read from a scene file.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/EffectsModule.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Objects.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// A system set up while its object is inactive, so that it plays on awake with these settings:
// no rate, no bursts, long-lived particles at rest, a 1 s pass.
ParticleSystem* MakeSystem(const std::function<void(ParticleSystem&)>& setUp, Transform* parent = nullptr) {
  GameObject* object = GameObject::Create("Effect");
  if (parent) object->transform().SetParent(parent, false);
  // Has to come before AddComponent: on an active object the system would awake and start playing
  // before its settings are in place.
  object->SetActive(false);
  auto* system = object->AddComponent<ParticleSystem>();
  // These neutral values are set before setUp runs, so a test can override any of them. The 10 s
  // lifetime keeps particles from expiring in tests that count them over a shorter time.
  system->rateOverTime = 0.0f;
  system->startLifetime = 10.0f;
  system->startSpeed = 0.0f;
  system->duration = 1.0f;
  system->loop = false;
  setUp(*system);
  object->SetActive(true);
  return system;
}

// A plain number passes as the count and becomes a fixed range. With the default single cycle the
// interval plays no part; zero cycles means repeating until the pass ends.
ParticleSystemBurst Burst(float time, ParticleRange count, int cycles = 1, float interval = 0.01f) {
  ParticleSystemBurst burst;
  burst.time = time;
  burst.count = count;
  burst.cycleCount = cycles;
  burst.repeatInterval = interval;
  return burst;
}

struct BurstCase {
  const char* name;
  std::function<void(ParticleSystem&)> setUp;
  // The seconds are totals since the start and must not decrease within a case, because the test
  // steps by the difference between neighbours.
  std::vector<std::pair<double, int>> countAfter;  // seconds stepped → particleCount
};
void PrintTo(const BurstCase& c, std::ostream* out) { *out << c.name; }

class ParticleBurstTest : public ::testing::TestWithParam<BurstCase> {
 protected:
  TestRuntime test;
};

// Check times sit between events, so frame rounding cannot tip a count. Three cycles 0.1 s apart
// fire at 0, 0.1 and 0.2, giving 10, 20 and 30 at 0.05, 0.15 and 0.25. Endless cycles every 0.25 s
// fire at 0, 0.25, 0.5 and 0.75 of the 1 s pass: four, with none at its end. A rate of 10 has
// earned 2.5 particles after 0.25 s and shows 2; after the pass the total stays at 10.
const BurstCase kBurstCases[] = {
    {"ABurstAtZeroComesWithTheFirstFrame",
     [](ParticleSystem& s) { s.bursts = {Burst(0.0f, 30.0f)}; },
     {{0.0, 0}, {1.0 / 60.0, 30}, {0.9, 30}}},
    {"ALaterBurstWaitsForItsTime",
     [](ParticleSystem& s) { s.bursts = {Burst(0.5f, 12.0f)}; },
     {{0.4, 0}, {0.6, 12}}},
    {"CyclesRepeatAtTheirInterval",
     [](ParticleSystem& s) { s.bursts = {Burst(0.0f, 10.0f, 3, 0.1f)}; },
     {{0.05, 10}, {0.15, 20}, {0.25, 30}, {0.9, 30}}},
    {"EndlessCyclesRunToTheEndOfThePass",
     [](ParticleSystem& s) { s.bursts = {Burst(0.0f, 1.0f, 0, 0.25f)}; },
     {{0.1, 1}, {0.6, 3}, {2.0, 4}}},
    {"ALoopingSystemBurstsInEveryPass",
     [](ParticleSystem& s) { s.loop = true; s.bursts = {Burst(0.0f, 5.0f)}; },
     {{0.5, 5}, {1.5, 10}, {2.5, 15}}},
    {"WithoutLoopItBurstsOnce",
     [](ParticleSystem& s) { s.bursts = {Burst(0.0f, 5.0f)}; },
     {{2.5, 5}}},
    {"ProbabilityZeroNeverFires",
     [](ParticleSystem& s) { s.bursts = {Burst(0.0f, 5.0f)}; s.bursts[0].probability = 0.0f; },
     {{0.5, 0}}},
    {"MaxParticlesCaps",
     [](ParticleSystem& s) { s.maxParticles = 40; s.bursts = {Burst(0.0f, 100.0f)}; },
     {{0.5, 40}}},
    {"TheRateEmitsEvenlyAndOwesNoFraction",
     [](ParticleSystem& s) { s.rateOverTime = 10.0f; },
     {{0.25, 2}, {0.55, 5}, {0.95, 9}, {2.0, 10}}},
    {"ParticlesDieAtTheEndOfTheirLifetime",
     [](ParticleSystem& s) { s.startLifetime = 0.5f; s.bursts = {Burst(0.0f, 8.0f)}; },
     {{0.45, 8}, {0.55, 0}}},
    {"TheStartDelayHoldsTheFirstBurst",
     [](ParticleSystem& s) { s.startDelay = 0.5f; s.bursts = {Burst(0.0f, 6.0f)}; },
     {{0.45, 0}, {0.55, 6}}},
    {"TimeScaleZeroHoldsAScaledSystem",
     [](ParticleSystem& s) { Time().timeScale = 0.0f; s.bursts = {Burst(0.5f, 6.0f)}; },
     {{1.0, 0}}},
    {"AnUnscaledSystemRunsAtTimeScaleZero",
     [](ParticleSystem& s) { Time().timeScale = 0.0f; s.useUnscaledTime = true; s.bursts = {Burst(0.5f, 6.0f)}; },
     {{0.6, 6}}},
};

TEST_P(ParticleBurstTest, TheCountFollowsTheBurstsAndTheClock) {
  ParticleSystem* system = MakeSystem(GetParam().setUp);
  double stepped = 0.0;
  for (const auto& [seconds, count] : GetParam().countAfter) {
    // Steps just the time still missing. A first entry of 0.0 steps nothing and shows that playing
    // on awake emits no particles by itself.
    test.StepSeconds(seconds - stepped);
    stepped = seconds;
    EXPECT_EQ(system->particleCount(), count) << "after " << seconds << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleBurstTest, ::testing::ValuesIn(kBurstCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ParticleSystemTest : public ::testing::Test {
 protected:
  // Started with the test assets because the last test loads a scene file from them.
  TestRuntime test{TestAssets()};
};

TEST_F(ParticleSystemTest, ARandomCountStaysInItsRangeAndEffectsLeaveTheGameRandomAlone) {
  const float gameRandomBefore = [] {
    // Draws from a copy, which tells the generator's next value without advancing it. Had the
    // particles used the game's generator, the value drawn at the end would differ from this one.
    RandomSource copy = Random();
    return copy.value();
  }();
  // Twenty cycles of 3 to 6 particles give 60 to 120. The last cycle fires at about 0.19 s, well
  // before the count is taken at 0.5 s, and no particle has expired by then.
  ParticleSystem* system = MakeSystem([](ParticleSystem& s) { s.bursts = {Burst(0.0f, ParticleRange(3.0f, 6.0f), 20, 0.01f)}; });
  test.StepSeconds(0.5);
  EXPECT_GE(system->particleCount(), 60);
  EXPECT_LE(system->particleCount(), 120);
  EXPECT_EQ(Random().value(), gameRandomBefore);
}

TEST_F(ParticleSystemTest, ANonLoopingSystemStopsPlayingWhenItsLastParticleDies) {
  ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
    s.duration = 0.2f;
    s.startLifetime = 0.5f;
    s.bursts = {Burst(0.0f, 4.0f)};
  });
  // At 0.3 s the 0.2 s pass is over but the particles live until about 0.5 s, so the system is
  // still playing without emitting. At 0.6 s they are gone and playing ends by itself.
  test.StepSeconds(0.3);
  EXPECT_TRUE(system->isPlaying());
  EXPECT_FALSE(system->isEmitting());
  test.StepSeconds(0.3);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->isPlaying());
  system->Play();  // plays again from the start
  // The burst sits at time zero, so getting its four particles again shows that Play rewound the
  // clock.
  test.Step();
  EXPECT_EQ(system->particleCount(), 4);
}

TEST_F(ParticleSystemTest, StopKeepsTheLiveParticlesClearDropsThem) {
  // Looping, so the system would go on playing by itself and its end can be put down to Stop.
  ParticleSystem* system = MakeSystem([](ParticleSystem& s) { s.loop = true; s.rateOverTime = 20.0f; });
  test.StepSeconds(0.5);
  const int live = system->particleCount();
  ASSERT_GT(live, 0);
  system->Stop();
  EXPECT_FALSE(system->isPlaying());
  // Half a second at 20 a second would add about ten particles if emission went on, while the long
  // lifetime keeps the live ones from dying. An unchanged count therefore shows both.
  test.StepSeconds(0.5);
  EXPECT_EQ(system->particleCount(), live);  // no more emitted, none lost
  system->Clear();
  EXPECT_EQ(system->particleCount(), 0);
  system->Play();
  test.StepSeconds(0.5);
  EXPECT_GT(system->particleCount(), 0);
  // Does in one call what Stop and Clear did separately above.
  system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ChildSystemsPlayStopAndClearWithTheParent) {
  // All three have playing on awake turned off, so whatever plays later was started through the
  // parent.
  ParticleSystem* parent = MakeSystem([](ParticleSystem& s) { s.playOnAwake = false; s.loop = true; s.rateOverTime = 30.0f; });
  ParticleSystem* child = MakeSystem([](ParticleSystem& s) { s.playOnAwake = false; s.loop = true; s.rateOverTime = 30.0f; },
                                     &parent->transform());
  // Hung under the child rather than the parent, so that reaching it takes more than a walk over
  // direct children.
  ParticleSystem* grandchild = MakeSystem([](ParticleSystem& s) { s.playOnAwake = false; s.loop = true; s.rateOverTime = 30.0f; },
                                          &child->transform());
  parent->Play(false);
  EXPECT_TRUE(parent->isPlaying());
  EXPECT_FALSE(child->isPlaying());
  // The parent is already playing here, and the call must still reach the systems below it.
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  EXPECT_TRUE(grandchild->isPlaying());
  test.StepSeconds(0.5);
  EXPECT_GT(grandchild->particleCount(), 0);
  parent->Stop();
  EXPECT_FALSE(child->isPlaying() || grandchild->isPlaying());
  parent->Clear();
  EXPECT_EQ(parent->particleCount() + child->particleCount() + grandchild->particleCount(), 0);
}

TEST_F(ParticleSystemTest, DeactivatingStopsAndClearsAndReactivatingPlaysOnAwake) {
  ParticleSystem* system = MakeSystem([](ParticleSystem& s) { s.bursts = {Burst(0.0f, 7.0f)}; });
  test.Step();
  ASSERT_EQ(system->particleCount(), 7);
  system->gameObject().SetActive(false);
  EXPECT_EQ(system->particleCount(), 0);
  EXPECT_FALSE(system->isPlaying());
  system->gameObject().SetActive(true);
  // Seven and not fourteen: the earlier particles were dropped on deactivation, and the burst
  // fires again from a restarted clock.
  test.Step();
  EXPECT_EQ(system->particleCount(), 7);
}

TEST_F(ParticleSystemTest, WorldParticlesStayWhereTheyWereEmittedLocalOnesFollow) {
  // Returns a set-up function for the given space. The point shape and the zero speed from
  // MakeSystem put the single particle at the object's position and keep it there, so the bounds'
  // centre tells where it is.
  const auto emitOne = [](ParticleSystemSimulationSpace space) {
    return [space](ParticleSystem& s) {
      s.simulationSpace = space;
      s.shapeType = ParticleSystemShapeType::Point;
      s.bursts = {Burst(0.0f, 1.0f)};
    };
  };
  ParticleSystem* world = MakeSystem(emitOne(ParticleSystemSimulationSpace::World));
  ParticleSystem* local = MakeSystem(emitOne(ParticleSystemSimulationSpace::Local));
  // Emits both particles while the objects are still at the origin; moving the objects before this
  // step would make the two spaces look alike.
  test.Step();
  world->transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
  local->transform().SetPosition(Vector3(5.0f, 0.0f, 0.0f));
  test.Step();
  EXPECT_EQ(world->GetComponent<ParticleSystemRenderer>()->bounds().center, Vector3(0.0f, 0.0f, 0.0f));
  EXPECT_EQ(local->GetComponent<ParticleSystemRenderer>()->bounds().center, Vector3(5.0f, 0.0f, 0.0f));
}

TEST_F(ParticleSystemTest, GravityAndSpeedMoveAParticleAlongItsArc) {
  ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
    s.simulationSpace = ParticleSystemSimulationSpace::World;
    s.shapeType = ParticleSystemShapeType::Cone;
    // With no angle and no radius the cone shrinks to a single line, so the particle starts at the
    // object and flies straight up at speed 2.
    s.angle = 0.0f;
    s.radius = 0.0f;
    s.startSpeed = 2.0f;
    s.gravityModifier = 1.0f;
    s.bursts = {Burst(0.0f, 1.0f)};
  });
  test.StepFrames(60);  // the burst's particle has lived exactly 1 s
  ASSERT_EQ(system->particleCount(), 1);
  EXPECT_NEAR(system->particles()[0].position.x, 0.0f, 1e-4f);
  // After 1 s the height is 2 x 1 - 0.5 x 9.81 x 1, about -2.905. The tolerance is tight on
  // purpose: simply adding up velocity per frame at 60 frames a second would miss by about 0.08.
  EXPECT_NEAR(system->particles()[0].position.y, 2.0f - 0.5f * 9.81f, 1e-3f);
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheLifetime) {
  ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
    s.startLifetime = 1.0f;
    s.startColor = Color(1.0f, 0.5f, 0.0f, 1.0f);
    s.colorOverLifetime = {ParticleColorKey{0.0f, Color::white()}, ParticleColorKey{1.0f, Color(1.0f, 1.0f, 1.0f, 0.0f)}};
    s.startSize = 2.0f;
    s.sizeOverLifetime = Vector2(1.0f, 0.0f);
    s.bursts = {Burst(0.0f, 1.0f)};
  });
  // Thirty frames are 0.5 s, half of the 1 s lifetime.
  test.StepFrames(30);
  ASSERT_EQ(system->particleCount(), 1);
  const Particle& particle = system->particles()[0];
  // Alpha is halfway from the first key's 1 to the last key's 0.
  EXPECT_NEAR(system->ColorOf(particle).a, 0.5f, 1e-3f);
  // The keys are multiplied with the start colour: its green of 0.5 stays because both keys have
  // green 1.
  EXPECT_NEAR(system->ColorOf(particle).g, 0.5f, 1e-3f);
  // The start size 2 times the factor halfway from 1 to 0 gives 1.
  EXPECT_NEAR(system->SizeOf(particle), 1.0f, 1e-3f);
}

TEST_F(ParticleSystemTest, TheRendererSubmitsOneQuadAParticleAtItsSortingOrder) {
  ParticleSystem* system = MakeSystem([](ParticleSystem& s) {
    s.startSize = 0.5f;
    s.bursts = {Burst(0.0f, 3.0f)};
  });
  // MakeSystem adds just the particle system, so finding a renderer shows that one came with it.
  auto* renderer = system->GetComponent<ParticleSystemRenderer>();
  ASSERT_TRUE(renderer);
  renderer->sortingOrder = 11111;
  system->transform().SetLocalScale(Vector3(2.0f, 2.0f, 2.0f));
  test.Step();
  const DrawList& frame = Rendering().lastFrame();
  ASSERT_EQ(frame.commands().size(), 1u);
  const DrawCommand& command = frame.commands()[0];
  EXPECT_EQ(command.state.key.order, 11111);
  // Three particles with four corners each make 12 vertices, and two triangles each make 18
  // indices. All of them share one command.
  EXPECT_EQ(command.vertexCount, 12);
  EXPECT_EQ(command.indexCount, 18);
  // No material or texture was set on the renderer, so the default particle texture is expected.
  EXPECT_EQ(command.state.texture, Effects().defaultParticleTexture().get());
  const DrawVertex& corner = frame.vertices()[command.firstVertex];
  // The first two corners of a quad lie on the same horizontal edge, so their distance in x is the
  // drawn width.
  EXPECT_NEAR(std::abs(frame.vertices()[command.firstVertex + 1].position.x - corner.position.x), 1.0f, 1e-4f);  // 0.5 x scale 2
}

TEST_F(ParticleSystemTest, ASceneFileSetsEveryKindOfField) {
  ASSERT_TRUE(test.LoadScene("Particles"));
  // The streamed message is evaluated only when the expectation fails, so front() is not called on
  // an empty list.
  EXPECT_TRUE(test.Errors().empty()) << test.Errors().front();
  auto* system = Find("Fireworks")->GetComponent<ParticleSystem>();
  ASSERT_TRUE(system);
  EXPECT_EQ(system->simulationSpace, ParticleSystemSimulationSpace::World);
  EXPECT_EQ(system->shapeType, ParticleSystemShapeType::Circle);
  EXPECT_FLOAT_EQ(system->startSpeed.min, 2.0f);
  EXPECT_FLOAT_EQ(system->startSpeed.max, 4.0f);
  EXPECT_FLOAT_EQ(system->startLifetime.min, 1.5f);
  ASSERT_EQ(system->bursts.size(), 1u);
  EXPECT_FLOAT_EQ(system->bursts[0].count.max, 40.0f);
  ASSERT_EQ(system->colorOverLifetime.size(), 2u);
  EXPECT_EQ(system->GetComponent<ParticleSystemRenderer>()->sortingOrder, 20);
  // The path names a child under its parent; playing the parent below must start this system too.
  auto* child = Find("Fireworks/Sparks")->GetComponent<ParticleSystem>();
  ASSERT_TRUE(child);
  // Still stopped after loading, so the Play that follows is what starts both systems.
  EXPECT_FALSE(system->isPlaying());
  system->Play();
  EXPECT_TRUE(child->isPlaying());
  test.Step();
  EXPECT_EQ(system->particleCount(), 40);
  EXPECT_EQ(child->gameObject().GetComponents<ParticleSystemRenderer>().size(), 1u);  // added once, with the system
}

}  // namespace
}  // namespace engine::testing

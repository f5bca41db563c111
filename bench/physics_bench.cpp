// Cost of the 2D physics: 500 dynamic bodies falling into a box and piling up, stepped 600 times
// through the whole frame (sync, step, write-back, contact reports); and 10,000 OverlapPointAll
// queries among 500 resting bodies.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kBodies = 500;
constexpr float kStep = 0.02f;

engine::RuntimeConfig QuietConfig() {
  engine::RuntimeConfig config;
  config.echoLog = false;
  return config;
}

void AddWall(const char* name, Vector2 center, Vector2 size) {
  GameObject* wall = GameObject::Create(name);
  wall->transform().SetPosition(center);
  wall->AddComponent<engine::BoxCollider2D>()->SetSize(size);
}

// A 12 x 40 box of walls and 500 bodies (boxes and circles, half a unit) in a grid above its floor.
void BuildPile() {
  AddWall("Floor", {0, -0.5f}, {14, 1});
  AddWall("Left", {-6.5f, 20}, {1, 40});
  AddWall("Right", {6.5f, 20}, {1, 40});
  for (int i = 0; i < kBodies; ++i) {
    GameObject* body = GameObject::Create("Body" + std::to_string(i));
    body->transform().SetPosition(Vector3(-5.5f + 0.55f * static_cast<float>(i % 20) + 0.1f * static_cast<float>((i / 20) % 2),
                                          1.0f + 0.6f * static_cast<float>(i / 20), 0));
    if (i % 2 == 0) {
      body->AddComponent<engine::BoxCollider2D>()->SetSize({0.5f, 0.5f});
    } else {
      body->AddComponent<engine::CircleCollider2D>()->SetRadius(0.25f);
    }
    body->AddComponent<engine::Rigidbody2D>();
  }
}

void BM_Step500DynamicBodies600Times(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    {
      engine::Runtime runtime(QuietConfig());
      BuildPile();
      runtime.Step(kStep);  // the first frame makes the bodies; it is not part of the 600 steps
      state.ResumeTiming();
      for (int i = 0; i < 600; ++i) runtime.Step(kStep);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  state.counters["time_per_step"] =
      benchmark::Counter(600.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_Step500DynamicBodies600Times)->Unit(benchmark::kMillisecond);

void BM_10000OverlapPointAllAmong500Bodies(benchmark::State& state) {
  engine::Runtime runtime(QuietConfig());
  BuildPile();
  for (int i = 0; i < 600; ++i) runtime.Step(kStep);  // let the pile settle
  std::mt19937 random(7);
  std::uniform_real_distribution<float> x(-6.0f, 6.0f);
  std::uniform_real_distribution<float> y(0.0f, 10.0f);
  std::vector<Vector2> points;
  for (int i = 0; i < 10000; ++i) points.emplace_back(x(random), y(random));
  size_t found = 0;
  for (auto _ : state) {
    for (const Vector2& point : points) found += engine::Physics2D::OverlapPointAll(point).size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["hits_per_query"] =
      static_cast<double>(found) / (10000.0 * static_cast<double>(state.iterations()));
  state.counters["time_per_query"] =
      benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::OneK::kIs1000);
}
BENCHMARK(BM_10000OverlapPointAllAmong500Bodies)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();

// Cost of the engine core: loading a scene of 2,000 objects, and one frame of 2,000 behaviours.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/TimeState.h"

namespace {

using engine::Behaviour;
using engine::GameObject;

// Turns its object about z at `speed` degrees a second, scaled by the frame's delta time: at 90
// and a 1/60 s step that is 1.5 degrees a frame.
class Spinner : public Behaviour {
 public:
  float speed = 90.0f;
  void Update() override {
    transform().Rotate(engine::Vector3(0, 0, speed * engine::Time().deltaTime));
  }
};

// Runs during static initialisation, before main, so the type is registered by the time a scene is
// loaded. The two strings must match the "type" and "fields" keys written by SceneOnDisk.
[[maybe_unused]] const auto spinnerType =
    engine::RegisterType<Spinner>("BenchSpinner").Base<Behaviour>().Field("speed", &Spinner::speed);

// An assets directory with one scene of `count` objects (each with a behaviour), in a temp dir.
class SceneOnDisk {
 public:
  explicit SceneOnDisk(int count) {
    // mkdtemp overwrites the X's in place, hence a mutable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "core-bench-XXXXXX").string();
    if (mkdtemp(pattern.data())) root_ = pattern;
    std::filesystem::create_directories(root_ / "scenes");
    nlohmann::json objects = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
      // Rows of 40, ids from 1: i = 85 gets id 86, position (5, 2, 0) and speed 130. Speeds run
      // from 45 to 134.
      objects.push_back({{"id", i + 1},
                         {"name", "Spinner" + std::to_string(i)},
                         {"transform", {{"position", {i % 40, i / 40, 0}}, {"rotation", {0, 0, i}}}},
                         {"components", {{{"type", "BenchSpinner"}, {"fields", {{"speed", 45 + i % 90}}}}}}});
    }
    // The temporary stream closes at the end of this statement, so the file is fully written
    // before a load reads it.
    std::ofstream(root_ / "scenes" / "Crowd.json") << nlohmann::json{{"objects", objects}}.dump();
  }
  ~SceneOnDisk() { std::filesystem::remove_all(root_); }
  std::string Root() const { return root_.string(); }

 private:
  std::filesystem::path root_;
};

engine::RuntimeConfig ConfigFor(const std::string& assets) {
  engine::RuntimeConfig config;
  config.assetsDirectory = assets;
  config.echoLog = false;
  return config;
}

void BM_LoadSceneOf2000Objects(benchmark::State& state) {
  const SceneOnDisk disk(2000);
  // Declared after `disk`, so it is destroyed first and the assets directory outlasts it.
  engine::Runtime runtime(ConfigFor(disk.Root()));
  for (auto _ : state) {
    runtime.scenes.LoadScene("Crowd");
    runtime.scenes.PerformPendingLoad();
    benchmark::DoNotOptimize(runtime.scenes.GetActiveScene().rootCount());
  }
}
BENCHMARK(BM_LoadSceneOf2000Objects)->Unit(benchmark::kMillisecond);

void BM_FrameOf2000Behaviours(benchmark::State& state) {
  const SceneOnDisk disk(2000);
  engine::Runtime runtime(ConfigFor(disk.Root()));
  runtime.scenes.LoadScene("Crowd");
  runtime.scenes.PerformPendingLoad();
  // One untimed frame, so what the first step after the load costs stays out of the figure.
  runtime.Step(1.0f / 60.0f);
  for (auto _ : state) runtime.Step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameOf2000Behaviours)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

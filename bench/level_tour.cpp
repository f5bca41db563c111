// Memory over a tour of every level: Home, then each level's scene (every assets/scenes/LvN.json,
// in level order) played for half a second and left for Home again, twice round. Resident memory
// (VmRSS) at Home at the start, after the first tour and after the second: what a left level
// loaded must be released, so the two tours end alike. Drawn headless (SDL's offscreen software
// renderer at 540 x 960), so every picture is loaded and uploaded as in a run, with the
// program's heap setting (KeepLargeBlocksOutOfTheHeap). Goal: at most 200 MB, flat over round trips.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Heap.h"
#include "engine/render/RenderModule.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kFramesInAScene = 30;

double ResidentMegabytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
  }
  return 0.0;
}

// The level scenes, Lv1 first.
std::vector<std::string> LevelScenes(const std::string& assets) {
  std::vector<int> numbers;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(assets) / "scenes")) {
    const std::string name = entry.path().stem().string();
    if (name.size() > 2 && name.rfind("Lv", 0) == 0 && std::all_of(name.begin() + 2, name.end(), ::isdigit)) {
      numbers.push_back(std::stoi(name.substr(2)));
    }
  }
  std::sort(numbers.begin(), numbers.end());
  std::vector<std::string> scenes;
  for (int number : numbers) scenes.push_back("Lv" + std::to_string(number));
  return scenes;
}

// The load happens at the end of the first frame, as in the program.
bool Play(Runtime& runtime, const std::string& scene) {
  if (!runtime.scenes.LoadScene(scene)) return false;
  for (int frame = 0; frame <= kFramesInAScene; ++frame) runtime.Step(kFrame);
  return true;
}

void BM_TourOfEveryLevel(benchmark::State& state) {
  KeepLargeBlocksOutOfTheHeap();
  RuntimeConfig config;
  config.echoLog = false;
  config.drawFrames = true;
  config.prefsOnDisk = false;
  Runtime runtime(config);
  Rendering().window.width = 540;
  Rendering().window.height = 960;
  std::string error;
  if (!Rendering().Open(error) || !Play(runtime, "Home")) {
    state.SkipWithError("Home or the renderer did not open");
    return;
  }
  const std::vector<std::string> levels = LevelScenes(runtime.config().assetsDirectory);
  state.counters["home_mb"] = ResidentMegabytes();
  int tour = 0;
  for (auto _ : state) {
    for (const std::string& level : levels) {
      if (!Play(runtime, level) || !Play(runtime, "Home")) {
        state.SkipWithError((level + " did not load").c_str());
        return;
      }
    }
    state.counters["after_tour_" + std::to_string(++tour) + "_mb"] = ResidentMegabytes();
  }
  state.counters["levels"] = static_cast<double>(levels.size());
}
BENCHMARK(BM_TourOfEveryLevel)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

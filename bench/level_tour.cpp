// Memory over a tour of every level: Home, then each level's scene (every assets/scenes/LvN.json,
// in level order) played for half a second and left for Home again, twice round. Resident memory
// (VmRSS) at Home at the start, after the first tour and after the second: what a left level
// loaded must be released, so the two tours end alike. With $DISPLAY set the tour is drawn in a
// window (the game's renderer and the graphics driver, as the program draws); without one
// headless (SDL's offscreen software renderer at 540 x 960), so every picture is still loaded
// and uploaded as in a run. One process measures one of the two: the driver a window loads
// would stay in a headless tour after it. The heap is set as the program sets it
// (KeepLargeBlocksOutOfTheHeap). Goal: at most 200 MB, flat over round trips.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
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
  const bool inAWindow = std::getenv("DISPLAY") != nullptr;
  KeepLargeBlocksOutOfTheHeap();
  RuntimeConfig config;
  config.echoLog = false;
  config.drawFrames = true;
  config.useWindow = inAWindow;
  config.prefsOnDisk = false;
  Runtime runtime(config);
  if (!inAWindow) {
    Rendering().window.width = 540;
    Rendering().window.height = 960;
  }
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
  state.counters["in_a_window"] = inAWindow ? 1.0 : 0.0;
}
BENCHMARK(BM_TourOfEveryLevel)->Iterations(2)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();

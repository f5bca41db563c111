#pragma once
// Runtime: one run of the engine. It owns the log, time, input, prefs, assets, the modules and
// the World (objects, scheduler, lifecycle and scenes), and steps the frame. This header only
// names the services: include the header of each one you use (engine/time/TimeState.h for
// Time(), engine/input/InputState.h for Input()...). Tests make one per test;
// the program makes one. While it exists it is the current Runtime, which the free functions
// below (Time(), Input(), Prefs() ...) and Ref<T> use.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Module.h"

namespace engine {

class AssetDatabase;
class InputState;
class LayerNames;
class Lifecycle;
class Logger;
class ObjectTable;
class PrefsStore;
class RandomSource;
class SceneManager;
class Scheduler;
class World;
struct TimeState;

// The shipped assets/ folder of this build's source tree.
std::string DefaultAssetsDirectory();

struct RuntimeConfig {
  std::string assetsDirectory = DefaultAssetsDirectory();
  // Where the prefs database ("prefs.sqlite"), the log and the events file live.
  std::string dataDirectory;
  // False keeps prefs in memory (most tests: a durable file costs several disk flushes).
  bool prefsOnDisk = true;
  uint64_t randomSeed = 0x5eed;
  int screenWidth = 1080;
  int screenHeight = 1920;
  bool echoLog = true;
  // The program sets these; tests keep the defaults (no window, no sound device, nothing drawn).
  bool useWindow = false;       // a real window (else the offscreen driver when drawing)
  bool drawFrames = false;      // render with SDL (else the null backend)
  // With drawFrames: frames are collected as usual but reach the SDL renderer only when one is
  // captured (a screenshot). Headless runs: the same game, without drawing what nobody sees.
  bool drawCapturedFramesOnly = false;
  bool useAudioDevice = false;
  std::string servicesFile;     // --services
};

class Runtime {
 public:
  explicit Runtime(RuntimeConfig config = {});
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  static Runtime& Current();
  static Runtime* TryCurrent();

  // One frame of `unscaledDeltaSeconds` (docs/architecture.md has the order of its steps).
  void Step(float unscaledDeltaSeconds);

  template <class M, class... Args>
  M& AddModule(Args&&... args) {
    auto module = std::make_unique<M>(std::forward<Args>(args)...);
    M& added = *module;
    modules.push_back(std::move(module));
    return added;
  }
  template <class M>
  M* FindModule() const {
    for (const auto& module : modules) {
      if (auto* found = dynamic_cast<M*>(module.get())) return found;
    }
    return nullptr;
  }

  // Runs `callback` at step 8 of a later frame (never inside the current one): how SDK
  // callbacks reach the game loop.
  void PostToMainLoop(std::function<void()> callback);

  // Application focus and pause, as the platform reports them.
  void SetApplicationFocus(bool hasFocus);
  void SetApplicationPause(bool paused);

  void RequestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // Frames per second that a windowed program paces its wall-clock frames to (the game's target
  // frame rate); 0 or less means the usual 60. Headless runs and tests step their own deltas.
  int targetFrameRate = 60;

  const RuntimeConfig& config() const { return config_; }

 private:
  struct Services;
  RuntimeConfig config_;
  Runtime* previous_ = nullptr;
  std::unique_ptr<Services> services_;  // destroyed last: the modules and the World use them

 public:
  // The services, in construction order (Runtime.cpp). The World's objects go before the
  // modules, and the modules before the services their destructors may use.
  Logger& log;
  LayerNames& layers;
  TimeState& time;
  RandomSource& random;
  InputState& input;
  PrefsStore& prefs;
  AssetDatabase& assets;
  std::vector<std::unique_ptr<Module>> modules;

 private:
  std::unique_ptr<World> world_;

 public:
  World& world;
  // The World's parts, as the game's code and the modules reach them.
  ObjectTable& objects;
  Scheduler& scheduler;
  Lifecycle& lifecycle;
  SceneManager& scenes;

 private:
  void RunFixedSteps();
  void DeliverMainLoopCallbacks();

  struct Posted {
    int frame;
    std::function<void()> callback;
  };
  std::vector<Posted> posted_;
  double fixedAccumulator_ = 0.0;
  bool quitRequested_ = false;
  bool returnFreeHeapAfterFrame_ = false;  // the frame that follows a scene load
};

// The services of the current Runtime, as the game's code reads them.
TimeState& Time();
InputState& Input();
PrefsStore& Prefs();
RandomSource& Random();
SceneManager& Scenes();
AssetDatabase& Assets();
LayerNames& Layers();

}  // namespace engine

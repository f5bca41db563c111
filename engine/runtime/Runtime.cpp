/*
 * Builds one run of the engine and steps it frame by frame. Construction makes this Runtime the
 * current one, then creates its services, the World that uses them, and the modules; destruction
 * unloads the scenes and hands "current" back to the Runtime before it. Step updates the shared
 * clock first, and then input, lifecycle, fixed steps, modules and scheduler all work from that
 * clock in a set order. Work that must not interrupt a frame waits: posted callbacks for a later
 * frame, scene loads for the frame's end.
 */
#include "engine/runtime/Runtime.h"

#include <algorithm>
#include <cassert>
#include <filesystem>

#include "BuildPaths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/core/Heap.h"
#include "engine/core/LayerNames.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/input/InputState.h"
#include "engine/runtime/ModuleRegistry.h"
#include "engine/scene/World.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/TimeState.h"

namespace engine {

namespace {
Runtime* currentRuntime = nullptr;

// An empty result means no file. A directory that can't be created raises no exception here: the
// path is returned all the same, and the trouble shows when it is opened.
std::string PrefsPathIn(const std::string& dataDirectory, bool onDisk) {
  if (dataDirectory.empty() || !onDisk) return {};
  std::error_code error;
  std::filesystem::create_directories(dataDirectory, error);
  return (std::filesystem::path(dataDirectory) / "prefs.sqlite").string();
}

// The logger must be current before the members that may log while they are built.
Logger& MakeCurrent(Logger& log, bool echo) {
  log.SetEcho(echo);
  Logger::SetCurrent(&log);
  return log;
}
}  // namespace

// The macro has to be a string literal, since it is joined to "/assets" at compile time.
std::string DefaultAssetsDirectory() { return TINYTASKS_SOURCE_DIR "/assets"; }

struct Runtime::Services {
  // The comma expression makes the log current and then yields the seed. It sits on the first
  // member whose constructor takes an argument, so input, prefs and assets are built with logging
  // in place.
  explicit Services(const RuntimeConfig& config)
      : random((MakeCurrent(log, config.echoLog), config.randomSeed)),
        input(config.screenWidth, config.screenHeight),
        prefs(PrefsPathIn(config.dataDirectory, config.prefsOnDisk)),
        assets(config.assetsDirectory) {}

  // Declaration order is construction order, so log must stay first: MakeCurrent uses it while
  // random is being initialized. Being first also makes it the last to be destroyed.
  Logger log;
  LayerNames layers;
  TimeState time;
  RandomSource random;
  InputState input;
  PrefsStore prefs;
  AssetDatabase assets;
};

// Current() already answers with this object while Services is being built, before references such
// as time are bound. Constructors run from there can't use Time() or Prefs().
Runtime::Runtime(RuntimeConfig config)
    : config_(std::move(config)),
      previous_(std::exchange(currentRuntime, this)),
      services_(std::make_unique<Services>(config_)),
      log(services_->log),
      layers(services_->layers),
      time(services_->time),
      random(services_->random),
      input(services_->input),
      prefs(services_->prefs),
      assets(services_->assets),
      world_(std::make_unique<World>(time, assets, layers, config_.assetsDirectory + "/scenes")),
      world(*world_),
      objects(world.objects),
      scheduler(world.scheduler),
      lifecycle(world.lifecycle),
      scenes(world.scenes) {
  layers.LoadFrom(config_.assetsDirectory + "/config/layers.json");
  modules = CreateRegisteredModules(*this);
  // The handler walks modules when the event fires, so modules added later by AddModule are told
  // too.
  scenes.sceneUnloading.Add([this](Scene& scene) {
    for (auto& module : modules) module->SceneUnloading(scene);
  });
}

Runtime::~Runtime() {
  // Done in the body, while this Runtime is still current and its modules and services are alive;
  // the members go only after the body ends.
  scenes.UnloadAll();
  Logger::SetCurrent(previous_ ? &previous_->log : nullptr);
  currentRuntime = previous_;
}

Runtime& Runtime::Current() {
  // The assert vanishes in NDEBUG builds, so a caller that may run without a Runtime should use
  // TryCurrent and test for null.
  assert(currentRuntime && "no Runtime is running");
  return *currentRuntime;
}

Runtime* Runtime::TryCurrent() { return currentRuntime; }

void Runtime::Step(float unscaledDeltaSeconds) {
  // A negative delta counts as 0 and a long one is cut. With a maximum of 0.1, a 0.5 second frame
  // advances unscaledTime by 0.1, but realtimeSinceStartup by the full 0.5.
  const float unscaled = std::min(std::max(unscaledDeltaSeconds, 0.0f), time.maximumDeltaTime);
  time.frameCount += 1;
  time.unscaledDeltaTime = unscaled;
  time.deltaTime = unscaled * time.timeScale;
  time.unscaledTime += unscaled;
  time.realtimeSinceStartup += unscaledDeltaSeconds;
  time.time += time.deltaTime;

  input.BeginFrame();                                             // 1
  lifecycle.RunPendingStarts();                                   // 2
  RunFixedSteps();                                                // 3
  for (auto& module : modules) module->DispatchPointer();         // 4
  // Repeated so that behaviours made ready by the fixed steps or pointer events get Start before
  // their first Update.
  lifecycle.RunPendingStarts();
  lifecycle.RunUpdate();
  scheduler.RunDue();                                             // 5
  for (auto& module : modules) module->AdvanceTweens();           // 6
  lifecycle.RunLateUpdate();                                      // 7
  for (auto& module : modules) module->LateAdvance();
  // Comes before Render, so what the callbacks change is drawn in this same frame.
  DeliverMainLoopCallbacks();                                     // 8
  for (auto& module : modules) module->Render();                  // 9
  world.RunDueDestroys();                                         // 10
  lifecycle.Compact();
  // The frame after a scene load has also released what the renderer and the mixer kept of the
  // old scene: the heap's free pages go back to the system then.
  if (returnFreeHeapAfterFrame_) ReturnFreeHeapToTheSystem();
  // Read before the load runs, to be acted on a frame later: a load at the end of frame 10 returns
  // the heap's pages at the end of frame 11.
  returnFreeHeapAfterFrame_ = scenes.isLoadPending();
  scenes.PerformPendingLoad();
}

void Runtime::RunFixedSteps() {
  // Uses scaled time, so a timeScale of 0 adds nothing. With steps of 0.02, a frame of 0.05 on an
  // empty accumulator runs two steps and carries 0.01 over.
  fixedAccumulator_ += time.deltaTime;
  const float frameDelta = time.deltaTime;
  // A small tolerance keeps a frame of exactly fixedDeltaTime from missing its step to rounding.
  while (time.fixedDeltaTime > 0.0f && fixedAccumulator_ + 1e-7 >= time.fixedDeltaTime) {
    fixedAccumulator_ -= time.fixedDeltaTime;
    time.fixedTime += time.fixedDeltaTime;
    time.inFixedTimeStep = true;
    // Code inside a step reads the step length from deltaTime; the frame's own value is put back
    // after each step.
    time.deltaTime = time.fixedDeltaTime;
    lifecycle.RunFixedUpdate();
    for (auto& module : modules) module->FixedStep(time.fixedDeltaTime);
    scheduler.RunFixedStep();
    time.inFixedTimeStep = false;
    time.deltaTime = frameDelta;
  }
  // The share of a step left over: 0.01 of 0.02 gives 0.5. The clamp is needed because the
  // tolerance above can leave the accumulator slightly below zero.
  const double fraction = time.fixedDeltaTime > 0.0f ? fixedAccumulator_ / time.fixedDeltaTime : 0.0;
  for (auto& module : modules) module->AfterFixedSteps(static_cast<float>(std::clamp(fraction, 0.0, 1.0)));
}

void Runtime::PostToMainLoop(std::function<void()> callback) {
  posted_.push_back(Posted{time.frameCount, std::move(callback)});
}

void Runtime::DeliverMainLoopCallbacks() {
  // Only callbacks posted in earlier frames: a callback never runs inside the frame of its call.
  std::vector<Posted> due;
  // Due entries are moved out before any is called, because a callback may post again and so
  // change posted_. One posted in frame 7 is kept in frame 7 and runs in frame 8.
  std::erase_if(posted_, [&](Posted& posted) {
    if (posted.frame >= time.frameCount) return false;
    due.push_back(std::move(posted));
    return true;
  });
  for (auto& posted : due) posted.callback();
}

// Each call looks up the current Runtime again. Don't keep the reference beyond that Runtime's
// life.
TimeState& Time() { return Runtime::Current().time; }
InputState& Input() { return Runtime::Current().input; }
PrefsStore& Prefs() { return Runtime::Current().prefs; }
RandomSource& Random() { return Runtime::Current().random; }
SceneManager& Scenes() { return Runtime::Current().scenes; }
AssetDatabase& Assets() { return Runtime::Current().assets; }
LayerNames& Layers() { return Runtime::Current().layers; }

void Runtime::SetApplicationFocus(bool hasFocus) { lifecycle.BroadcastApplicationFocus(hasFocus); }
void Runtime::SetApplicationPause(bool paused) { lifecycle.BroadcastApplicationPause(paused); }

}  // namespace engine

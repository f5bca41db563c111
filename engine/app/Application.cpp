#include "engine/app/Application.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/core/Heap.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/InputInjector.h"
#include "engine/input/InputScript.h"
#include "engine/input/SdlInputMapper.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/TimeState.h"

namespace engine {

namespace {

constexpr float kHeadlessFrame = 1.0f / 60.0f;
constexpr int kUsualFrameRate = 60;

// SDL's video and events for the program's life. The window itself belongs to the renderer
// (engine/render), which opens it once the Runtime exists.
class Platform {
 public:
  ~Platform() {
    if (initialised_) SDL_Quit();
  }

  // On failure returns false with one line in `error`.
  bool Start(bool headless, std::string& error) {
#if defined(__linux__) && !defined(__ANDROID__)
    // Asked first, so that the video back ends do not print their own complaints.
    if (!headless && !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) {
      error = "no display";
      return false;
    }
#endif
    if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      error = SDL_GetError();
      return false;
    }
    initialised_ = true;
    // Without a display SDL quietly falls back to an invisible driver; a windowed run would then
    // go on unseen, so it is refused instead.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!headless && (driver == "offscreen" || driver == "dummy")) {
      error = "no display";
      return false;
    }
    return true;
  }

 private:
  bool initialised_ = false;
};

// Headless runs are stepped by a steady 1/60 s (as fast as they go); a window paces itself to
// the game's target frame rate and steps by the wall clock. The first frame (`last` 0) has no
// frame before it to keep pace with: it steps by one frame at once.
float NextWallClockDelta(bool headless, int targetFrameRate, Uint64& last) {
  if (headless) return kHeadlessFrame;
  const double frame = 1.0 / (targetFrameRate > 0 ? targetFrameRate : kUsualFrameRate);
  if (last == 0) {
    last = SDL_GetPerformanceCounter();
    return static_cast<float>(frame);
  }
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double sinceLast = static_cast<double>(SDL_GetPerformanceCounter() - last) / frequency;
  if (sinceLast < frame) SDL_Delay(static_cast<Uint32>((frame - sinceLast) * 1000.0));
  const Uint64 now = SDL_GetPerformanceCounter();
  const float elapsed = static_cast<float>(static_cast<double>(now - last) / frequency);
  last = now;
  return elapsed;
}

}  // namespace

int RunApplication(const CommandLine& options, const GameSetup& game) {
  const auto cannotOpen = [](const std::string& error) {
    std::fprintf(stderr, "tinytasks: can't open a window (%s); run headless with: tinytasks --headless\n",
                 error.c_str());
    return 0;
  };
  KeepLargeBlocksOutOfTheHeap();
  Platform platform;
  std::string error;
  if (!platform.Start(options.headless, error)) return cannotOpen(error);

  RuntimeConfig config;
  config.dataDirectory = options.dataDirectory;
  config.servicesFile = options.servicesFile;
  config.useWindow = !options.headless;
  config.drawFrames = true;
  config.drawCapturedFramesOnly = options.headless;
  config.useAudioDevice = !options.headless;
  Runtime runtime(config);
  runtime.log.OpenFile((std::filesystem::path(options.dataDirectory) / "tinytasks.log").string());
  if (game.install && !game.install(runtime, options)) return 1;
  std::optional<InputScript> script;
  if (!options.inputScript.empty()) {
    script = InputScript::Load(options.inputScript);
    if (!script) return 1;
  }

  // The first scene is built before the window opens, and the window opens with the first frame
  // once it is collected: the scene's sounds are synthesised and the frame's pictures rasterised
  // on the worker threads while the graphics driver starts.
  const std::string firstScene = options.startScene.empty() ? game.firstScene : options.startScene;
  if (!runtime.scenes.LoadScene(firstScene)) return 1;
  runtime.scenes.PerformPendingLoad();
  RenderModule& rendering = Rendering();

  InputInjector injector(runtime.input);
  SdlInputMapper mapper(injector, runtime.config().screenWidth, runtime.config().screenHeight);
  // Opens the window if no frame has (else says whether the first frame did) and lets the input
  // mapper know its size.
  const auto windowOpened = [&] {
    if (!rendering.Open(error)) return false;
    const Vector2 windowSize = rendering.windowSize();
    mapper.SetWindowSize(static_cast<int>(windowSize.x), static_cast<int>(windowSize.y));
    return true;
  };
  // Scripted world points go through the main camera of the moment they are due.
  const InputScript::WorldToScreen worldToScreen = [](Vector3 world) {
    const Camera* camera = Camera::main();
    return camera ? Vector2(camera->WorldToScreenPoint(world)) : Vector2(world.x, world.y);
  };

  const bool fixedStep = options.fixedDeltaTime > 0.0f;
  Uint64 last = 0;
  for (int frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
      if (event.type == SDL_QUIT) runtime.RequestQuit();
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        runtime.SetApplicationFocus(true);
      }
      if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        runtime.SetApplicationFocus(false);
      }
      if (event.type == SDL_WINDOWEVENT &&
          (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
           event.window.event == SDL_WINDOWEVENT_RESTORED)) {
        rendering.RedrawNextFrame();
      }
      mapper.Handle(event);
    }
    if (runtime.quitRequested()) break;
    if (script) {
      script->Feed(injector, runtime.time.unscaledTime, worldToScreen);
    }

    runtime.Step(fixedStep ? options.fixedDeltaTime : NextWallClockDelta(options.headless, runtime.targetFrameRate, last));
    if (frame == 0 && !windowOpened()) return cannotOpen(rendering.openError());
  }
  if (!options.screenshotPath.empty()) {
    if (!windowOpened()) return cannotOpen(rendering.openError());
    if (!rendering.SaveScreenshot(options.screenshotPath)) return 1;
  }
  return 0;
}

}  // namespace engine

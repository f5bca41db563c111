#include "engine/app/Application.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/app/FramePacer.h"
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

// The display's refresh rate (0 when it does not say): a window never shows frames faster.
int DisplayRefreshRate() {
  SDL_DisplayMode mode;
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) return 0;
  return mode.refresh_rate;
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

  // Headless runs are stepped by a steady 1/60 s (as fast as they go); a window paces itself
  // to the game's target frame rate (at most the display's) and steps by the wall clock.
  const bool fixedStep = options.fixedDeltaTime > 0.0f;
  const int displayRate = options.headless ? 0 : DisplayRefreshRate();
  FramePacer pacer;
  const auto nextDelta = [&] {
    if (fixedStep) return options.fixedDeltaTime;
    if (options.headless) return kHeadlessFrame;
    const int target = runtime.targetFrameRate;
    return pacer.WaitForNextFrame(displayRate > 0 && (target <= 0 || target > displayRate) ? displayRate : target);
  };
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

    runtime.Step(nextDelta());
    if (frame == 0 && !windowOpened()) return cannotOpen(rendering.openError());
  }
  if (!options.screenshotPath.empty()) {
    if (!windowOpened()) return cannotOpen(rendering.openError());
    if (!rendering.SaveScreenshot(options.screenshotPath)) return 1;
  }
  return 0;
}

}  // namespace engine

#include "game/GameSetup.h"

#include <cstdio>
#include <memory>

#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "game/shell/LoadingManager.h"
#include "engine/scene/SceneManager.h"

namespace game {

namespace {

// --level: the loading scene's LoadingManager learns the level before it starts, so the shell's
// keepers start as usual and the level opens as the level grid opens it.
bool HandOverLevelToOpen(engine::Runtime& runtime, const engine::CommandLine& options) {
  if (options.level.empty()) return true;
  if (!runtime.scenes.HasScene(options.level)) {
    std::fprintf(stderr, "tinytasks: --level %s: there is no such scene in assets/scenes/\n", options.level.c_str());
    return false;
  }
  auto connection = std::make_shared<engine::EventConnection>();
  *connection = runtime.scenes.sceneLoaded.Add([&runtime, connection, level = options.level](engine::Scene&) {
    runtime.scenes.sceneLoaded.Remove(*connection);
    if (LoadingManager* loading = engine::FindObjectOfType<LoadingManager>()) {
      loading->levelToOpen = level;
    } else {
      engine::LogError("--level " + level + ": the first scene has no LoadingManager, so the level is not opened");
    }
  });
  return true;
}

}  // namespace

engine::GameSetup MakeGameSetup() {
  engine::GameSetup setup;
  setup.firstScene = "Loading";
  setup.install = HandOverLevelToOpen;
  return setup;
}

}  // namespace game

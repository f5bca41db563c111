#pragma once
// Every engine module registers a factory here from its own .cpp, with its place in the frame:
// the Runtime builds all of them, in this order, when it starts. Modules added later run their
// stages after the earlier ones (for pointer events, the UI goes before the world's colliders).
#include <functional>
#include <memory>

#include "engine/runtime/Module.h"

namespace engine {

class Runtime;

enum class ModuleOrder {
  Ui = 200,        // UI pointer events first: a UI hit keeps the press from the world
  Physics = 300,   // physics step and collider pointer hooks
  Tweens = 400,
  Animation = 500, // animators and skeletons
  Effects = 550,   // particles, trails and video, after the animators moved their objects
  Net = 600,       // HTTP transfers
  Services = 650,  // SDK stand-ins
  Game = 800,      // the game's own module (framework statics)
  Render = 900,
  Audio = 950,     // mixes once the frame is drawn (nothing drawn is heard, nothing heard is drawn),
                   // so a first frame's picture never waits for its music's synthesis
};

using ModuleFactory = std::function<std::unique_ptr<Module>(Runtime& runtime)>;

// Each order value belongs to one module, so the frame order never depends on the link order.
void RegisterModule(ModuleOrder order, ModuleFactory factory);
// Builds every registered module for `runtime`, in order.
std::vector<std::unique_ptr<Module>> CreateRegisteredModules(Runtime& runtime);

}  // namespace engine

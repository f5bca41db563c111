#include "game/framework/QRVStatics.h"

#include "engine/runtime/ModuleRegistry.h"

namespace game {

namespace {
// It takes no part in the frame; the order only places it among the modules.
[[maybe_unused]] const bool registered = [] {
  engine::RegisterModule(engine::ModuleOrder::Game,
                         [](engine::Runtime&) { return std::make_unique<QRVStatics>(); });
  return true;
}();
}  // namespace

}  // namespace game

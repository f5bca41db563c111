/*
 * Registers DemoView under its namespaced name, with QRVView as its base type.
 */
#include "game/framework/ui_manager/DemoView.h"

#include "engine/scene/TypeRegistry.h"

namespace QRVUIManager {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<DemoView>("QRVUIManager.DemoView").Base<QRVView>();
}  // namespace

}  // namespace QRVUIManager

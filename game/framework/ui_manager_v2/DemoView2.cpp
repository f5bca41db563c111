/*
 * Registers DemoView2 and opens a DemoView1 above it; Back on that DemoView1, once its own history
 * is empty, comes back here and closes it.
 */
#include "game/framework/ui_manager_v2/DemoView2.h"

#include "engine/scene/TypeRegistry.h"
#include "game/framework/ui_manager_v2/DemoView1.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<DemoView2>("DemoView2")
                                               .Base<QRVUIManagerV2::QRVView>()
                                               .Method("Next", &DemoView2::Next);
}  // namespace

void DemoView2::Next() { ShowSubView<DemoView1>(); }

}  // namespace game

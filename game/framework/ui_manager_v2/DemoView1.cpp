/*
 * Registers DemoView1 and opens the lucky-wheel popup as its sub-view; the popup's header is
 * needed here because ShowSubView finds and casts by the class itself.
 */
#include "game/framework/ui_manager_v2/DemoView1.h"

#include "engine/scene/TypeRegistry.h"
#include "game/framework/lucky_wheel/QRVPickerWheelPopUp.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<DemoView1>("DemoView1")
                                               .Base<QRVUIManagerV2::QRVView>()
                                               .Method("Next", &DemoView1::Next);
}  // namespace

void DemoView1::Next() { ShowSubView<QRVUIManagerV2::QRVPickerWheelPopUp>(); }

}  // namespace game

/*
 * Registers the toy kinds by name and the component with its field, as side effects of
 * initialising two file-local constants.
 */
#include "game/levels/toy_collecting/Lv24_TrashItem.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
// Constants in one source file are initialised from top to bottom, so the kind names are
// registered before the field that uses them.
[[maybe_unused]] const bool kindNames = [] {
  engine::RegisterEnum<Lv24_TrashType>({{"Plimbo", Lv24_TrashType::Plimbo},
                                        {"Mokri", Lv24_TrashType::Mokri},
                                        {"Capybara", Lv24_TrashType::Capybara}});
  return true;
}();
[[maybe_unused]] const auto registration = engine::RegisterType<Lv24_TrashItem>("Lv24_TrashItem")
                                               .Base<engine::Behaviour>()
                                               .Field("trashType", &Lv24_TrashItem::trashType);
}  // namespace

}  // namespace game

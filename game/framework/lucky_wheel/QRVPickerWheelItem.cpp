/*
 * Holds what one wheel item wins and shows it. SetItem fills the fields and the visible parts
 * together, and GetReward later adds the amount to a stored counter that uses the item's name as
 * its key. Items with the same name therefore add to the same counter.
 */
#include "game/framework/lucky_wheel/QRVPickerWheelItem.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/storage/PrefsStore.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<QRVPickerWheelItem>("QRVPickerWheelItem")
                                               .Base<engine::Behaviour>()
                                               .Field("ItemName", &QRVPickerWheelItem::ItemName)
                                               .Field("Amount", &QRVPickerWheelItem::Amount)
                                               .Field("ItemImage", &QRVPickerWheelItem::ItemImage)
                                               .Field("AmountText", &QRVPickerWheelItem::AmountText);
}  // namespace

void QRVPickerWheelItem::SetItem(std::string name, std::shared_ptr<engine::Sprite> icon, int amount) {
  ItemName = std::move(name);
  Amount = amount;
  // The image and the label are each optional; the name and amount above are set even without
  // them.
  if (engine::Image* image = ItemImage.Get()) image->sprite = std::move(icon);
  if (engine::Text* label = AmountText.Get()) label->text = std::to_string(amount);
}

void QRVPickerWheelItem::GetReward() {
  if (ItemName.empty()) {
    engine::LogError("QRVPickerWheelItem '" + name() + "' has no ItemName to store its reward under");
    return;
  }
  // The amount is added to what is stored: 20 with an Amount of 25 becomes 45.
  engine::Prefs().SetInt(ItemName, engine::Prefs().GetInt(ItemName, 0) + Amount);
}

}  // namespace game

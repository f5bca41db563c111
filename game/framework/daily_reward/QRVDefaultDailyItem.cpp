/*
 * Fills one reward cell from its data and passes a click on its claim button to the callback
 * received in SetUp. The cell stores no claim itself; that is left to the callback.
 */
#include "game/framework/daily_reward/QRVDefaultDailyItem.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<QRVDefaultDailyItem>("QRVDefaultDailyItem")
                                               .Base<QRVDailyItem>()
                                               .Field("titleTexts", &QRVDefaultDailyItem::titleTexts)
                                               .Field("itemTexts", &QRVDefaultDailyItem::itemTexts)
                                               .Field("icons", &QRVDefaultDailyItem::icons)
                                               .Method("ClaimedButtonClick", &QRVDefaultDailyItem::ClaimedButtonClick);
}  // namespace

void QRVDefaultDailyItem::SetUp(const DailyRewardItemData& data, ClaimedCallback callback) {
  claimedCallback = std::move(callback);
  // Day is set before the title loop, which reads it: Day 3 gives "DAY 3". Unset entries in the
  // three lists are skipped, so a template may leave some empty.
  Day = data.Day;
  for (const auto& label : titleTexts) {
    if (label) label->text = "DAY " + std::to_string(Day);
  }
  for (const auto& label : itemTexts) {
    if (label) label->text = data.RewardName;
  }
  for (const auto& image : icons) {
    if (image) image->sprite = data.Icon;
  }
}

void QRVDefaultDailyItem::ClaimedButtonClick() {
  // A click before SetUp has stored a callback does nothing.
  if (claimedCallback) claimedCallback(*this);
}

}  // namespace game

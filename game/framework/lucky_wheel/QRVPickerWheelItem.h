#pragma once
// QRVPickerWheelItem: one item on the lucky wheel: its name (also the key of its reward counter
// in the key-value store), the amount a win adds, and the image and label that show them.
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class QRVPickerWheelItem : public engine::Behaviour {
 public:
  std::string ItemName;
  int Amount = 0;
  engine::Ref<engine::Image> ItemImage;
  engine::Ref<engine::Text> AmountText;

  void SetItem(std::string name, std::shared_ptr<engine::Sprite> icon, int amount);
  // Adds Amount to the stored integer under ItemName (0 when absent), without a commit.
  void GetReward();
};

}  // namespace game

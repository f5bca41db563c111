#pragma once
// WaterTap25: the tap of the doll repair level, a cleaning tool that shows its running water
// while it is pressed (from the press to the release, or to the end of a drag that level code
// ends by hand).
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/mechanics/CleaningTool.h"

namespace game {

class WaterTap25 : public CleaningTool {
 public:
  engine::Ref<engine::GameObject> water;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;
};

}  // namespace game

#pragma once
// JetCleaningTool: a cleaning tool with a jet (running water, a spray) that shows while the tool
// is pressed: from the press to the release, or to the end of a drag that level code ends by
// hand. Each level names the jet's field after what it is ("water", "spray").
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "game/mechanics/CleaningTool.h"

namespace game {

class JetCleaningTool : public CleaningTool {
 public:
  engine::Ref<engine::GameObject> jet;

  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

 protected:
  // Only the levels' own tools have jets.
  JetCleaningTool() = default;
};

}  // namespace game

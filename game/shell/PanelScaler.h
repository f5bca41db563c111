#pragma once
// PanelScaler: a simple panel that grows in and shrinks out on game time (buttons call ShowPanel
// and HidePanel). When it starts, `panel` takes `hiddenScale` and is hidden. A change goes from
// one scale to the other in 1 / `scaleSpeed` seconds (0.2 s with the default 5), linearly, one
// step a frame; it stands still while the time scale is 0, so a panel shown then stays at
// hiddenScale until time runs again. A new Show or Hide stops the change under way and starts
// over from its own start scale.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/time/Routine.h"

namespace game {

class PanelScaler : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> panel;
  float scaleSpeed = 5.0f;  // progress per second of game time
  engine::Vector3 hiddenScale{0.0f, 0.0f, 0.0f};
  engine::Vector3 normalScale{1.0f, 1.0f, 1.0f};
  engine::Coroutine scaleRoutine;  // the change under way, if any

  // Activates `panel` and grows it from hiddenScale to normalScale.
  void ShowPanel();
  // Shrinks `panel` from normalScale to hiddenScale, then hides it.
  void HidePanel();

  void Start() override;

 private:
  engine::Routine ScalePanel(engine::Vector3 from, engine::Vector3 to, bool hideAtEnd);
  // The panel, or null after a warning that names the missing field.
  engine::GameObject* Panel(const char* operation) const;
};

}  // namespace game

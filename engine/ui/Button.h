#pragma once
// Button: a Selectable that raises onClick when a press on it is released over it (the event
// system's click), while it is active, enabled and interactable. Scene data wires persistent
// listeners ("onClick": [ {"target": {"ref": id}, "method": "Name", "argument": 3} ]); code
// adds run-time ones (SceneEvent.h).
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  SceneEvent<> onClick;

  void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine

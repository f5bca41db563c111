#pragma once
// Selectable: the base of the UI controls the player presses (Button, Slider). It can be made
// non-interactable (itself, or through a CanvasGroup above it), becomes the event system's
// selected object when pressed, and tints its target graphic by state: normal, pressed while
// held, selected after a press, disabled while not interactable. The tint follows the state at
// once (no fade) and is brought up to date every frame by the event system; a disabled
// component leaves its graphic untinted.
#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"

namespace engine {

class Graphic;

struct ColorBlock {
  Color normalColor = Color::white();
  Color pressedColor{0.784f, 0.784f, 0.784f, 1.0f};
  Color selectedColor{0.961f, 0.961f, 0.961f, 1.0f};
  Color disabledColor{0.784f, 0.784f, 0.784f, 0.502f};
  float colorMultiplier = 1.0f;
};

enum class Transition { None = 0, ColorTint = 1 };
enum class SelectionState { Normal, Pressed, Selected, Disabled };

class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable = true;
  Transition transition = Transition::ColorTint;
  ColorBlock colors;
  Ref<Graphic> targetGraphic;  // none: the graphic on this object

  // Interactable itself and not made non-interactable by a canvas group above it.
  bool IsInteractable() const;
  SelectionState currentSelectionState() const;
  // Makes this the event system's selected object.
  void Select();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerUp(PointerEventData& eventData) override;

  // Sets the target graphic's tint for the current state (the event system calls it).
  void ApplyTint();

 protected:
  bool isPointerDown() const { return pointerDown_; }

 private:
  Graphic* TintTarget() const;
  bool pointerDown_ = false;
};

}  // namespace engine

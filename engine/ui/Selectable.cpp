/*
 * Derives a control's look from its state rather than storing it. The pointer handlers record only
 * whether the primary button is held, and the event system holds the selection. ApplyTint combines
 * these with interactability through currentSelectionState and writes the result to the graphic,
 * so nothing has to be undone when a state ends.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

// Asked afresh on each call, so a change in a canvas group needs no notification here.
bool Selectable::IsInteractable() const { return interactable && CanvasGroup::EffectOn(transform()).interactable; }

// The order sets the priority: disabled hides pressed, and pressed hides selected. A control that
// is both held and selected therefore shows pressed, then selected after release.
SelectionState Selectable::currentSelectionState() const {
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (EventSystem::Current().currentSelectedGameObject() == &gameObject()) return SelectionState::Selected;
  return SelectionState::Normal;
}

void Selectable::Select() { EventSystem::Current().SetSelectedGameObject(&gameObject()); }

void Selectable::OnPointerDown(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  if (IsInteractable()) Select();
  // Recorded even when not interactable: the state still reads Disabled, but turns to Pressed if
  // the control becomes interactable while held.
  pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // Needs no interactable check, so a control disabled during a press does not stay pressed.
  pointerDown_ = false;
}

Graphic* Selectable::TintTarget() const {
  return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>();
}

void Selectable::ApplyTint() {
  Graphic* target = TintTarget();
  if (!target) return;
  // White is written rather than leaving the tint alone, so the colour of an earlier state does
  // not linger.
  if (!isActiveAndEnabled() || transition != Transition::ColorTint) {
    target->tint = Color::white();
    return;
  }
  // The starting value keeps `state` defined for a value outside the listed cases.
  Color state = colors.normalColor;
  switch (currentSelectionState()) {
    case SelectionState::Normal: state = colors.normalColor; break;
    case SelectionState::Pressed: state = colors.pressedColor; break;
    case SelectionState::Selected: state = colors.selectedColor; break;
    case SelectionState::Disabled: state = colors.disabledColor; break;
  }
  target->tint = state * colors.colorMultiplier;
}

namespace {
[[maybe_unused]] const bool transitionNames = [] {
  RegisterEnum<Transition>({{"None", Transition::None}, {"ColorTint", Transition::ColorTint}});
  return true;
}();
[[maybe_unused]] const auto colorBlockType = RegisterType<ColorBlock>("ColorBlock")
                                                 .Field("normalColor", &ColorBlock::normalColor)
                                                 .Field("pressedColor", &ColorBlock::pressedColor)
                                                 .Field("selectedColor", &ColorBlock::selectedColor)
                                                 .Field("disabledColor", &ColorBlock::disabledColor)
                                                 .Field("colorMultiplier", &ColorBlock::colorMultiplier);
[[maybe_unused]] const auto selectableType = RegisterType<Selectable>("Selectable")
                                                 .Base<Behaviour>()
                                                 .Field("interactable", &Selectable::interactable)
                                                 .Field("transition", &Selectable::transition)
                                                 .Field("colors", &Selectable::colors)
                                                 .Field("targetGraphic", &Selectable::targetGraphic);
}  // namespace

}  // namespace engine

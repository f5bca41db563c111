/*
 * Raises onClick for a left-button click while the button is active, enabled and interactable, and
 * registers the type with onClick as a field.
 */
#include "engine/ui/Button.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

namespace {
[[maybe_unused]] const auto buttonType =
    RegisterType<Button>("Button").Base<Selectable>().Field("onClick", &Button::onClick);
}  // namespace

}  // namespace engine

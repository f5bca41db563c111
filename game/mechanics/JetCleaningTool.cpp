/*
 * Shows the jet object from pointer down to pointer up, on top of CleaningTool's own handling,
 * which runs first in both handlers; with no jet set, only the base's work remains.
 */
#include "game/mechanics/JetCleaningTool.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void JetCleaningTool::OnPointerDown(PointerEventData& eventData) {
  CleaningTool::OnPointerDown(eventData);
  if (GameObject* shown = jet.Get()) shown->SetActive(true);
}

void JetCleaningTool::OnPointerUp(PointerEventData& eventData) {
  CleaningTool::OnPointerUp(eventData);
  if (GameObject* shown = jet.Get()) shown->SetActive(false);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<JetCleaningTool>("JetCleaningTool").Base<CleaningTool>();
}  // namespace

}  // namespace game

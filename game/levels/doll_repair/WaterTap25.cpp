/*
 * Extends the cleaning tool's press and release with one object that is switched on and off; the
 * base handler runs first, so the scale change and the sounds are kept.
 */
#include "game/levels/doll_repair/WaterTap25.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void WaterTap25::OnPointerDown(PointerEventData& eventData) {
  CleaningTool::OnPointerDown(eventData);
  // The water is optional: without it the tap works as a plain cleaning tool.
  if (GameObject* running = water.Get()) running->SetActive(true);
}

void WaterTap25::OnPointerUp(PointerEventData& eventData) {
  CleaningTool::OnPointerUp(eventData);
  if (GameObject* running = water.Get()) running->SetActive(false);
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<WaterTap25>("WaterTap25").Base<CleaningTool>().Field("water", &WaterTap25::water);
}  // namespace

}  // namespace game

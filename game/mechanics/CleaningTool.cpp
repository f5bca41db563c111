/*
 * Turns each drag move of a tool into cleaning at its tip. OnDragUpdate first lets
 * ActivateMatchingSurface choose the surface, then passes it the tip point through
 * UpdateCleaningPosition. currentActiveSurface holds the one surface this tool has enabled, so
 * each change of surface disables the old one before the new one is enabled. OnDragEnd clears it,
 * while the scrub sound runs on until the pointer is released.
 */
#include "game/mechanics/CleaningTool.h"

#include <cstdio>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/input/InputState.h"

namespace game {

using namespace engine;

namespace {
std::string PointText(Vector2 point) {
  // snprintf cuts text longer than 63 characters instead of overrunning the buffer. The point (1,
  // 2.5) gives "(1.00, 2.50)".
  char text[64];
  std::snprintf(text, sizeof text, "(%.2f, %.2f)", point.x, point.y);
  return text;
}
}  // namespace

void CleaningTool::Start() {
  BaseDraggable::Start();
  // A list filled in the editor is kept as it is.
  if (allSurfaceCleaners.empty()) {
    for (SurfaceCleaner* surface : FindObjectsOfType<SurfaceCleaner>()) allSurfaceCleaners.emplace_back(surface);
  }
  parentCanvas = GetComponentInParent<Canvas>();
}

void CleaningTool::OnPointerDown(PointerEventData& eventData) {
  BaseDraggable::OnPointerDown(eventData);
  PlaySound(kPickUpSound);
}

void CleaningTool::OnPointerUp(PointerEventData& eventData) {
  BaseDraggable::OnPointerUp(eventData);
  StopSound(soundName);
  PlaySound(kDropSound);
}

Vector2 CleaningTool::TipScreenPoint() const {
  const Canvas* canvas = parentCanvas.Get();
  // The main camera stands in only when there is no canvas at all. A canvas without an event
  // camera leaves this null, and the pointer position is returned below.
  const Camera* camera = canvas ? canvas->eventCamera() : Camera::main();
  const RectTransform* tip = contactPoint.Get();
  if (tip && camera) return RectTransformUtility::WorldToScreenPoint(camera, tip->position());
  const Vector3 pointer = Input().mousePosition();
  return Vector2(pointer.x, pointer.y);
}

void CleaningTool::OnDragUpdate() {
  ActivateMatchingSurface();
  // isDragging is read after the surface switch, so a drag that was ended during it gives no
  // further point.
  if (currentActiveSurface && isDragging) UpdateCleaningPosition();
}

void CleaningTool::OnDragEnd() {
  if (SurfaceCleaner* active = currentActiveSurface.Get()) active->DisableCleaning();
  currentActiveSurface.Reset();
}

SurfaceCleaner* CleaningTool::FindSurfaceUnder(Vector2 screenPoint) const {
  for (const RaycastResult& hit : EventSystem::Current().RaycastAll(screenPoint)) {
    const GameObject* hitObject = hit.gameObject.Get();
    // Only the nearest surface up the hierarchy is asked. If it refuses toolTag, the search goes
    // on with the next hit, not with a surface higher up.
    SurfaceCleaner* surface = hitObject ? hitObject->GetComponentInParent<SurfaceCleaner>() : nullptr;
    if (surface && surface->RequiresTool(toolTag)) return surface;
  }
  return nullptr;
}

void CleaningTool::ActivateMatchingSurface() {
  const Vector2 tip = TipScreenPoint();
  lastScreenPosition = tip;
  if (showDebugInfo) {
    const Vector3 pointer = Input().mousePosition();
    LogInfo("Mouse pos: " + PointText(Vector2(pointer.x, pointer.y)) + ", Cleaning pos: " + PointText(tip));
  }
  SurfaceCleaner* found = FindSurfaceUnder(tip);
  SurfaceCleaner* active = currentActiveSurface.Get();
  if (found) {
    if (showDebugInfo) LogInfo("Hit surface cleaner: " + found->name());
    // Still on the same surface: enabling it again is skipped, and OnDragUpdate supplies the new
    // point.
    if (found == active) return;
    if (active) active->DisableCleaning();
    currentActiveSurface = found;
    found->EnableCleaning();
    // Gives the newly enabled surface its point at once, without relying on the caller to do so.
    UpdateCleaningPosition();
  } else if (active) {
    active->DisableCleaning();
    currentActiveSurface.Reset();
  }
}

void CleaningTool::UpdateCleaningPosition() {
  SurfaceCleaner* active = currentActiveSurface.Get();
  if (!active) return;
  // The tip is computed afresh, because this public method can also be called without
  // ActivateMatchingSurface before it.
  lastScreenPosition = TipScreenPoint();
  active->SetCleaningPosition(lastScreenPosition);
  PlaySound(soundName);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<CleaningTool>("CleaningTool")
                                               .Base<BaseDraggable>()
                                               .Field("soundName", &CleaningTool::soundName)
                                               .Field("toolTag", &CleaningTool::toolTag)
                                               .Field("allSurfaceCleaners", &CleaningTool::allSurfaceCleaners)
                                               .Field("contactPoint", &CleaningTool::contactPoint)
                                               .Field("showDebugInfo", &CleaningTool::showDebugInfo);
}  // namespace

}  // namespace game

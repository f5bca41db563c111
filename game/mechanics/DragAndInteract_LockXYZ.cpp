/*
 * Slides an object along its unlocked axes, with offset and isDragging as the only state of a
 * drag. The press stores the grip offset, each drag frame rebuilds the position from the pointer,
 * and the release ends the drag. Start must have run before the first release, since that is where
 * startPosition gets its value.
 */
#include "game/mechanics/DragAndInteract_LockXYZ.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/mechanics/DragAndInteract.h"

namespace game {

using namespace engine;

Vector3 DragAndInteract_LockXYZ::GetMouseWorldPos() const { return PointerWorldPosition(transform()); }

void DragAndInteract_LockXYZ::Start() { startPosition = transform().position(); }

void DragAndInteract_LockXYZ::OnMouseDown() {
  offset = transform().position() - GetMouseWorldPos();
  isDragging = true;
}

void DragAndInteract_LockXYZ::OnMouseDrag() {
  if (isDragging) {
    // Locked coordinates are read anew on each frame, so a change made elsewhere during the drag
    // is kept. With only y locked, an object at (1, 2, 0) and a followed point of (4, 5, 0) ends
    // at (4, 2, 0).
    const Vector3 current = transform().position();
    const Vector3 followed = GetMouseWorldPos() + offset;
    transform().SetPosition(Vector3(lockX ? current.x : followed.x, lockY ? current.y : followed.y,
                                    lockZ ? current.z : followed.z));
  }
  if (isInteractOnMouseMove) InteractOnMouseMove();
}

void DragAndInteract_LockXYZ::OnMouseUp() {
  isDragging = false;
  if (isInteractOnMouseUp) InteractOnMouseUp();
  // Comes after the up hook, so the hook still finds the object where it was dropped and can clear
  // isGoStart to leave it there.
  if (isGoStart) transform().SetPosition(startPosition);
}

void DragAndInteract_LockXYZ::InteractOnMouseUp() {
  ReportMissingHook(*this, "InteractOnMouseUp", isInteractOnMouseUp);
}
void DragAndInteract_LockXYZ::InteractOnMouseMove() {
  ReportMissingHook(*this, "InteractOnMouseMove", isInteractOnMouseMove);
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<DragAndInteract_LockXYZ>("DragAndInteract_LockXYZ")
        .Base<Behaviour>()
        .Field("isGoStart", &DragAndInteract_LockXYZ::isGoStart)
        .Field("isInteractOnMouseUp", &DragAndInteract_LockXYZ::isInteractOnMouseUp)
        .Field("isInteractOnMouseMove", &DragAndInteract_LockXYZ::isInteractOnMouseMove)
        .Field("layerInteract", &DragAndInteract_LockXYZ::layerInteract)
        .Field("lockX", &DragAndInteract_LockXYZ::lockX)
        .Field("lockY", &DragAndInteract_LockXYZ::lockY)
        .Field("lockZ", &DragAndInteract_LockXYZ::lockZ);
}  // namespace

}  // namespace game

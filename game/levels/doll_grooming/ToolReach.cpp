/*
 * Both probes draw the same circle round the tool, dropping its z in the Vector2 conversion, and
 * search the tool's own layer mask; they differ only in returning one collider or all of them.
 */
#include "game/levels/doll_grooming/ToolReach.h"

#include "engine/physics/Physics2D.h"
#include "engine/scene/Transform.h"

namespace game {

using namespace engine;

Collider2D* FirstTouched(const DragAndInteract& tool) {
  return Physics2D::OverlapCircle(Vector2(tool.transform().position()), kToolReach, tool.layerInteract);
}

std::vector<Collider2D*> AllTouched(const DragAndInteract& tool) {
  return Physics2D::OverlapCircleAll(Vector2(tool.transform().position()), kToolReach, tool.layerInteract);
}

}  // namespace game

/*
 * Gives the carpet tools their shared drag effects, spacing test and laying helpers. A tool asks
 * MovedSinceLastSpawn, lays its object and then calls MarkSpawn, which restarts the distance from
 * where the tool is now.
 */
#include "game/levels/carpet_cleaning/Lv6_CarpetTool.h"

#include "engine/core/Quaternion.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

namespace {
const Quaternion kFlatOnTheCarpet = Quaternion::Euler(90.0f, 0.0f, 0.0f);
}  // namespace

void Lv6_CarpetTool::Start() {
  DragAndInteract_LockXYZ::Start();
  lastSpawnPosition_ = transform().position();
}

void Lv6_CarpetTool::InteractOnMouseMove() {
  const Lv6_GameManager* manager = Lv6_GameManager::Instance();
  if (!manager || !Working(*manager)) return;
  ShowWork(true);
  PlaySfxUnlessSounding(loopSound_);
}

// Not gated on the step, so a tool whose step closed in mid-drag still goes quiet on release.
void Lv6_CarpetTool::InteractOnMouseUp() {
  ShowWork(false);
  StopSfx();
}

// Straight-line distance in all three axes, limit included: with spawnDistance 5, a move of (3, 0,
// 4) is just enough. The mark is left for the caller to update.
bool Lv6_CarpetTool::MovedSinceLastSpawn(float spawnDistance) const {
  return Vector3::Distance(transform().position(), lastSpawnPosition_) >= spawnDistance;
}

GameObject* Lv6_CarpetTool::LayOnCarpet(const GameObject& objSpawn, const Collider& touched,
                                        const Vector3& offsetPosSpawn) const {
  const Vector3 nearest = touched.ClosestPoint(transform().position());
  // Nearest point (2, 1, 3) with offset (0.5, 0.2, 0) gives (2.5, 0.2, 3): the nearest y is
  // dropped.
  return LayAt(objSpawn, Vector3(nearest.x + offsetPosSpawn.x, offsetPosSpawn.y, nearest.z + offsetPosSpawn.z));
}

GameObject* Lv6_CarpetTool::LayAt(const GameObject& objSpawn, const Vector3& position) {
  return Instantiate(objSpawn, position, kFlatOnTheCarpet);
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<Lv6_CarpetTool>("Lv6_CarpetTool").Base<DragAndInteract_LockXYZ>();
}  // namespace

}  // namespace game

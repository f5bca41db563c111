/*
 * Moves a bottle to where the player presses and drains it while it pours. Update first takes the
 * press or release, then moves the bottle, lowers the water and sets the tilt of the sprite
 * inside. waterLevel is kept in units of that sprite's y scale, so it serves as both the amount
 * left and the height drawn. currentWater marks the running stream and keeps a second one from
 * starting.
 */
#include "game/mechanics/PouringSystem.h"

#include <algorithm>

#include "engine/core/Quaternion.h"
#include "engine/input/InputState.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/TimeState.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

void PouringSystem::Start() {
  // The scale set in the scene is the full bottle; without the sprite, waterLevel keeps its
  // initial value.
  if (const SpriteRenderer* inside = waterInside.Get()) waterLevel = inside->transform().localScale().y;
}

void PouringSystem::Update() {
  if (PointerPressedOnLevel()) {
    SetTargetPosition();
    StartPouring();
  } else if (Input().GetMouseButtonUp(0)) {
    StopPouring();
  }
  MoveToTarget();
  if (isPouring && waterLevel > 0.0f) {
    const float full = waterInside ? waterInside->transform().localScale().y : waterLevel;
    // The upper limit is the scale last drawn, and the lower limit stops a long frame from going
    // below empty. Example: level 1, speed 0.2 and a 0.02 s frame leave 0.996.
    waterLevel = std::clamp(waterLevel - Time().deltaTime * speedReduceWaterInside, 0.0f, full);
    UpdateWaterLevel();
    if (waterLevel <= 0.0f) StopPouring();  // run dry: no more water reaches the glass
  }
  if (SpriteRenderer* inside = waterInside.Get()) {
    const float bottleAngle = Mathf::Repeat(transform().eulerAngles().z, 360.0f);
    // Sets the world rotation after the bottle's own angle is read, so the sprite takes only a
    // share of the tilt.
    inside->transform().SetRotation(Quaternion::Euler(0.0f, 0.0f, kInsideTiltShare * bottleAngle));
  }
}

void PouringSystem::SetTargetPosition() {
  const Camera* camera = Camera::main();
  // Without a main camera the previous target stays.
  if (!camera) return;
  const Vector3 pointer = camera->ScreenToWorldPoint(Input().mousePosition());
  targetPosition = Vector3(pointer.x, pointer.y, 0.0f);
  isMoving = true;
}

void PouringSystem::StartPouring() {
  if (currentWater || waterLevel <= 0.0f) return;
  isPouring = true;
  if (Animator* animator = bottleAnimator.Get()) animator->SetBool("isPouring", true);
  const GameObject* stream = pouringWaterPrefab.Get();
  const Transform* spout = pourPoint.Get();
  // isPouring is already set, so without a prefab or spout the level still falls, just with no
  // stream shown.
  if (!stream || !spout) return;
  GameObject* water = Instantiate(*stream, spout->position(), Quaternion::identity());
  // Parented with its world position kept, so the stream starts at the spout and then travels with
  // the bottle.
  water->transform().SetParent(&transform(), true);
  currentWater = water;
}

void PouringSystem::StopPouring() {
  isPouring = false;
  if (Animator* animator = bottleAnimator.Get()) animator->SetBool("isPouring", false);
  if (GameObject* water = currentWater.Get()) Destroy(water);
  // Cleared at once so that the next StartPouring isn't refused because of the old stream.
  currentWater = nullptr;
}

void PouringSystem::MoveToTarget() {
  if (!isMoving) return;
  // The step is scaled by frame time and never overshoots: at moveSpeed 5, a 0.02 s frame covers
  // at most 0.1 units.
  transform().SetPosition(Vector3::MoveTowards(transform().position(), targetPosition, moveSpeed * Time().deltaTime));
  if (Vector3::Distance(transform().position(), targetPosition) < kArrivedWithin) isMoving = false;
}

void PouringSystem::UpdateWaterLevel() {
  if (SpriteRenderer* inside = waterInside.Get()) {
    Transform& level = inside->transform();
    level.SetLocalScale(Vector3(level.localScale().x, waterLevel, 1.0f));
  }
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<PouringSystem>("PouringSystem")
        .Base<Behaviour>()
        .Field("pouringWaterPrefab", &PouringSystem::pouringWaterPrefab)
        .Field("pourPoint", &PouringSystem::pourPoint)
        .Field("waterInside", &PouringSystem::waterInside)
        .Field("bottleAnimator", &PouringSystem::bottleAnimator)
        .Field("speedReduceWaterInside", &PouringSystem::speedReduceWaterInside)
        .Field("moveSpeed", &PouringSystem::moveSpeed);
}  // namespace

}  // namespace game

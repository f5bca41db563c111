/*
 * Drives the cutter after the held pointer and cuts grass on the way. Update settles the drag
 * state, looks for a blade at the cutter's present place, then lets Drive move and turn it.
 * HandleGrassCut and Drive share grassSlowTimer through Update: a cut fills it and Drive runs it
 * down while choosing the speed to ease toward. Each cut also reports to Lv23_GameManager and
 * schedules a later win test.
 */
#include "game/levels/grass_cutter/Lv23_Cut.h"

#include <algorithm>
#include <cmath>

#include "engine/core/LayerNames.h"
#include "engine/core/Mathf.h"
#include "engine/input/InputState.h"
#include "engine/physics/Physics2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"
#include "game/levels/grass_cutter/Lv23_GameManager.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/mechanics/PausableDrag.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

namespace {
// Closer to the target than this, the cutter counts as being on it and has no direction to turn
// to.
constexpr float kNoDistance = 0.00001f;
}  // namespace

void Lv23_Cut::Start() { currentSpeed = kFullSpeed; }

Vector3 Lv23_Cut::GetMouseWorldPosition() const { return PointerWorldPosition(transform()); }

void Lv23_Cut::Update() {
  const InputState& input = Input();
  if (input.GetMouseButtonUp(0)) {
    isDragging = false;
    return;
  }
  if (IsLevelPaused()) return;
  if (PointerPressedOnLevel()) isDragging = true;
  if (!isDragging) return;

  targetPosition = GetMouseWorldPosition();
  const Vector3 here = transform().position();
  const Vector3 toTarget = targetPosition - here;
  const Vector3 direction = toTarget.magnitude() > kNoDistance ? toTarget.normalized() : Vector3::zero();

  if (Collider2D* blade = Physics2D::OverlapCircle(Vector2(here.x, here.y), kCutRadius, layerInteract)) {
    HandleGrassCut(*blade);
    // Each cut refills the timer rather than adding to it, so in dense grass the cutter stays slow
    // until 0.3 s of driving after the last cut.
    grassSlowTimer = grassSlowDuration;
  }
  Drive(direction);
  PlaySfxUnlessSounding(kMotorSound);
}

void Lv23_Cut::Drive(const Vector3& direction) {
  const float frame = Time().deltaTime;
  if (grassSlowTimer > 0.0f) {
    grassSlowTimer -= frame;
    // At 60 frames a second the first step covers 10 / 60 of the gap, from 3.5 to 3.25. The cap at
    // 1 matters in long frames: at 0.2 s the factor would be 2 and the speed would overshoot to
    // 0.5 instead of stopping at 2.
    currentSpeed += (kSlowSpeed - currentSpeed) * std::min(1.0f, kSlowEasing * frame);
  } else {
    currentSpeed += (kFullSpeed - currentSpeed) * std::min(1.0f, kFullEasing * frame);
  }
  // MoveTowards stops at the target, so the cutter does not shoot past the finger and jitter.
  transform().SetPosition(Vector3::MoveTowards(transform().position(), targetPosition, currentSpeed * frame));
  if (direction == Vector3::zero()) return;
  // The picture's up side is its front, so a finger straight to the right gives 0 - 90 = -90
  // degrees.
  const float angle = std::atan2(direction.y, direction.x) * Mathf::Rad2Deg - 90.0f;
  transform().SetEulerAngles(Vector3(0.0f, 0.0f, angle));
}

void Lv23_Cut::HandleGrassCut(Collider2D& target) {
  GameObject& blade = target.gameObject();
  // The blade stays in the scene for 3 s more, and leaving the grass layer keeps the next frames
  // from cutting it again.
  blade.SetLayer(Layers().NameToLayer("Default"));
  if (SpriteRenderer* picture = blade.GetComponent<SpriteRenderer>()) {
    picture->sortingOrder = kCutBladeOrder;
    if (_spriteGrassAfterCut) picture->sprite = _spriteGrassAfterCut->sprite;
  }
  Destroy(&blade, kBladeLingerSeconds);
  if (Lv23_GameManager* manager = Lv23_GameManager::Instance()) {
    manager->EffectCutGlass(transform());
    manager->BladeCut(blade);
  }
  Invoke("CheckWin", kBladeLingerSeconds);
}

void Lv23_Cut::CheckWin() {
  if (Lv23_GameManager* manager = Lv23_GameManager::Instance()) manager->CheckWinCondition();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv23_Cut>("Lv23_Cut")
                                               .Base<Behaviour>()
                                               .Field("layerInteract", &Lv23_Cut::layerInteract)
                                               .Field("_spriteGrassAfterCut", &Lv23_Cut::_spriteGrassAfterCut)
                                               .Field("grassSlowDuration", &Lv23_Cut::grassSlowDuration)
                                               .Method("CheckWin", &Lv23_Cut::CheckWin);
}  // namespace

}  // namespace game

/*
 * Runs the swap as a chain in which each step starts the next: a tap starts the zoom, the end of
 * the zoom starts a timed Invoke, and that calls ShowPrincess by its registered name. The button's
 * own collider serves as the latch, so no separate flag records that the tap was spent.
 */
#include "game/levels/princess/ChangeMode.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

void ChangeMode::Start() {
  col = GetComponent<Collider2D>();
  if (!modeRoom || !modeCloth) LogWarning(name() + ": ChangeMode needs modeRoom and modeCloth set in the scene to swap the modes");
}

void ChangeMode::OnMouseDown() {
  if (const GameStateChecker* keeper = GameStateChecker::Instance(); keeper && keeper->isPause) return;
  Collider2D* own = col.Get();
  if (!own || !own->enabled()) return;
  own->SetEnabled(false);
  if (GameObject* hand = handGuildClick.Get()) hand->SetActive(false);
  GameObject* room = modeRoom.Get();
  if (!room) return;
  // The callback holds a Ref, not a bare this, because the button may be destroyed during the
  // zoom; the null test then ends the chain.
  Tween::Scale(room->transform(), kZoomScale, kZoomSeconds).SetEase(Ease::OutBack).OnComplete([self = Ref<ChangeMode>(this)] {
    if (!self) return;
    if (GameObject* picture = self->imageChangeMode.Get()) picture->SetActive(true);
    self->Invoke("ShowPrincess", kShowPrincessDelay);
  });
}

void ChangeMode::ShowPrincess() {
  if (GameObject* room = modeRoom.Get()) room->SetActive(false);
  GameObject* cloth = modeCloth.Get();
  if (!cloth) return;
  // Scale zero comes before SetActive, or the dressing could flash at full size; the pop ends at
  // scale 1, whatever scale the scene gave it.
  cloth->transform().SetLocalScale(Vector3::zero());
  cloth->SetActive(true);
  Tween::Scale(cloth->transform(), 1.0f, kPopSeconds).SetEase(Ease::OutBack);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<ChangeMode>("ChangeMode")
                                               .Base<Behaviour>()
                                               .Field("modeRoom", &ChangeMode::modeRoom)
                                               .Field("modeCloth", &ChangeMode::modeCloth)
                                               .Field("handGuildClick", &ChangeMode::handGuildClick)
                                               .Field("imageChangeMode", &ChangeMode::imageChangeMode)
                                               .Method("ShowPrincess", &ChangeMode::ShowPrincess);
}  // namespace

}  // namespace game

/*
 * Animates a panel in and out and switches the game's pause along with it. Showing stops time and
 * raises the pause flag, while hiding only animates, so play resumes through ResumeTime. Each
 * change first kills the tweens on its targets, which lets a show and a hide interrupt one
 * another.
 */
#include "game/shell/PanelPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

namespace {
void SetPause(bool paused) {
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->isPause = paused;
}
}  // namespace

void PanelPopup::Awake() {
  // Remembers the scene's alpha before any fade changes it; later fades scale this value.
  if (const Image* dim = GetComponent<Image>()) dimAlpha_ = dim->color.a;
}

Transform& PanelPopup::Popping() {
  Transform* popping = card.Get();
  return popping ? *popping : transform();
}

void PanelPopup::FadeDim(float alpha, float seconds) {
  // Without a card the whole panel pops, so its image is left alone.
  Image* dim = card ? GetComponent<Image>() : nullptr;
  if (!dim) return;
  Tween::KillAll(*dim);
  // With a scene alpha of 0.6, a fade to 1 ends at 0.6 and a fade to 0 at 0.
  Tween::Fade(*dim, alpha * dimAlpha_, seconds).SetUpdate(true);
}

void PanelPopup::ShowPanel() {
  Time().timeScale = 0.0f;
  gameObject().SetActive(true);
  SetPause(true);
  Transform& popping = Popping();
  // Stops a pop-out still under way, whose completion would otherwise deactivate the panel just
  // shown.
  Tween::KillAll(popping);
  popping.SetLocalScale(Vector3::zero());
  Tween::Scale(popping, 1.0f, kShowSeconds).SetEase(Ease::OutBack).SetUpdate(true);
  if (Image* dim = card ? GetComponent<Image>() : nullptr) dim->color.a = 0.0f;
  FadeDim(1.0f, kShowSeconds);
}

void PanelPopup::ShowPanelNoAds() { ShowPanel(); }

void PanelPopup::HidePanel() {
  Transform& popping = Popping();
  Tween::KillAll(popping);
  FadeDim(0.0f, kHideSeconds);
  // Starts from the current scale, so a panel hidden halfway through its pop-in shrinks from
  // there.
  Tween::Scale(popping, 0.0f, kHideSeconds)
      .SetEase(Ease::InBack)
      .SetUpdate(true)
      .OnComplete([panel = Ref<GameObject>(&gameObject())] {
        // The panel may be destroyed before the tween ends, so the reference is tested first.
        if (panel) panel->SetActive(false);
      });
}

void PanelPopup::HidePanelNoAds() { HidePanel(); }

void PanelPopup::ResumeTime() {
  Time().timeScale = 1.0f;
  SetPause(false);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<PanelPopup>("PanelPopup")
                                               .Base<Behaviour>()
                                               .Field("card", &PanelPopup::card)
                                               .Method("ShowPanel", &PanelPopup::ShowPanel)
                                               .Method("ShowPanelNoAds", &PanelPopup::ShowPanelNoAds)
                                               .Method("HidePanel", &PanelPopup::HidePanel)
                                               .Method("HidePanelNoAds", &PanelPopup::HidePanelNoAds)
                                               .Method("ResumeTime", &PanelPopup::ResumeTime);
}  // namespace

}  // namespace game

#include "game/shell/PanelPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

namespace {
void SetPause(bool paused) {
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->isPause = paused;
}
}  // namespace

void PanelPopup::ShowPanel() {
  Time().timeScale = 0.0f;
  gameObject().SetActive(true);
  SetPause(true);
  Tween::KillAll(transform());
  transform().SetLocalScale(Vector3::zero());
  Tween::Scale(transform(), 1.0f, kShowSeconds).SetEase(Ease::OutBack).SetUpdate(true);
}

void PanelPopup::ShowPanelNoAds() { ShowPanel(); }

void PanelPopup::HidePanel() {
  Tween::KillAll(transform());
  Tween::Scale(transform(), 0.0f, kHideSeconds)
      .SetEase(Ease::InBack)
      .SetUpdate(true)
      .OnComplete([panel = Ref<GameObject>(&gameObject())] {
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
                                               .Method("ShowPanel", &PanelPopup::ShowPanel)
                                               .Method("ShowPanelNoAds", &PanelPopup::ShowPanelNoAds)
                                               .Method("HidePanel", &PanelPopup::HidePanel)
                                               .Method("HidePanelNoAds", &PanelPopup::HidePanelNoAds)
                                               .Method("ResumeTime", &PanelPopup::ResumeTime);
}  // namespace

}  // namespace game

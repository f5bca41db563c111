/*
 * Grows and shrinks a separate panel object with one coroutine that serves both directions.
 * ShowPanel and HidePanel differ in the scales they pass and in whether the panel is deactivated
 * at the end. Both keep the running coroutine in scaleRoutine, so that the next call can stop it.
 */
#include "game/shell/PanelScaler.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Transform.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"

namespace game {

using namespace engine;

GameObject* PanelScaler::Panel(const char* operation) const {
  GameObject* object = panel.Get();
  if (!object) LogWarning(gameObject().name() + ": PanelScaler." + operation + " needs its `panel` set");
  return object;
}

void PanelScaler::Start() {
  GameObject* object = Panel("Start");
  if (!object) return;
  object->transform().SetLocalScale(hiddenScale);
  object->SetActive(false);
}

void PanelScaler::ShowPanel() {
  GameObject* object = Panel("ShowPanel");
  if (!object) return;
  // Two routines running together would both set the scale each frame, and an older hide could
  // deactivate the panel being shown.
  StopCoroutine(scaleRoutine);
  object->SetActive(true);
  scaleRoutine = StartCoroutine(ScalePanel(hiddenScale, normalScale, false));
}

void PanelScaler::HidePanel() {
  if (!Panel("HidePanel")) return;
  StopCoroutine(scaleRoutine);
  scaleRoutine = StartCoroutine(ScalePanel(normalScale, hiddenScale, true));
}

// Needs a scaleSpeed above 0; otherwise progress never reaches 1 and the loop does not end.
Routine PanelScaler::ScalePanel(Vector3 from, Vector3 to, bool hideAtEnd) {
  float progress = 0.0f;
  while (progress < 1.0f) {
    progress += Time().deltaTime * scaleSpeed;
    // Progress can overshoot on a long frame, so it is capped: at speed 5, frames of 0.08 s give
    // 0.4, 0.8 and then 1.2, used as 1.
    if (GameObject* object = panel.Get()) object->transform().SetLocalScale(from + (to - from) * std::min(progress, 1.0f));
    co_await NextFrame();
  }
  // Looked up again, since the panel may have been destroyed during the last wait.
  GameObject* object = panel.Get();
  if (!object) co_return;
  object->transform().SetLocalScale(to);
  if (hideAtEnd) object->SetActive(false);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<PanelScaler>("PanelScaler")
                                               .Base<Behaviour>()
                                               .Field("panel", &PanelScaler::panel)
                                               .Field("scaleSpeed", &PanelScaler::scaleSpeed)
                                               .Field("hiddenScale", &PanelScaler::hiddenScale)
                                               .Field("normalScale", &PanelScaler::normalScale)
                                               .Method("ShowPanel", &PanelScaler::ShowPanel)
                                               .Method("HidePanel", &PanelScaler::HidePanel);
}  // namespace

}  // namespace game

#include "game/shell/PressOnLevel.h"

#include <vector>

#include "engine/input/InputState.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"

namespace game {

using namespace engine;

namespace {

// Whether `object` is the shell's interface (the HUD, a panel, the consent form), which lives
// in the persistent scene; the level's own canvas is part of the level.
bool IsShellInterface(const GameObject* object) {
  return object && object->scene() == &Runtime::Current().scenes.persistentScene();
}

}  // namespace

bool PlayerTouchesLevel() {
  const EventSystem& ui = EventSystem::Current();
  for (const Touch& touch : Input().touches()) {
    // A lifting finger was down before: its press already counted, or was the shell's.
    if (touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled) continue;
    const PointerEventData* press = ui.PointerData(touch.fingerId);
    if (!press || !IsShellInterface(press->pointerPressRaycast.gameObject.Get())) return true;
  }
  return PointerPressedOnLevel();
}

bool PointerPressedOnLevel() {
  const InputState& input = Input();
  if (!input.GetMouseButtonDown(0)) return false;
  const std::vector<RaycastResult> under = EventSystem::Current().RaycastAll(Vector2(input.mousePosition()));
  return under.empty() || !IsShellInterface(under.front().gameObject.Get());
}

}  // namespace game

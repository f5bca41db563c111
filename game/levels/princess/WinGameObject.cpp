/*
 * Plays the closing fly-in and, on a separate timer, reports the win to the state keeper. The two
 * don't wait for each other, so the win also comes when torvane is not set.
 */
#include "game/levels/princess/WinGameObject.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

void WinGameObject::Start() {
  if (GameObject* flier = torvane.Get()) {
    Transform& at = flier->transform();
    // The resting height is read before the drop, as it is the tween's target: from y = 1 with
    // flyHeight 5 the object starts at -4 and rises to 1.
    const float y = at.position().y;
    at.SetPosition(at.position() - Vector3(0.0f, flyHeight, 0.0f));
    Tween::MoveY(at, y, flyDuration).SetEase(Ease::OutQuad);
  }
  Invoke("GameWin", delayWin);
}

void WinGameObject::GameWin() {
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->GameWin();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<WinGameObject>("WinGameObject")
                                               .Base<Behaviour>()
                                               .Field("torvane", &WinGameObject::torvane)
                                               .Field("flyHeight", &WinGameObject::flyHeight)
                                               .Field("flyDuration", &WinGameObject::flyDuration)
                                               .Field("delayWin", &WinGameObject::delayWin)
                                               .Method("GameWin", &WinGameObject::GameWin);
}  // namespace

}  // namespace game

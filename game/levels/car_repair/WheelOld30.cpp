/*
 * Takes over the wheel once it is detached: gives it a new parent, replaces the running tween with
 * a flight and ends its interactions on landing.
 */
#include "game/levels/car_repair/WheelOld30.h"

#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/UiTweens.h"

namespace game {

using namespace engine;

void WheelOld30::OnDetachedAction() {
  Transform* parent = targetParent.Get();
  if (!parent) {
    if (Canvas* onCanvas = canvas.Get()) parent = &onCanvas->transform();
  }
  // Reparenting precedes the flight because an anchored position is relative to the parent. With
  // neither targetParent nor canvas, the wheel keeps its parent.
  if (parent) transform().SetParent(parent, true);
  // Stops the tween home that the ended drag has just started.
  Tween::KillAll(transform());
  RectTransform* rect = rectTransform.Get();
  if (!rect) return;
  const Vector2 destination = targetPosition ? targetPosition->anchoredPosition() : Vector2::zero();
  // Started after KillAll, which would stop this flight too. The callback holds a Ref in case the
  // wheel is destroyed in the air.
  Tween::AnchorPos(*rect, destination, kFlySeconds).SetEase(Ease::OutBack).OnComplete([self = Ref<WheelOld30>(this)] {
    if (WheelOld30* wheel = self.Get()) wheel->DisableInteractions();
  });
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<WheelOld30>("WheelOld30")
                                               .Base<DetachableDraggable>()
                                               .Field("targetPosition", &WheelOld30::targetPosition)
                                               .Field("targetParent", &WheelOld30::targetParent);
}  // namespace

}  // namespace game

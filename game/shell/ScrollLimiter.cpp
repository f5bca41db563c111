/*
 * Corrects the list's position after each frame's movement and offers an animated return to the
 * top. The two meet on the same anchored y: the clamp in LateUpdate also acts on the values the
 * glide writes, so the glide can settle at 0 only when minY <= 0 <= maxY.
 */
#include "game/shell/ScrollLimiter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"

namespace game {

using namespace engine;

void ScrollLimiter::LateUpdate() {
  RectTransform* list = content.Get();
  if (!list) return;
  const Vector2 position = list->anchoredPosition();
  // With limits 0 and 1800, a y of 1850 becomes 1800 and -30 becomes 0, while exactly 1800 is left
  // alone and keeps its motion. minY must not exceed maxY, or the list would jump between the two
  // limits.
  if (position.y < minY || position.y > maxY) {
    list->SetAnchoredPosition(Vector2(position.x, position.y < minY ? minY : maxY));
    if (ScrollRect* view = scrollRect.Get()) view->StopMovement();
  }
  // Uses the y read before the clamp.
  if (Button* button = scrollTopButton.Get()) button->gameObject().SetActive(position.y > kScrollTopButtonFromY);
}

void ScrollLimiter::ScrollToTop() {
  RectTransform* list = content.Get();
  if (!list) return;
  // A fling still coasting would pull against the glide.
  if (ScrollRect* view = scrollRect.Get()) view->StopMovement();
  Ref<RectTransform> target(list);
  // The list may be destroyed during the glide, so both functions test the Ref. The setter rereads
  // x at each step to leave sideways movement alone.
  Tween::To<float>([target] { return target ? target->anchoredPosition().y : 0.0f; },
                   [target](const float& y) {
                     if (target) target->SetAnchoredPosition(Vector2(target->anchoredPosition().x, y));
                   },
                   0.0f, kScrollToTopSeconds)
      .SetEase(Ease::OutCubic)
      .SetTarget(list);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<ScrollLimiter>("ScrollLimiter")
                                               .Base<Behaviour>()
                                               .Field("scrollRect", &ScrollLimiter::scrollRect)
                                               .Field("content", &ScrollLimiter::content)
                                               .Field("minY", &ScrollLimiter::minY)
                                               .Field("maxY", &ScrollLimiter::maxY)
                                               .Field("scrollTopButton", &ScrollLimiter::scrollTopButton)
                                               .Method("ScrollToTop", &ScrollLimiter::ScrollToTop);
}  // namespace

}  // namespace game

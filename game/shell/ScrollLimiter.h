#pragma once
// ScrollLimiter: keeps the menu's level list within [minY, maxY] of its content's anchored y
// (canvas units) and stops the list's motion when it clamps, every frame after the scroll view
// has moved: it runs in LateUpdate and must come after its ScrollRect (later on the same object
// or on a later object), so the list is never drawn out of bounds. The optional
// "to the top" button shows exactly while the list is scrolled more than 500 units down.
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace game {

class ScrollLimiter : public engine::Behaviour {
 public:
  static constexpr float kScrollTopButtonFromY = 500.0f;
  static constexpr float kScrollToTopSeconds = 0.4f;

  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> content;
  float minY = 0.0f;
  float maxY = 0.0f;
  engine::Ref<engine::Button> scrollTopButton;  // optional

  // Glides the list back to its top (anchored y 0) in 0.4 s, OutCubic, stopping a fling first.
  void ScrollToTop();

  void LateUpdate() override;
};

}  // namespace game

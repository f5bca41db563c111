/*
 * Works out clipping by walking up the parents from a graphic's transform and visiting each
 * enabled mask on the way. Drawing bounds and point tests share that walk and the same screen
 * rectangle, so they agree on which masks count.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

// Starts at the parent, so a mask never affects its own object. The RectTransform test is what
// makes the static_cast in ScreenRect valid.
template <class Visit>
void ForEachMaskAbove(const Transform& start, Visit&& visit) {
  for (const Transform* at = start.parent(); at; at = at->parent()) {
    for (RectMask2D* mask : at->gameObject().GetComponents<RectMask2D>()) {
      if (mask->isActiveAndEnabled() && dynamic_cast<const RectTransform*>(at)) visit(*mask);
    }
  }
}

}  // namespace

Rect RectMask2D::ScreenRect(const Canvas& canvas) const {
  const auto& rect = static_cast<const RectTransform&>(transform());
  const auto corners = rect.GetWorldCorners();
  // Seeded from a real corner: starting at zero would stretch the box to the screen origin.
  Vector2 low = canvas.WorldToScreenPoint(corners[0]), high = low;
  for (const Vector3& corner : corners) {
    const Vector2 screen = canvas.WorldToScreenPoint(corner);
    low = Vector2::Min(low, screen);
    high = Vector2::Max(high, screen);
  }
  return Rect::MinMaxRect(low.x, low.y, high.x, high.y);
}

std::optional<Rect> RectMask2D::ClipFor(const Transform& start, const Canvas& canvas) {
  std::optional<Rect> clip;
  ForEachMaskAbove(start, [&](const RectMask2D& mask) {
    const Rect rect = mask.ScreenRect(canvas);
    // The first mask sets the clip and later ones narrow it: x ranges 0..100 and 50..150 leave
    // 50..100.
    clip = clip ? Intersection(*clip, rect) : rect;
  });
  return clip;
}

bool RectMask2D::Admits(const Transform& start, const Vector2& screenPoint, const Canvas& canvas) {
  // With no mask above, the point is admitted; after one refusal the remaining rectangles are not
  // computed.
  bool admitted = true;
  ForEachMaskAbove(start, [&](const RectMask2D& mask) {
    admitted = admitted && mask.ScreenRect(canvas).Contains(screenPoint);
  });
  return admitted;
}

namespace {
[[maybe_unused]] const auto rectMaskType = RegisterType<RectMask2D>("RectMask2D").Base<Behaviour>();
}  // namespace

}  // namespace engine

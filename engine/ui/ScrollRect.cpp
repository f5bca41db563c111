/*
 * Moves a content rectangle behind a view in two stages: the drag handlers place it straight from
 * the pointer, and LateUpdate springs it back, lets it coast and tells listeners. Both measure
 * with CalculateBounds in the view's local space, then ask CalculateOffset how far the content is
 * from covering the view. velocity_ links the stages: LateUpdate builds it up while dragging_ is
 * set and spends it once the drag has ended. The previous position and bounds serve both the
 * velocity estimate and the change test, so they are stored last.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/time/TimeState.h"

namespace engine {

namespace {

// Past an edge the content follows the pointer less and less: never more than the view's size.
float RubberDelta(float overStretching, float viewSize) {
  // With a view of 200 and a pull of 100, the ratio is 0.275 and the result about 43; a pull of
  // 1000 gives about 147. The sign of the pull is kept.
  return (1.0f - (1.0f / ((std::fabs(overStretching) * 0.55f / viewSize) + 1.0f))) * viewSize *
         Mathf::Sign(overStretching);
}

bool SameBounds(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }

}  // namespace

// Null when there is no viewport and this object's transform is not a RectTransform, so callers
// check the result.
RectTransform* ScrollRect::ViewRect() const {
  if (viewport) return viewport.Get();
  return dynamic_cast<RectTransform*>(&transform());
}

ScrollRect::ViewBounds ScrollRect::CalculateBounds() const {
  ViewBounds bounds;
  RectTransform* view = ViewRect();
  // Without a view or content the bounds stay default-constructed.
  if (!view || !content) return bounds;
  const Rect viewRect = view->rect();
  bounds.view = Bounds(Vector3(viewRect.center().x, viewRect.center().y, 0.0f),
                       Vector3(viewRect.width, viewRect.height, 0.0f));

  const Matrix4x4 toView = view->worldToLocalMatrix();
  // The corners go through world space, so the content's own scale and rotation count; the loop
  // then takes the upright box around them in view space.
  const auto corners = content->GetWorldCorners();
  Vector3 low = toView.MultiplyPoint3x4(corners[0]), high = low;
  for (const Vector3& corner : corners) {
    const Vector3 local = toView.MultiplyPoint3x4(corner);
    low = Vector3::Min(low, local);
    high = Vector3::Max(high, local);
  }
  Vector3 size = high - low;
  Vector3 center = (low + high) * 0.5f;
  // Content smaller than the view behaves as if it filled the view, placed by its pivot.
  const Vector2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float excess = bounds.view.size()[axis] - size[axis];
    if (excess > 0.0f) {
      // Shifting the centre keeps the pivot's place fixed while the box grows. Content 100 wide
      // from 0 to 100 with pivot 0, in a view 300 wide, has an excess of 200: the centre goes from
      // 50 to 150 and the box spans 0 to 300.
      center[axis] -= excess * (pivot[axis] - 0.5f);
      size[axis] = bounds.view.size()[axis];
    }
  }
  bounds.content = Bounds(center, size);
  return bounds;
}

// Tests the bounds as they would be after `delta`, so a caller can correct a move before making
// it. The 0.001 margins keep rounding noise from counting as a gap. An axis that does not scroll
// gets 0.
Vector2 ScrollRect::CalculateOffset(const ViewBounds& bounds, const Vector2& delta) const {
  Vector2 offset;
  if (movementType == MovementType::Unrestricted) return offset;
  Vector2 low(bounds.content.min()), high(bounds.content.max());
  const Vector2 viewLow(bounds.view.min()), viewHigh(bounds.view.max());
  if (horizontal) {
    low.x += delta.x;
    high.x += delta.x;
    const float maxOffset = viewHigh.x - high.x;
    const float minOffset = viewLow.x - low.x;
    // A left edge at 20 in a view starting at 0 gives -20, which pulls the content back left. The
    // right edge is looked at only when the left one leaves no gap.
    if (minOffset < -0.001f) offset.x = minOffset;
    else if (maxOffset > 0.001f) offset.x = maxOffset;
  }
  if (vertical) {
    low.y += delta.y;
    high.y += delta.y;
    const float maxOffset = viewHigh.y - high.y;
    const float minOffset = viewLow.y - low.y;
    // The top edge wins: a list that cannot fill the view sits at its top.
    if (maxOffset > 0.001f) offset.y = maxOffset;
    else if (minOffset < -0.001f) offset.y = minOffset;
  }
  return offset;
}

// OnDrag and LateUpdate both move the content through here, so an override sees drags as well as
// coasting and spring-back.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* moved = content.Get();
  if (!moved) return;
  const Vector2 current = moved->anchoredPosition();
  if (!horizontal) position.x = current.x;
  if (!vertical) position.y = current.y;
  if (position.x != current.x || position.y != current.y) moved->SetAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // Pressing on coasting content stops it, even if no drag follows.
  velocity_ = Vector2::zero();
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
  RectTransform* view = ViewRect();
  Vector2 local;
  if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                         eventData.pressEventCamera(), local)) {
    return;
  }
  // OnDrag works from these two starting values rather than from step to step, so errors do not
  // add up. They are stored only when the pointer could be mapped into the view; otherwise
  // dragging_ stays as it was.
  pointerStartLocalCursor_ = local;
  contentStartPosition_ = content->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  if (!dragging_ || eventData.button != PointerButton::Left || !isActiveAndEnabled() || !content) return;
  RectTransform* view = ViewRect();
  Vector2 local;
  if (!view || !RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                         eventData.pressEventCamera(), local)) {
    return;
  }
  const ViewBounds bounds = CalculateBounds();
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  // The bounds show the content where it is now, so the delta is the wanted position minus the
  // current one, not the whole drag.
  const Vector2 offset = CalculateOffset(bounds, position - content->anchoredPosition());
  position += offset;
  if (movementType == MovementType::Elastic) {
    for (int axis = 0; axis < 2; ++axis) {
      // The offset has already put the content back at the edge; subtracting the softened pull
      // lets it out again by less. Pulled 100 past the edge of a 200 view, it ends about 43 past
      // it.
      if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], bounds.view.size()[axis]);
    }
  }
  SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
  if (eventData.button != PointerButton::Left) return;
  // velocity_ is left alone here: LateUpdate coasts on it from now on.
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = Vector2::zero();
}

void ScrollRect::LateUpdate() {
  RectTransform* moved = content.Get();
  if (!moved) return;
  const float deltaTime = Time().unscaledDeltaTime;
  const ViewBounds bounds = CalculateBounds();
  const Vector2 offset = CalculateOffset(bounds, Vector2::zero());

  // A non-zero offset is enough to enter, so content left out of place by a resize is also brought
  // back without any velocity.
  if (!dragging_ && deltaTime > 0.0f && (offset != Vector2::zero() || velocity_ != Vector2::zero())) {
    Vector2 position = moved->anchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
        float speed = velocity_[axis];
        // The target is the current position plus the remaining offset, worked out afresh each
        // frame. SmoothDamp updates `speed`, which must go back into velocity_ for the next frame
        // to continue the same motion.
        position[axis] = Mathf::SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity,
                                           Mathf::Infinity, deltaTime);
        velocity_[axis] = std::fabs(speed) < 1.0f ? 0.0f : speed;
      } else if (inertia) {
        // The power makes slowing independent of frame rate: at 0.135, a speed of 1000 falls to
        // about 367 after half a second, in however many steps. Below 1 unit per second it is cut
        // to 0, as decay alone would hardly ever reach it.
        velocity_[axis] *= std::pow(decelerationRate, deltaTime);
        if (std::fabs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
        position[axis] += velocity_[axis] * deltaTime;
      } else {
        velocity_[axis] = 0.0f;
      }
    }
    if (movementType == MovementType::Clamped) {
      // Corrects the step before it is applied, so the content does not show past the edge for a
      // frame.
      position += CalculateOffset(bounds, position - moved->anchoredPosition());
    }
    SetContentAnchoredPosition(position);
  }

  if (dragging_ && inertia && deltaTime > 0.0f) {
    // previousPosition_ still holds the position from the last update, so this must come before it
    // is overwritten below.
    const Vector2 released = (moved->anchoredPosition() - previousPosition_) / deltaTime;
    // Blending smooths out uneven pointer steps: at 0.02 seconds per frame, velocity_ moves 20 %
    // of the way to the new speed. Holding the pointer still before release lets it fade.
    velocity_ = Vector2::Lerp(velocity_, released, deltaTime * 10.0f);
  }

  // Measured again because the content may have moved above.
  const ViewBounds now = CalculateBounds();
  if (!SameBounds(now.view, previousView_) || !SameBounds(now.content, previousContent_) ||
      moved->anchoredPosition() != previousPosition_) {
    // Stored before Invoke, so if a listener moves the content, the next LateUpdate sees a
    // difference and notifies again.
    previousView_ = now.view;
    previousContent_ = now.content;
    previousPosition_ = moved->anchoredPosition();
    onValueChanged.Invoke(normalizedPosition());
  }
}

// Content 500 long starting at -100, in a view 300 long starting at 0, gives 100 / 200 = 0.5.
// Content pulled past an edge gives values outside 0 to 1.
float ScrollRect::NormalizedPosition(int axis) const {
  const ViewBounds bounds = CalculateBounds();
  const float contentSize = bounds.content.size()[axis], viewSize = bounds.view.size()[axis];
  const float contentMin = bounds.content.min()[axis], viewMin = bounds.view.min()[axis];
  // Nothing is hidden here, and dividing by the difference could divide by zero.
  if (contentSize <= viewSize) return viewMin > contentMin ? 1.0f : 0.0f;
  return (viewMin - contentMin) / (contentSize - viewSize);
}

// Inverts NormalizedPosition: for 0.5 with 200 hidden and the view starting at 0, the content must
// start at -100. It writes to the RectTransform directly, so the axis flags do not hold it back,
// and `position` is not clamped. Listeners hear of it from LateUpdate, not from here.
void ScrollRect::SetNormalizedPosition(float position, int axis) {
  RectTransform* moved = content.Get();
  if (!moved) return;
  const ViewBounds bounds = CalculateBounds();
  const float hidden = bounds.content.size()[axis] - bounds.view.size()[axis];
  const float wantedMin = bounds.view.min()[axis] - position * hidden;
  Vector2 anchored = moved->anchoredPosition();
  const float shift = wantedMin - bounds.content.min()[axis];
  if (std::fabs(shift) > 0.01f) {
    anchored[axis] += shift;
    moved->SetAnchoredPosition(anchored);
    // Otherwise leftover coasting would carry the content away from the requested place.
    velocity_[axis] = 0.0f;
  }
}

Vector2 ScrollRect::normalizedPosition() const { return Vector2(NormalizedPosition(0), NormalizedPosition(1)); }
void ScrollRect::SetNormalizedPosition(const Vector2& position) {
  SetNormalizedPosition(position.x, 0);
  SetNormalizedPosition(position.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const { return NormalizedPosition(0); }
void ScrollRect::SetHorizontalNormalizedPosition(float position) { SetNormalizedPosition(position, 0); }
float ScrollRect::verticalNormalizedPosition() const { return NormalizedPosition(1); }
void ScrollRect::SetVerticalNormalizedPosition(float position) { SetNormalizedPosition(position, 1); }

namespace {
// The lambda exists to run the registration during static initialisation; statics in one file
// initialise in order, so the names come before the type below.
[[maybe_unused]] const bool movementNames = [] {
  RegisterEnum<MovementType>({{"Unrestricted", MovementType::Unrestricted},
                              {"Elastic", MovementType::Elastic},
                              {"Clamped", MovementType::Clamped}});
  return true;
}();
[[maybe_unused]] const auto scrollRectType = RegisterType<ScrollRect>("ScrollRect")
                                                 .Base<Behaviour>()
                                                 .Field("content", &ScrollRect::content)
                                                 .Field("viewport", &ScrollRect::viewport)
                                                 .Field("horizontal", &ScrollRect::horizontal)
                                                 .Field("vertical", &ScrollRect::vertical)
                                                 .Field("movementType", &ScrollRect::movementType)
                                                 .Field("elasticity", &ScrollRect::elasticity)
                                                 .Field("inertia", &ScrollRect::inertia)
                                                 .Field("decelerationRate", &ScrollRect::decelerationRate)
                                                 .Field("onValueChanged", &ScrollRect::onValueChanged);
}  // namespace

}  // namespace engine

#pragma once
// ScrollRect: a scroll view. Dragging on it (or on anything inside it that does not take the
// drag itself) moves `content` within `viewport` (this object's rectangle when none) along the
// allowed axes. Content smaller than the view counts as the view's size, so it cannot scroll.
//
// Movement types at the edges: Unrestricted (none), Elastic (the content can be pulled past an
// edge with growing resistance and springs back in `elasticity` seconds), Clamped (never past
// an edge). After a drag the content coasts with its release velocity (canvas units per second)
// when `inertia` is on, slowing by decelerationRate per second (0.135: to 13.5 % in one second).
// The motion runs in LateUpdate on unscaled time. onValueChanged gets normalizedPosition
// whenever the content or the bounds move.
//
// The drag handlers are virtual so a derived view can hand drags elsewhere (a nested list);
// they ignore every button but the primary one.
#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/SceneEvent.h"

namespace engine {

class RectTransform;

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

class ScrollRect : public Behaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;        // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;
  SceneEvent<Vector2> onValueChanged;

  Vector2 velocity() const { return velocity_; }
  void SetVelocity(const Vector2& velocity) { velocity_ = velocity; }
  void StopMovement() { velocity_ = Vector2::zero(); }
  bool isDragging() const { return dragging_; }

  // 0 shows the content's left (bottom) end, 1 its right (top) end.
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(const Vector2& position);
  float horizontalNormalizedPosition() const;
  void SetHorizontalNormalizedPosition(float position);
  float verticalNormalizedPosition() const;
  void SetVerticalNormalizedPosition(float position);

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void LateUpdate() override;
  void OnDisable() override;

 protected:
  // Moves the content, keeping it still along axes that do not scroll.
  virtual void SetContentAnchoredPosition(Vector2 position);

 private:
  struct ViewBounds {
    Bounds view;
    Bounds content;
  };
  RectTransform* ViewRect() const;
  // The view and the content in the view's local space (content at least the view's size).
  ViewBounds CalculateBounds() const;
  // How far the content must move (after moving it by `delta`) to lie within the view.
  Vector2 CalculateOffset(const ViewBounds& bounds, const Vector2& delta) const;
  float NormalizedPosition(int axis) const;
  void SetNormalizedPosition(float position, int axis);

  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStartLocalCursor_;
  Vector2 contentStartPosition_;
  Vector2 previousPosition_;
  Bounds previousView_;
  Bounds previousContent_;
};

}  // namespace engine

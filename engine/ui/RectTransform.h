#pragma once
// RectTransform: the transform of an object on a canvas. It places a rectangle relative to its
// parent's rectangle: the anchors are fractions of the parent's rectangle (0,0 its bottom-left,
// 1,1 its top-right), the pivot a fraction of this rectangle, anchoredPosition the pivot's
// offset from the anchor reference point and sizeDelta how much larger than the anchors'
// span this rectangle is. Units are those of the parent's local space (canvas units: pixels of
// the reference resolution under a screen-space canvas).
//
// The stored values are anchorMin, anchorMax, anchoredPosition, sizeDelta and pivot; the local
// position follows from them and from the parent's rectangle, and is kept up to date when any
// of them or the parent's rectangle changes. Setting the local or world position through the
// Transform API moves the anchored position along. A parent that is not a RectTransform counts
// as a zero-sized rectangle at its origin.
//
// Defaults: anchors and pivot (0.5, 0.5), anchoredPosition (0, 0), sizeDelta (100, 100).
// Scene files write these five fields under "rectTransform" (plus "rotation", "scale", and
// "position" whose z gives the depth).
#include <array>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

class RectTransform : public Transform {
 public:
  enum class Axis { Horizontal = 0, Vertical = 1 };
  enum class Edge { Left, Right, Top, Bottom };

  // A new object with a RectTransform: under `parent` (keeping its anchored values), or a root
  // of the active scene when there is none. Hooks run at once, as for GameObject::Create.
  static RectTransform& CreateObject(std::string name, Transform* parent = nullptr);

  Vector2 anchorMin() const { return anchorMin_; }
  void SetAnchorMin(const Vector2& anchorMin);
  Vector2 anchorMax() const { return anchorMax_; }
  void SetAnchorMax(const Vector2& anchorMax);
  Vector2 pivot() const { return pivot_; }
  void SetPivot(const Vector2& pivot);
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(const Vector2& anchoredPosition);
  // The anchored position with the local z.
  Vector3 anchoredPosition3D() const;
  void SetAnchoredPosition3D(const Vector3& anchoredPosition);
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(const Vector2& sizeDelta);

  // The lower-left corner relative to the lower-left anchor, and the upper-right corner
  // relative to the upper-right anchor. Setting one moves that corner only.
  Vector2 offsetMin() const;
  void SetOffsetMin(const Vector2& offsetMin);
  Vector2 offsetMax() const;
  void SetOffsetMax(const Vector2& offsetMax);

  // This rectangle in its own local space (the pivot is the origin).
  Rect rect() const;
  // The parent's rect, or a zero rectangle when the parent is not a RectTransform.
  Rect parentRect() const;

  // Sets the size along one axis, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Anchors to one edge of the parent, `inset` from it, with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

  // Corners in the order bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> GetLocalCorners() const;
  std::array<Vector3, 4> GetWorldCorners() const;

  void OnTransformChanged() override;
  void OnParentChanged(bool worldPositionStays) override;

 private:
  // The local position the anchored values give under the current parent.
  Vector3 LocalPositionFromAnchors() const;
  Vector2 AnchorReferencePoint() const;
  // Writes the local position from the anchored values, then lets the children follow this
  // rectangle (its size or pivot may have changed).
  void ApplyLayout();
  void ApplyLocalPosition();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{0.0f, 0.0f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // The local position this component last wrote: a different one was set from outside.
  Vector3 appliedLocalPosition_;
};

}  // namespace engine

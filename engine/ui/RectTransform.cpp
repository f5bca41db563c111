/*
 * Keeps two descriptions of a rectangle's place in step: the anchored values and the transform's
 * local position. Setters change the anchored values and push the result into the local position,
 * then down through child rectangles where size or pivot may have changed. Moves made through the
 * Transform API travel the other way and rewrite the anchored position. The last local position
 * written here is remembered, which is how the two directions are told apart.
 */
#include "engine/ui/RectTransform.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/SceneManager.h"

namespace engine {

namespace {
// Exact comparisons: a change of any size must reach the layout.
bool SameExactly(const Vector3& a, const Vector3& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameExactly(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }
}  // namespace

RectTransform& RectTransform::CreateObject(std::string name, Transform* parent) {
  // Relies on the type registration at the end of this file having run, since the result of Find
  // is dereferenced directly.
  GameObject* object = GameObject::CreateDetached(std::move(name), *TypeRegistry::Global().Find<RectTransform>());
  if (parent) {
    // Passing false keeps the anchored values and lets the local position follow from the new
    // parent.
    object->transform().SetParent(parent, false);
  } else {
    object->PlaceInScene(Runtime::Current().scenes.GetActiveScene());
  }
  return static_cast<RectTransform&>(object->transform());
}

void RectTransform::SetAnchorMin(const Vector2& anchorMin) {
  // An unchanged value returns early, which spares a layout pass over the whole subtree.
  if (SameExactly(anchorMin, anchorMin_)) return;
  anchorMin_ = anchorMin;
  ApplyLayout();
}

void RectTransform::SetAnchorMax(const Vector2& anchorMax) {
  if (SameExactly(anchorMax, anchorMax_)) return;
  anchorMax_ = anchorMax;
  ApplyLayout();
}

void RectTransform::SetPivot(const Vector2& pivot) {
  if (SameExactly(pivot, pivot_)) return;
  pivot_ = pivot;
  ApplyLayout();
}

void RectTransform::SetAnchoredPosition(const Vector2& anchoredPosition) {
  anchoredPosition_ = anchoredPosition;
  // Only this rectangle's own position is written: rect() does not depend on the anchored
  // position, so the children's layout stays valid.
  ApplyLocalPosition();
}

Vector3 RectTransform::anchoredPosition3D() const {
  return Vector3(anchoredPosition_.x, anchoredPosition_.y, localPosition().z);
}

void RectTransform::SetAnchoredPosition3D(const Vector3& anchoredPosition) {
  anchoredPosition_ = Vector2(anchoredPosition);
  const Vector3 local = LocalPositionFromAnchors();
  // LocalPositionFromAnchors carries the current z, so the caller's z is put in here before the
  // position is recorded and set.
  appliedLocalPosition_ = Vector3(local.x, local.y, anchoredPosition.z);
  SetLocalPosition(appliedLocalPosition_);
}

void RectTransform::SetSizeDelta(const Vector2& sizeDelta) {
  if (SameExactly(sizeDelta, sizeDelta_)) return;
  sizeDelta_ = sizeDelta;
  ApplyLayout();
}

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }

void RectTransform::SetOffsetMin(const Vector2& offsetMin) {
  const Vector2 change = offsetMin - this->offsetMin();
  // Size and position change together so that the upper-right corner stays put. With pivot 0.5,
  // size delta 100 and position 0, moving the offset from -50 to -30 gives size delta 80 and
  // position 10; the far offset is still 10 + 40 = 50.
  sizeDelta_ -= change;
  anchoredPosition_ += Vector2::Scale(change, Vector2::one() - pivot_);
  ApplyLayout();
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMax(const Vector2& offsetMax) {
  const Vector2 change = offsetMax - this->offsetMax();
  // Mirror of SetOffsetMin: the growth is shared out by the pivot, so the lower-left corner stays
  // put. From 50 to 70 with pivot 0.5, size delta goes from 100 to 120 and position from 0 to 10,
  // leaving the near offset at -50.
  sizeDelta_ += change;
  anchoredPosition_ += Vector2::Scale(change, pivot_);
  ApplyLayout();
}

Rect RectTransform::parentRect() const {
  const auto* parentRectTransform = dynamic_cast<const RectTransform*>(parent());
  return parentRectTransform ? parentRectTransform->rect() : Rect();
}

// Computed afresh up the chain of parent rectangles on each call; no size is cached. A parent 800
// wide with anchors 0 and 1 and size delta -20 gives width 780, and pivot 0.5 puts xMin at -390.
Rect RectTransform::rect() const {
  const Vector2 parentSize = parentRect().size();
  const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return Rect(-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  const int i = static_cast<int>(axis);
  const float parentSize = parentRect().size()[i];
  // Solves the size formula of rect() for the size delta: for size 500 in a parent 800 wide with
  // anchors 0.25 and 0.75, it is 500 - 400 = 100.
  sizeDelta_[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
  ApplyLayout();
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
  const bool fromFarEdge = edge == Edge::Top || edge == Edge::Right;
  const float anchor = fromFarEdge ? 1.0f : 0.0f;
  // Both anchors meet on the chosen edge, so their span is zero and the size delta is the size
  // itself.
  anchorMin_[axis] = anchor;
  anchorMax_[axis] = anchor;
  sizeDelta_[axis] = size;
  // The position is that of the pivot, not of the edge. With inset 10, size 100 and pivot 0.5, it
  // is 60 from the left edge or -60 from the right one.
  anchoredPosition_[axis] =
      fromFarEdge ? -inset - size * (1.0f - pivot_[axis]) : inset + size * pivot_[axis];
  ApplyLayout();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
  const Rect r = rect();
  return {Vector3(r.xMin(), r.yMin(), 0.0f), Vector3(r.xMin(), r.yMax(), 0.0f),
          Vector3(r.xMax(), r.yMax(), 0.0f), Vector3(r.xMax(), r.yMin(), 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  std::array<Vector3, 4> corners = GetLocalCorners();
  const Matrix4x4 toWorld = localToWorldMatrix();
  for (Vector3& corner : corners) corner = toWorld.MultiplyPoint3x4(corner);
  return corners;
}

Vector2 RectTransform::AnchorReferencePoint() const {
  const Rect parent = parentRect();
  // Between separated anchors the reference point sits where the pivot sits in this rectangle.
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  // parent.min() is needed because the parent's local origin is its pivot, not its corner. For a
  // parent spanning -400..400, anchors 0.25 and 0.75 and pivot 0, the point is -400 + 200 = -200.
  return parent.min() + Vector2::Scale(parent.size(), anchor);
}

Vector3 RectTransform::LocalPositionFromAnchors() const {
  const Vector2 local = AnchorReferencePoint() + anchoredPosition_;
  return Vector3(local.x, local.y, localPosition().z);
}

void RectTransform::ApplyLocalPosition() {
  const Vector3 local = LocalPositionFromAnchors();
  if (SameExactly(local, localPosition())) return;
  // Recorded before the write, so that an OnTransformChanged raised by it finds the two equal and
  // leaves the anchored position alone.
  appliedLocalPosition_ = local;
  SetLocalPosition(local);
}

void RectTransform::ApplyLayout() {
  ApplyLocalPosition();
  // Children are visited even when this position did not change, because a new size or pivot moves
  // their reference points. The descent stops at a plain Transform, which counts as a zero
  // rectangle for whatever lies below it.
  for (Transform* child : children()) {
    if (auto* rectChild = dynamic_cast<RectTransform*>(child)) rectChild->ApplyLayout();
  }
}

void RectTransform::OnTransformChanged() {
  // A local position this component did not write came through the Transform API (a move, a
  // tween): the anchored position follows it.
  if (SameExactly(localPosition(), appliedLocalPosition_)) return;
  appliedLocalPosition_ = localPosition();
  // The inverse of LocalPositionFromAnchors: a local x of -150 with the reference point at -200
  // gives an anchored x of 50.
  anchoredPosition_ = Vector2(appliedLocalPosition_) - AnchorReferencePoint();
}

void RectTransform::OnParentChanged(bool worldPositionStays) {
  if (worldPositionStays) {
    // The local position is taken as given and the anchored position is solved against the new
    // parent. Anchors and size delta are kept, so a stretched rectangle may change size here and
    // the children must be laid out again.
    appliedLocalPosition_ = localPosition();
    anchoredPosition_ = Vector2(appliedLocalPosition_) - AnchorReferencePoint();
    for (Transform* child : children()) {
      if (auto* rectChild = dynamic_cast<RectTransform*>(child)) rectChild->ApplyLayout();
    }
  } else {
    ApplyLayout();
  }
}

namespace {
// The properties are bound to the setters, so a value written through the registry updates the
// layout just as a direct call does.
[[maybe_unused]] const auto rectTransformType =
    RegisterType<RectTransform>("RectTransform")
        .Base<Transform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta);
}  // namespace

}  // namespace engine

#pragma once
// Transform: position, rotation and scale of a GameObject, and its place in the hierarchy.
// Local values are stored; world values are derived through the parents on each call.
// Angles are degrees. Euler angles read back by Mathf::EulerReadback, and an angle set through
// SetLocalEulerAngles reads back as set (reduced by the same rule) until the rotation is changed
// another way.
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Scene;

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  Vector3 position() const;
  void SetPosition(const Vector3& position);
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);

  Quaternion rotation() const;
  void SetRotation(const Quaternion& rotation);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);

  Vector3 eulerAngles() const;
  void SetEulerAngles(const Vector3& degrees);
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(const Vector3& degrees);

  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);
  Vector3 lossyScale() const;

  Vector3 right() const;
  Vector3 up() const;
  Vector3 forward() const;
  void SetUp(const Vector3& up);
  void SetRight(const Vector3& right);

  void Translate(const Vector3& offset, Space relativeTo = Space::Self);
  void Rotate(const Vector3& eulerDegrees, Space relativeTo = Space::Self);
  void RotateAround(const Vector3& point, const Vector3& axis, float degrees);

  Matrix4x4 localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const;
  Vector3 TransformPoint(const Vector3& point) const;
  Vector3 InverseTransformPoint(const Vector3& point) const;
  Vector3 TransformDirection(const Vector3& direction) const;
  Vector3 InverseTransformDirection(const Vector3& direction) const;
  Vector3 TransformVector(const Vector3& vector) const;
  Vector3 InverseTransformVector(const Vector3& vector) const;

  // Hierarchy. SetParent with worldPositionStays keeps the world pose, otherwise the local one.
  // A parent that would make a cycle is refused with an error.
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  int childCount() const { return static_cast<int>(children_.size()); }
  // A bad index logs an error and returns null.
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& children() const { return children_; }
  // A child by name, or a path of names ("Panel/Star1"); null when missing.
  Transform* Find(std::string_view path) const;
  bool IsChildOf(const Transform& ancestor) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling();
  void SetAsLastSibling();
  void DetachChildren();

  // Called when the world pose may have changed (here or in a parent); RectTransform and
  // physics bodies listen through this.
  virtual void OnTransformChanged() {}
  // Called by SetParent once the new parent is in place, before the change is notified; a
  // RectTransform re-derives its placement here (anchored values are kept unless the world pose
  // is).
  virtual void OnParentChanged(bool /*worldPositionStays*/) {}
  // Grows by one on every change of the world pose (here or in a parent) and of the hierarchy,
  // so a cache of the pose (a physics body) can tell cheaply whether it is stale.
  uint32_t poseVersion() const { return poseVersion_; }

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend class Scene;
  std::vector<Transform*>* SiblingList() const;
  void NotifyChanged();

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3(1.0f, 1.0f, 1.0f);
  Vector3 localEulerHint_;
  bool eulerHintValid_ = false;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  uint32_t poseVersion_ = 0;
};

}  // namespace engine

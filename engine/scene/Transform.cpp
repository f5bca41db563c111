/*
 * Keeps a local pose per transform and derives world values by walking up parent_, so moving a
 * parent writes nothing to its children. World setters convert into the parent's space and hand
 * over to the local setters, which end in NotifyChanged to tell the whole subtree. A transform is
 * listed in its parent's children_ or, as a root, in its scene's roots_; SetParent keeps that
 * list, parent_ and scene_ in step.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
Vector3 ReadbackEuler(const Vector3& degrees) {
  return Vector3(Mathf::EulerReadback(degrees.x), Mathf::EulerReadback(degrees.y),
                 Mathf::EulerReadback(degrees.z));
}
}  // namespace

Transform::~Transform() = default;

Vector3 Transform::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vector3& position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetLocalPosition(const Vector3& position) {
  localPosition_ = position;
  NotifyChanged();
}

Quaternion Transform::rotation() const {
  return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quaternion& rotation) {
  SetLocalRotation(parent_ ? Quaternion::Inverse(parent_->rotation()) * rotation : rotation);
}

// Normalizing here keeps repeated products, as in Rotate, from drifting away from unit length.
void Transform::SetLocalRotation(const Quaternion& rotation) {
  localRotation_ = rotation.normalized();
  eulerHintValid_ = false;
  NotifyChanged();
}

Vector3 Transform::eulerAngles() const {
  return parent_ ? rotation().eulerAngles() : localEulerAngles();
}

// A root takes the local setter because SetRotation would drop the Euler hint, and the angles
// would then be derived from the quaternion.
void Transform::SetEulerAngles(const Vector3& degrees) {
  if (!parent_) {
    SetLocalEulerAngles(degrees);
    return;
  }
  SetRotation(Quaternion::Euler(degrees));
}

Vector3 Transform::localEulerAngles() const {
  return eulerHintValid_ ? ReadbackEuler(localEulerHint_) : localRotation_.eulerAngles();
}

// The degrees are kept beside the quaternion because several triples give the same rotation: (180,
// 0, 0) and (0, 180, 180) can't be told apart afterwards.
void Transform::SetLocalEulerAngles(const Vector3& degrees) {
  localRotation_ = Quaternion::Euler(degrees);
  localEulerHint_ = degrees;
  eulerHintValid_ = true;
  NotifyChanged();
}

void Transform::SetLocalScale(const Vector3& scale) {
  localScale_ = scale;
  NotifyChanged();
}

// Multiplies scales per axis and ignores rotations. Under a parent scaled (2, 1, 1), a child
// turned 90 degrees about z still reports (2, 1, 1), though its own y axis is the stretched one.
Vector3 Transform::lossyScale() const {
  Vector3 scale = localScale_;
  for (const Transform* at = parent_; at; at = at->parent_) scale = Vector3::Scale(scale, at->localScale_);
  return scale;
}

Vector3 Transform::right() const { return rotation() * Vector3::right(); }
Vector3 Transform::up() const { return rotation() * Vector3::up(); }
Vector3 Transform::forward() const { return rotation() * Vector3::forward(); }
void Transform::SetUp(const Vector3& up) { SetRotation(Quaternion::FromToRotation(Vector3::up(), up)); }
void Transform::SetRight(const Vector3& right) {
  SetRotation(Quaternion::FromToRotation(Vector3::right(), right));
}

// A Self offset is rotated but not scaled, so its length is in world units whatever the parents'
// scales are.
void Transform::Translate(const Vector3& offset, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::Rotate(const Vector3& eulerDegrees, Space relativeTo) {
  const Quaternion turn = Quaternion::Euler(eulerDegrees);
  // The side of the product picks the axes: turn on the right acts about the transform's own axes,
  // turn on the left about the world's.
  if (relativeTo == Space::Self) {
    SetLocalRotation(localRotation_ * turn);
  } else {
    SetRotation(turn * rotation());
  }
}

// With point (1, 0, 0), position (2, 0, 0) and 180 degrees about y, the arm (1, 0, 0) flips and
// the position becomes (0, 0, 0). The two setters notify separately, so listeners first see the
// new position with the old rotation.
void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion turn = Quaternion::AngleAxis(degrees, axis);
  SetPosition(point + turn * (position() - point));
  SetRotation(turn * rotation());
}

Matrix4x4 Transform::localToWorldMatrix() const {
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Matrix4x4 Transform::worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }

Vector3 Transform::TransformPoint(const Vector3& point) const {
  return localToWorldMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
  return worldToLocalMatrix().MultiplyPoint3x4(point);
}
Vector3 Transform::TransformDirection(const Vector3& direction) const { return rotation() * direction; }
Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
  return Quaternion::Inverse(rotation()) * direction;
}
// Unlike TransformDirection, this goes through the matrix, so scale applies; translation doesn't.
Vector3 Transform::TransformVector(const Vector3& vector) const {
  return localToWorldMatrix().MultiplyVector(vector);
}
Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
  return worldToLocalMatrix().MultiplyVector(vector);
}

// The answer depends on the current parent_ and scene_, so a caller about to change either must
// fetch the list first.
std::vector<Transform*>* Transform::SiblingList() const {
  if (parent_) return &parent_->children_;
  Scene* scene = gameObject().scene_;
  return scene ? &scene->roots_ : nullptr;  // a detached root has no siblings
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // The walk starts at parent itself, so parenting a transform to itself is refused too.
  for (const Transform* at = parent; at; at = at->parent_) {
    if (at == this) {
      LogError("Can't parent '" + gameObject().name() + "' under its own child '" +
               parent->gameObject().name() + "'");
      return;
    }
  }
  // Read before relinking, since these values derive through the old parent_.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();

  // Must run before parent_ changes, or SiblingList would return the new list and leave a stale
  // entry in the old one.
  if (auto* siblings = SiblingList()) std::erase(*siblings, this);
  parent_ = parent;
  // Without a new parent the object stays in its present scene and becomes its last root.
  Scene* newScene = parent ? parent->gameObject().scene_ : gameObject().scene_;
  if (parent) {
    parent->children_.push_back(this);
  } else if (newScene) {
    newScene->roots_.push_back(this);
  }
  if (newScene != gameObject().scene_) {
    gameObject().VisitTree(true, [newScene](const GameObject& object) {
      const_cast<GameObject&>(object).scene_ = newScene;
      return true;
    });
  }
  // Writes the fields directly rather than through the setters, so the move is notified once,
  // below. When the flag is false the local values stay and the world pose follows the new parent.
  if (worldPositionStays) {
    const Vector3 parentScale = parent ? parent->lossyScale() : Vector3::one();
    localPosition_ = parent ? parent->InverseTransformPoint(worldPosition) : worldPosition;
    localRotation_ = parent ? Quaternion::Inverse(parent->rotation()) * worldRotation : worldRotation;
    // A world scale of 6 under a parent scale of 2 becomes 3. A parent axis of zero can't be
    // divided out, so that axis becomes 0.
    localScale_ = Vector3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0,
                          parentScale.y != 0 ? worldScale.y / parentScale.y : 0,
                          parentScale.z != 0 ? worldScale.z / parentScale.z : 0);
    eulerHintValid_ = eulerHintValid_ && !parent;
  }
  OnParentChanged(worldPositionStays);
  NotifyChanged();
  if (!gameObject().IsDestroyPending()) World::Current().lifecycle.RefreshActivation(gameObject());
}

Transform& Transform::root() {
  Transform* at = this;
  while (at->parent_) at = at->parent_;
  return *at;
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= childCount()) {
    LogError("Transform child out of bounds: '" + gameObject().name() + "' has " +
             std::to_string(childCount()) + " children, index " + std::to_string(index));
    return nullptr;
  }
  return children_[static_cast<size_t>(index)];
}

// Each name is matched against direct children only, and the first match is final: if two children
// are named "A" and only the second holds "B", "A/B" gives null. An empty path gives null, and a
// trailing slash is ignored.
Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (const Transform* child : at->children_) {
      if (child->gameObject().name() == name) {
        next = child;
        break;
      }
    }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Transform*>(at == this ? nullptr : at);
}

// A transform counts as a child of itself.
bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* at = this; at; at = at->parent_) {
    if (at == &ancestor) return true;
  }
  return false;
}

// 0 also stands for a transform that is in no list.
int Transform::GetSiblingIndex() const {
  const auto* siblings = SiblingList();
  if (!siblings) return 0;
  const auto it = std::find(siblings->begin(), siblings->end(), this);
  return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

// The index counts positions after removal: in [A, B, C], moving A to 1 gives [B, A, C].
void Transform::SetSiblingIndex(int index) {
  auto* siblings = SiblingList();
  if (!siblings) return;
  std::erase(*siblings, this);
  const int clamped = std::clamp(index, 0, static_cast<int>(siblings->size()));
  siblings->insert(siblings->begin() + clamped, this);
}

void Transform::SetAsFirstSibling() { SetSiblingIndex(0); }
void Transform::SetAsLastSibling() {
  // The size is one past the last valid index once this is removed; with 3 siblings, 3 is clamped
  // to 2.
  if (const auto* siblings = SiblingList()) SetSiblingIndex(static_cast<int>(siblings->size()));
}

void Transform::DetachChildren() {
  // A copy is needed because each SetParent erases the child from children_.
  const std::vector<Transform*> children = children_;
  for (Transform* child : children) child->SetParent(nullptr, true);
}

// Parents are told before their children, and the version is raised before the hook so a listener
// sees the new value. The loop walks children_ itself, so a hook must not add or remove children
// of a transform being notified.
void Transform::NotifyChanged() {
  ++poseVersion_;
  OnTransformChanged();
  for (Transform* child : children_) child->NotifyChanged();
}

namespace {
// The properties use the local setters, so loaded or copied values also notify, and rotation is
// given as Euler degrees, which sets the hint.
[[maybe_unused]] const auto transformType =
    RegisterType<Transform>("Transform")
        .Base<Component>()
        .Property("position", &Transform::localPosition, &Transform::SetLocalPosition)
        .Property("rotation", &Transform::localEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("scale", &Transform::localScale, &Transform::SetLocalScale);
}  // namespace

}  // namespace engine

#pragma once
// Collision2D: what OnCollision*2D receives about one touching pair, seen from the receiving side:
// collider() is the other collider, otherCollider() the receiver's own. The data is made for the
// call: keep Refs to the colliders, not the Collision2D.
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
  Vector2 point;       // world point
  Vector2 normal;      // unit, pointing from the other collider towards the receiver
  float separation = 0.0f;  // negative while the shapes overlap
};

class Collision2D {
 public:
  Collision2D(Collider2D& self, Collider2D& other, std::vector<ContactPoint2D> contacts, Vector2 relativeVelocity)
      : self_(&self), other_(&other), contacts_(std::move(contacts)), relativeVelocity_(relativeVelocity) {}

  Collider2D& collider() const { return *other_; }
  Collider2D& otherCollider() const { return *self_; }
  Rigidbody2D* rigidbody() const;       // the other collider's body, if any
  Rigidbody2D* otherRigidbody() const;  // the receiver's body, if any
  GameObject& gameObject() const;       // the other collider's object
  Transform& transform() const;

  // Empty at an exit.
  int contactCount() const { return static_cast<int>(contacts_.size()); }
  // An index out of range is logged and gives a zero contact.
  ContactPoint2D GetContact(int index) const;
  const std::vector<ContactPoint2D>& contacts() const { return contacts_; }
  // The other body's velocity minus the receiver's, as they met (before the step resolved it).
  Vector2 relativeVelocity() const { return relativeVelocity_; }

 private:
  Collider2D* self_;
  Collider2D* other_;
  std::vector<ContactPoint2D> contacts_;
  Vector2 relativeVelocity_;
};

}  // namespace engine

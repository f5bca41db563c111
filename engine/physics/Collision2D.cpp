/*
 * Answers questions about a touching pair by asking its two colliders, and gives checked access to
 * the stored contact points.
 */
#include "engine/physics/Collision2D.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace engine {

// Asked at call time rather than stored with the contact, so it is null once that collider has
// left the world.
Rigidbody2D* Collision2D::rigidbody() const { return other_->attachedRigidbody(); }
Rigidbody2D* Collision2D::otherRigidbody() const { return self_->attachedRigidbody(); }
GameObject& Collision2D::gameObject() const { return other_->gameObject(); }
Transform& Collision2D::transform() const { return other_->transform(); }

ContactPoint2D Collision2D::GetContact(int index) const {
  if (index < 0 || index >= contactCount()) {
    LogError("Collision2D contact index " + std::to_string(index) + " is out of range (contactCount is " +
             std::to_string(contactCount()) + ")");
    return {};
  }
  return contacts_[static_cast<size_t>(index)];
}

}  // namespace engine

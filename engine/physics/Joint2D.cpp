/*
 * Keeps a joint's settings and passes changes to the physics world by flagging its record, not by
 * touching Box2D here. Setters store their value and then ask for a remake; enabling adds the
 * joint to the current world, while disabling or destroying it goes through the world it was added
 * to.
 */
#include "engine/physics/Joint2D.h"

#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsRecords2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

// `world_` is null in a joint that was never added, so there is nothing to take out.
Joint2D::~Joint2D() {
  if (world_) world_->RemoveJoint(*this);
}

void Joint2D::OnEnable() { PhysicsWorld2D::Current().AddJoint(*this); }

void Joint2D::OnDisable() {
  if (world_) world_->RemoveJoint(*this);
}

void Joint2D::SettingsChanged() {
  if (record_) record_->apply = true;
}

// Without a record there is nothing to flag: the new value stays in its field, and a fresh record
// starts with `remake` set.
void Joint2D::Remake() {
  if (record_) record_->remake = true;
}

Rigidbody2D* Joint2D::attachedRigidbody() const { return GetComponent<Rigidbody2D>(); }

void Joint2D::SetEnableCollision(bool enable) {
  enableCollision_ = enable;
  Remake();
}

void Joint2D::SetAnchor(Vector2 anchor) {
  anchor_ = anchor;
  Remake();
}

void Joint2D::SetConnectedAnchor(Vector2 anchor) {
  connectedAnchor_ = anchor;
  Remake();
}

void Joint2D::SetAutoConfigureConnectedAnchor(bool automatic) {
  autoConfigureConnectedAnchor_ = automatic;
  Remake();
}

// Needs both body pointers of the record set. With unrotated bodies at (2, 0) and (5, 0) and
// anchor (1, 0), the world anchor is (3, 0); automatic configuration stores (-2, 0), which maps
// back to (3, 0).
void Joint2D::ResolveAnchors(const JointRecord2D& record, Vector2& worldAnchor, Vector2& worldConnectedAnchor) {
  const b2Vec2 anchor = record.ownBody->GetWorldPoint(b2Vec2(anchor_.x, anchor_.y));
  if (autoConfigureConnectedAnchor_) {
    const b2Vec2 local = record.connectedBody->GetLocalPoint(anchor);
    // Written straight to the field, since the setter would ask for another remake while this one
    // is under way.
    connectedAnchor_ = Vector2(local.x, local.y);
  }
  const b2Vec2 connected = record.connectedBody->GetWorldPoint(b2Vec2(connectedAnchor_.x, connectedAnchor_.y));
  worldAnchor = Vector2(anchor.x, anchor.y);
  worldConnectedAnchor = Vector2(connected.x, connected.y);
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<Joint2D>("Joint2D")
        .Base<Behaviour>()
        .Field("connectedBody", &Joint2D::connectedBody)
        .Property("enableCollision", &Joint2D::enableCollision, &Joint2D::SetEnableCollision)
        .Property("anchor", &Joint2D::anchor, &Joint2D::SetAnchor)
        .Property("connectedAnchor", &Joint2D::connectedAnchor, &Joint2D::SetConnectedAnchor)
        .Property("autoConfigureConnectedAnchor", &Joint2D::autoConfigureConnectedAnchor,
                  &Joint2D::SetAutoConfigureConnectedAnchor);
}  // namespace

}  // namespace engine

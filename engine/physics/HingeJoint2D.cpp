/*
 * Makes a Box2D revolute joint from the anchors that the base class resolves in world space,
 * converting each to its own body's local space.
 */
#include "engine/physics/HingeJoint2D.h"

#include "engine/physics/PhysicsRecords2D.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

void HingeJoint2D::Create(JointRecord2D& record) {
  Vector2 anchor;
  Vector2 connectedAnchor;
  ResolveAnchors(record, anchor, connectedAnchor);
  b2RevoluteJointDef def;
  def.bodyA = record.ownBody;
  def.bodyB = record.connectedBody;
  def.localAnchorA = record.ownBody->GetLocalPoint(b2Vec2(anchor.x, anchor.y));
  def.localAnchorB = record.connectedBody->GetLocalPoint(b2Vec2(connectedAnchor.x, connectedAnchor.y));
  // The angle the bodies have now becomes the joint's zero: at 30 and 75 degrees the reference is
  // 45 degrees, in radians.
  def.referenceAngle = record.connectedBody->GetAngle() - record.ownBody->GetAngle();
  def.collideConnected = enableCollision();
  record.handle = record.world->CreateJoint(&def);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<HingeJoint2D>("HingeJoint2D").Base<Joint2D>();
}  // namespace

}  // namespace engine

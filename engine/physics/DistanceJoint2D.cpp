/*
 * Builds a Box2D distance joint between two bodies and adjusts it while it lives. The setters only
 * store a value and mark the joint's record: a new distance or rope mode reaches the live joint
 * through Apply, while switching the automatic distance asks for a new joint, because only Create
 * measures the anchors. Both paths describe a rod as equal minimum and maximum lengths, and a rope
 * as a minimum of zero.
 */
#include "engine/physics/DistanceJoint2D.h"

#include "engine/physics/PhysicsRecords2D.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
// Box2D keeps a distance joint at least this long.
float JointLength(float distance) { return Mathf::Max(distance, b2_linearSlop); }
}  // namespace

void DistanceJoint2D::SetDistance(float distance) {
  distance_ = distance;
  SettingsChanged();
}

void DistanceJoint2D::SetAutoConfigureDistance(bool automatic) {
  autoConfigureDistance_ = automatic;
  Remake();
}

void DistanceJoint2D::SetMaxDistanceOnly(bool ropeOnly) {
  maxDistanceOnly_ = ropeOnly;
  SettingsChanged();
}

void DistanceJoint2D::Create(JointRecord2D& record) {
  Vector2 anchor;
  Vector2 connectedAnchor;
  ResolveAnchors(record, anchor, connectedAnchor);
  // Overwrites the stored distance, so a value given to SetDistance lasts only until the next
  // remake while this mode is on.
  if (autoConfigureDistance_) distance_ = Vector2::Distance(anchor, connectedAnchor);
  b2DistanceJointDef def;
  def.bodyA = record.ownBody;
  def.bodyB = record.connectedBody;
  def.localAnchorA = record.ownBody->GetLocalPoint(b2Vec2(anchor.x, anchor.y));
  def.localAnchorB = record.connectedBody->GetLocalPoint(b2Vec2(connectedAnchor.x, connectedAnchor.y));
  def.length = JointLength(distance_);
  def.minLength = maxDistanceOnly_ ? 0.0f : def.length;
  def.maxLength = def.length;
  def.collideConnected = enableCollision();
  record.handle = record.world->CreateJoint(&def);
}

void DistanceJoint2D::Apply(JointRecord2D& record) {
  auto& joint = *static_cast<b2DistanceJoint*>(record.handle);
  const float length = JointLength(distance_);
  const float minimum = maxDistanceOnly_ ? 0.0f : length;
  // Box2D clamps each limit by the other: widen before narrowing.
  if (length > joint.GetMaxLength()) {
    // Growing a rod from 2 to 5, a minimum of 5 set first would be cut to the old maximum of 2, so
    // the maximum moves first.
    joint.SetMaxLength(length);
    joint.SetMinLength(minimum);
  } else {
    joint.SetMinLength(minimum);
    joint.SetMaxLength(length);
  }
  joint.SetLength(length);
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<DistanceJoint2D>("DistanceJoint2D")
        .Base<Joint2D>()
        .Property("distance", &DistanceJoint2D::distance, &DistanceJoint2D::SetDistance)
        .Property("autoConfigureDistance", &DistanceJoint2D::autoConfigureDistance,
                  &DistanceJoint2D::SetAutoConfigureDistance)
        .Property("maxDistanceOnly", &DistanceJoint2D::maxDistanceOnly, &DistanceJoint2D::SetMaxDistanceOnly);
}  // namespace

}  // namespace engine

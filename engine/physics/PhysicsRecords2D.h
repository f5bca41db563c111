#pragma once
// The world's bookkeeping of one body, collider and joint (internal to engine/physics). The
// components point at their record; the world owns it and keeps it in step with Box2D.
#include <memory>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/ColliderShape2D.h"

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;
class Transform;

// A Box2D body and the transform it follows: a Rigidbody2D's, or the static body of one collider
// that has no Rigidbody2D.
struct BodyRecord2D {
  b2Body* body = nullptr;
  Rigidbody2D* rigidbody = nullptr;  // null for a collider's own static body
  Transform* follow = nullptr;
  uint32_t syncedVersion = 0;        // follow's poseVersion when the body last matched it
  bool massDirty = true;
  // Where the last step began (or where a script last put the body): an interpolated body is
  // drawn on the way from here to the body's pose.
  b2Vec2 drawnFrom{0.0f, 0.0f};
  float drawnFromAngle = 0.0f;
  // Scratch of one step.
  b2Vec2 positionBefore{0.0f, 0.0f};
  float angleBefore = 0.0f;
  b2Vec2 velocityBefore{0.0f, 0.0f};
  float angularVelocityBefore = 0.0f;
  bool restoreVelocity = false;      // a move of this step drove the velocity
};

struct ColliderRecord2D {
  Collider2D* collider = nullptr;
  BodyRecord2D* body = nullptr;               // where its fixtures are; null while it has none
  std::unique_ptr<BodyRecord2D> ownBody;      // its static body when no Rigidbody2D is above it
  std::vector<b2Fixture*> fixtures;
  ShapeFrame2D frame;                         // the frame the fixtures were built in
  uint32_t syncedVersion = 0;
  int layer = 0;
  bool dirty = true;
};

struct JointRecord2D {
  Joint2D* joint = nullptr;
  b2World* world = nullptr;
  b2Body* ownBody = nullptr;        // set for Create
  b2Body* connectedBody = nullptr;  // the world's ground body when the joint has no connected body
  b2Joint* handle = nullptr;
  bool remake = true;
  bool apply = false;
};

}  // namespace engine

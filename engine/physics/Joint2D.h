#pragma once
// Joint2D: the base of the 2D joints. A joint sits on an object with a Rigidbody2D and ties that
// body to `connectedBody`, or to a fixed point of the world when there is none. It exists while
// it is enabled, its object is active and both bodies are in the world; added or destroyed at
// run time it takes effect at the next step.
//
// Anchors: `anchor` is in the local space of the joint's own body, `connectedAnchor` in the
// connected body's (in world space without one). With autoConfigureConnectedAnchor the connected
// anchor is placed where the anchor is when the joint is made (the default of a hinge; a
// distance joint keeps (0, 0), the connected body's origin). The bodies of a joint do not
// collide with each other unless enableCollision is set.
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"

namespace engine {

class PhysicsWorld2D;
class Rigidbody2D;
struct JointRecord2D;

class Joint2D : public Behaviour {
 public:
  ~Joint2D() override;

  // The other body (none: a fixed point of the world). A change takes effect at the next step.
  Ref<Rigidbody2D> connectedBody;

  bool enableCollision() const { return enableCollision_; }
  void SetEnableCollision(bool enable);
  Vector2 anchor() const { return anchor_; }
  void SetAnchor(Vector2 anchor);
  Vector2 connectedAnchor() const { return connectedAnchor_; }
  void SetConnectedAnchor(Vector2 anchor);
  bool autoConfigureConnectedAnchor() const { return autoConfigureConnectedAnchor_; }
  void SetAutoConfigureConnectedAnchor(bool automatic);

  // The Rigidbody2D on the joint's own object (null when it has none: the joint then does nothing).
  Rigidbody2D* attachedRigidbody() const;

  // The kind's part of making the joint and of applying its live settings (internal to physics).
  virtual void Create(JointRecord2D& record) = 0;
  virtual void Apply(JointRecord2D& /*record*/) {}

 protected:
  explicit Joint2D(bool autoConfigureConnectedAnchor) : autoConfigureConnectedAnchor_(autoConfigureConnectedAnchor) {}
  // Kinds call these when a setting changes: a live joint takes it through Apply, or is made
  // anew, before the next step.
  void SettingsChanged();
  void Remake();
  // The anchors in world space for a joint being made; fills in the connected anchor when it is
  // configured automatically.
  void ResolveAnchors(const JointRecord2D& record, Vector2& worldAnchor, Vector2& worldConnectedAnchor);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  bool enableCollision_ = false;
  Vector2 anchor_;
  Vector2 connectedAnchor_;
  bool autoConfigureConnectedAnchor_;

  PhysicsWorld2D* world_ = nullptr;
  JointRecord2D* record_ = nullptr;
};

}  // namespace engine

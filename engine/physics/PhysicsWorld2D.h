#pragma once
// PhysicsWorld2D: the 2D simulation of one Runtime (PhysicsModule runs it). Internal
// to engine/physics, like every header that includes Box2D (PhysicsRecords2D.h,
// ContactTracker2D.h); game code goes through the components and Physics2D.
//
// How the scene and the Box2D world stay in step. Components only register and mark what
// changed; Sync() (before every step and every query) makes the world match the scene: bodies
// for live Rigidbody2Ds, fixtures for live colliders on the body they belong to (or on a static
// body of their own), poses from transforms whose poseVersion moved, joints whose bodies exist.
// Removal is immediate (a disabled component leaves at once), creation waits for Sync, so the
// order in which components of one object wake up does not matter.
//
// The world is never changed from inside Box2D's step: contacts are read after it as a list of
// touching pairs, compared with the previous step's, and the hooks go out afterwards, when
// scripts may create, destroy and change anything (docs/physics.md has the rules).
#include <memory>
#include <string>
#include <vector>

#include <box2d/box2d.h>

#include "engine/physics/ContactTracker2D.h"
#include "engine/physics/PhysicsRecords2D.h"
#include "engine/physics/PhysicsSettings2D.h"

namespace engine {

class LayerNames;

class PhysicsWorld2D {
 public:
  // Settings from the physics config file (PhysicsSettings2D.h).
  PhysicsWorld2D(const std::string& configPath, const LayerNames& layers);
  ~PhysicsWorld2D();
  PhysicsWorld2D(const PhysicsWorld2D&) = delete;
  PhysicsWorld2D& operator=(const PhysicsWorld2D&) = delete;

  // The world of the running Runtime (every Runtime has one).
  static PhysicsWorld2D& Current();

  PhysicsSettings2D& settings() { return settings_; }
  b2World& world() { return world_; }

  // One physics step: sync, simulate, write back, report contacts.
  void Step(float deltaSeconds);

  // After the frame's fixed steps: interpolated bodies' transforms go `fraction` of the way
  // from where their last step began to where it ended.
  void DrawBetweenSteps(float fraction);

  // Makes the Box2D world match the scene now.
  void Sync();
  // After a change of the collision matrix: every pair is judged again.
  void RefilterAll();

  // Registration by the components (OnEnable / OnDisable / OnDestroy and setters).
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  void ColliderDestroyed(Collider2D& collider);
  void AddBody(Rigidbody2D& rigidbody);
  void RemoveBody(Rigidbody2D& rigidbody);
  void BodySettingsChanged(Rigidbody2D& rigidbody);
  void AddJoint(Joint2D& joint);
  void RemoveJoint(Joint2D& joint);

  // The collider a fixture belongs to.
  static Collider2D& ColliderOf(b2Fixture& fixture);
  static uint64_t SerialOf(const Collider2D& collider);
  // The Rigidbody2D a collider's shapes are on now, without syncing first.
  static Rigidbody2D* BodyOf(const Collider2D& collider);
  // Order of colliders in query results: lower transform z first, then earlier entry.
  static bool QueryOrder(const Collider2D& a, const Collider2D& b);

 private:
  class LayerFilter : public b2ContactFilter {
   public:
    explicit LayerFilter(const PhysicsSettings2D& settings) : settings_(settings) {}
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;

   private:
    const PhysicsSettings2D& settings_;
  };

  void CreateBody(Rigidbody2D& rigidbody);
  void ApplyBodySettings(BodyRecord2D& record);
  void ApplyMass(BodyRecord2D& record);
  void DestroyBody(BodyRecord2D& record);
  void FollowTransform(BodyRecord2D& record);
  void PlaceCollider(ColliderRecord2D& record);
  BodyRecord2D* TargetBody(ColliderRecord2D& record);
  void ClearFixtures(ColliderRecord2D& record);
  void BuildFixtures(ColliderRecord2D& record, BodyRecord2D& body, const ShapeFrame2D& frame);
  void SyncJoint(JointRecord2D& record);
  void DestroyJointsOn(b2Body* body);

  void BeforeStep(float dt);
  void AfterStep();

  PhysicsSettings2D settings_;
  b2World world_;
  LayerFilter filter_;
  b2Body* ground_ = nullptr;  // the fixed end of joints without a connected body
  std::vector<std::unique_ptr<BodyRecord2D>> bodies_;
  std::vector<std::unique_ptr<ColliderRecord2D>> colliders_;
  std::vector<std::unique_ptr<JointRecord2D>> joints_;
  uint64_t nextSerial_ = 1;
  bool newContacts_ = false;  // a body changed type: look for its contacts before the step
  ContactTracker2D contacts_;
};

}  // namespace engine

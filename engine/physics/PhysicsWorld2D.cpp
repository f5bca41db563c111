/*
 * Mirrors the scene's 2D components into a Box2D world and moves the results back to their
 * transforms. Registration gives a component a record, and component and record point at each
 * other until removal. Setters and transforms mark changes through dirty flags and pose versions,
 * which Sync turns into body poses, fixtures, masses and joints, in that order because the later
 * ones depend on the earlier. Step runs Sync, lends bodies the velocities their move targets need,
 * simulates, writes poses back and reports contacts last. DrawBetweenSteps then moves only
 * transforms, never bodies.
 */
#include "engine/physics/PhysicsWorld2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/physics/ShapeConversion2D.h"

namespace engine {

namespace {
// Box2D's usual iterations, which the peer engines use too.
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

// Dynamic leaves the switch so that the last return also answers for a value outside the enum.
b2BodyType Box2DType(RigidbodyType2D type) {
  switch (type) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

// The turn about the screen axis: the angle of the rotated x axis, radians counter-clockwise.
float ScreenAngle(const Quaternion& rotation) {
  const Vector3 right = rotation * Vector3::right();
  return std::atan2(right.y, right.x);
}

// The tolerance is absolute, not relative: 2.0 and 2.000005 count as equal, 2.0 and 2.0001 do not.
bool Near(float a, float b) { return std::abs(a - b) <= 1e-5f; }
bool Near(const Vector2& a, const Vector2& b) { return Near(a.x, b.x) && Near(a.y, b.y); }

// Comparing cosine and sine instead of an angle makes turns that differ by a full circle equal.
bool SameFrame(const ShapeFrame2D& a, const ShapeFrame2D& b) {
  return Near(a.scale, b.scale) && Near(a.cosine, b.cosine) && Near(a.sine, b.sine) &&
         Near(a.translation, b.translation);
}

// Where a transform's origin, turn and scale sit in the space of the transform its body follows.
// The body stands where that transform is, except while an interpolated body is drawn between
// steps, when both the transform and the collider's are drawn and the frame is the same.
ShapeFrame2D FrameIn(const Transform& bodyTransform, const Transform& transform) {
  const Vector3 bodyPosition = bodyTransform.position();
  const float bodyAngle = ScreenAngle(bodyTransform.rotation());
  const b2Transform xf(b2Vec2(bodyPosition.x, bodyPosition.y), b2Rot(bodyAngle));
  const Vector3 position = transform.position();
  const Vector3 scale = transform.lossyScale();
  // b2MulT applies the inverse of the body's pose. With the body at (2, 0) turned 90 degrees, a
  // transform at (2, 3) is offset by (0, 3) and lands at (3, 0) in the body's space.
  const b2Vec2 local = b2MulT(xf, b2Vec2(position.x, position.y));
  // The difference may leave the range -pi to pi; only its cosine and sine are kept, so it needs
  // no wrapping.
  const float turn = ScreenAngle(transform.rotation()) - bodyAngle;
  ShapeFrame2D frame;
  frame.scale = Vector2(scale.x, scale.y);
  frame.cosine = std::cos(turn);
  frame.sine = std::sin(turn);
  frame.translation = Vector2(local.x, local.y);
  return frame;
}

// Puts a transform where its body is (z and the turn about the other axes are kept).
void WritePose(Transform& transform, b2Vec2 position, float angle) {
  transform.SetPosition(Vector3(position.x, position.y, transform.position().z));
  // The turn is applied on the left, about the world's forward axis, on top of the rotation
  // already there. A body angle counts full turns: 370 degrees against a transform at 10 gives a
  // turn of 360, which leaves the orientation as it was.
  const float turn = angle - ScreenAngle(transform.rotation());
  if (std::abs(turn) > 1e-7f) {
    transform.SetRotation(Quaternion::AngleAxis(turn * Mathf::Rad2Deg, Vector3::forward()) * transform.rotation());
  }
}
}  // namespace

bool PhysicsWorld2D::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
  // Box2D asks this when it makes a contact or judges a flagged one again. The layers come from
  // the records, not the game objects, so a record's layer must be updated before its fixtures are
  // refiltered. A collider without a record collides with nothing.
  const auto* recordA = ColliderOf(*a).record_;
  const auto* recordB = ColliderOf(*b).record_;
  return recordA && recordB && settings_.LayersCollide(recordA->layer, recordB->layer);
}

PhysicsWorld2D::PhysicsWorld2D(const std::string& configPath, const LayerNames& layers)
    : world_(b2Vec2(0.0f, -9.81f)), filter_(settings_) {
  settings_.LoadFrom(configPath, layers);
  // Box2D keeps this pointer without owning the filter, and the filter reads settings_ by
  // reference, so later changes of the collision matrix reach it without another call here.
  world_.SetContactFilter(&filter_);
  b2BodyDef groundDef;
  ground_ = world_.CreateBody(&groundDef);
}

PhysicsWorld2D::~PhysicsWorld2D() {
  // Objects go before the modules, so nothing should still be registered; if something is, it
  // must not reach back into a world that is gone.
  for (auto& record : colliders_) {
    record->collider->world_ = nullptr;
    record->collider->record_ = nullptr;
  }
  for (auto& record : bodies_) {
    record->rigidbody->world_ = nullptr;
    record->rigidbody->record_ = nullptr;
  }
  for (auto& record : joints_) {
    record->joint->world_ = nullptr;
    record->joint->record_ = nullptr;
  }
}

PhysicsWorld2D& PhysicsWorld2D::Current() { return PhysicsModule::Current().world2D; }

Collider2D& PhysicsWorld2D::ColliderOf(b2Fixture& fixture) {
  // BuildFixtures stores the collider's address here. A body's user data holds a BodyRecord2D
  // instead, so the two must not be mixed up.
  return *reinterpret_cast<Collider2D*>(fixture.GetUserData().pointer);
}

uint64_t PhysicsWorld2D::SerialOf(const Collider2D& collider) { return collider.serial_; }

Rigidbody2D* PhysicsWorld2D::BodyOf(const Collider2D& collider) {
  const ColliderRecord2D* record = collider.record_;
  // Gives null for a collider on its own static body too, since TargetBody sets no rigidbody in
  // that record.
  return record && record->body ? record->body->rigidbody : nullptr;
}

bool PhysicsWorld2D::QueryOrder(const Collider2D& a, const Collider2D& b) {
  const float za = a.transform().position().z;
  const float zb = b.transform().position().z;
  if (za != zb) return za < zb;
  // Serials are unique among registered colliders, so two at the same z still have a fixed order
  // and sorting gives the same result each time.
  return a.serial_ < b.serial_;
}

// ---- registration ----

void PhysicsWorld2D::AddCollider(Collider2D& collider) {
  if (collider.record_) return;
  // Zero means never registered. The serial outlives the record, so a collider with serial 1 that
  // is disabled and enabled again still sorts before one with serial 2.
  if (collider.serial_ == 0) collider.serial_ = nextSerial_++;
  auto record = std::make_unique<ColliderRecord2D>();
  record->collider = &collider;
  record->layer = collider.gameObject().layer();
  collider.record_ = record.get();
  collider.world_ = this;
  colliders_.push_back(std::move(record));
}

void PhysicsWorld2D::RemoveCollider(Collider2D& collider) {
  ColliderRecord2D* record = collider.record_;
  if (!record) return;
  // The fixtures go before the own body: ClearFixtures reaches them through that body, which must
  // still exist.
  ClearFixtures(*record);
  if (record->ownBody) world_.DestroyBody(record->ownBody->body);
  collider.record_ = nullptr;
  collider.world_ = nullptr;
  std::erase_if(colliders_, [record](const auto& entry) { return entry.get() == record; });
}

void PhysicsWorld2D::ColliderDestroyed(Collider2D& collider) { contacts_.ColliderDestroyed(collider); }

void PhysicsWorld2D::AddBody(Rigidbody2D& rigidbody) {
  if (rigidbody.record_) return;
  auto record = std::make_unique<BodyRecord2D>();
  record->rigidbody = &rigidbody;
  record->follow = &rigidbody.transform();
  rigidbody.record_ = record.get();
  rigidbody.world_ = this;
  // CreateBody finds the record through rigidbody.record_, so that is set first. The Box2D body is
  // made at once; fixtures and joints wait for Sync.
  CreateBody(rigidbody);
  bodies_.push_back(std::move(record));
  // The colliders at and below it now belong to it.
  for (Collider2D* collider : rigidbody.GetComponentsInChildren<Collider2D>(true)) {
    if (collider->record_) collider->record_->dirty = true;
  }
}

void PhysicsWorld2D::RemoveBody(Rigidbody2D& rigidbody) {
  BodyRecord2D* record = rigidbody.record_;
  if (!record) return;
  // Box2D takes the fixtures and joints with the body; forget them first.
  for (auto& collider : colliders_) {
    if (collider->body != record) continue;
    collider->fixtures.clear();
    collider->body = nullptr;
    // Makes the next Sync choose a body again. While the Rigidbody2D is still on the object but
    // has no record, TargetBody gives null and the collider stays without fixtures; if none is
    // found any more, it gets a static body of its own.
    collider->dirty = true;
  }
  DestroyBody(*record);
  rigidbody.record_ = nullptr;
  rigidbody.world_ = nullptr;
  std::erase_if(bodies_, [record](const auto& entry) { return entry.get() == record; });
}

void PhysicsWorld2D::BodySettingsChanged(Rigidbody2D& rigidbody) {
  // Without a record there is nothing to update, and no change is lost: CreateBody applies the
  // component's current values when the body is made.
  if (rigidbody.record_) ApplyBodySettings(*rigidbody.record_);
}

void PhysicsWorld2D::AddJoint(Joint2D& joint) {
  if (joint.record_) return;
  auto record = std::make_unique<JointRecord2D>();
  record->joint = &joint;
  record->world = &world_;
  joint.record_ = record.get();
  joint.world_ = this;
  joints_.push_back(std::move(record));
}

void PhysicsWorld2D::RemoveJoint(Joint2D& joint) {
  JointRecord2D* record = joint.record_;
  if (!record) return;
  // The handle is null when the joint was never made or when DestroyJointsOn has already taken it.
  if (record->handle) world_.DestroyJoint(record->handle);
  joint.record_ = nullptr;
  joint.world_ = nullptr;
  std::erase_if(joints_, [record](const auto& entry) { return entry.get() == record; });
}

// ---- bodies ----

void PhysicsWorld2D::CreateBody(Rigidbody2D& rigidbody) {
  BodyRecord2D& record = *rigidbody.record_;
  const Vector3 position = record.follow->position();
  b2BodyDef def;
  def.type = Box2DType(rigidbody.bodyType_);
  def.position.Set(position.x, position.y);
  def.angle = ScreenAngle(record.follow->rotation());
  def.linearVelocity.Set(rigidbody.velocity_.x, rigidbody.velocity_.y);
  def.angularVelocity = rigidbody.angularVelocity_ * Mathf::Deg2Rad;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&record);
  record.body = world_.CreateBody(&def);
  // Body and transform agree now, so the first FollowTransform has nothing to do unless the
  // transform moves.
  record.syncedVersion = record.follow->poseVersion();
  // Start and end of the drawn path coincide until a step runs; otherwise interpolation would
  // slide a new body in from a stale point.
  record.drawnFrom = def.position;
  record.drawnFromAngle = def.angle;
  ApplyBodySettings(record);
  // Pushes made before the body existed are replayed once its type and settings are in place. The
  // exchange empties the list first, so none is applied twice.
  for (const Rigidbody2D::PendingPush& push : std::exchange(rigidbody.pendingPushes_, {})) rigidbody.Push(push);
}

void PhysicsWorld2D::ApplyBodySettings(BodyRecord2D& record) {
  const Rigidbody2D& rigidbody = *record.rigidbody;
  b2Body& body = *record.body;
  const b2BodyType type = Box2DType(rigidbody.bodyType_);
  if (body.GetType() != type) {
    body.SetType(type);
    // SetType drops the body's contacts; finding them before the next step keeps its pairs
    // touching without a false exit and enter.
    newContacts_ = true;
  }
  body.SetGravityScale(rigidbody.gravityScale_);
  body.SetLinearDamping(rigidbody.drag_);
  body.SetAngularDamping(rigidbody.angularDrag_);
  body.SetFixedRotation(rigidbody.freezeRotation());
  // Box2D sweeps every body against static and kinematic ones; a bullet also against dynamic ones.
  body.SetBullet(rigidbody.collisionDetectionMode_ == CollisionDetectionMode2D::Continuous);
  // Has to come last: SetType and SetFixedRotation can make Box2D recompute the mass from the
  // fixtures, which would overwrite the mass set on the component.
  ApplyMass(record);
}

void PhysicsWorld2D::ApplyMass(BodyRecord2D& record) {
  record.massDirty = false;
  b2Body& body = *record.body;
  if (body.GetType() != b2_dynamicBody) return;
  // Starts from the densities of the fixtures attached now, so the centre and inertia read below
  // hold nothing from an earlier call.
  body.ResetMassData();
  const Rigidbody2D& rigidbody = *record.rigidbody;
  if (rigidbody.useAutoMass_) return;
  // The colliders' density places the centre and shapes the inertia; the mass is the body's.
  b2MassData data;
  body.GetMassData(&data);
  // A mass of zero or less is replaced by 1, because a dynamic body needs a positive one.
  const float mass = rigidbody.mass_ > 0.0f ? rigidbody.mass_ : 1.0f;
  const float centreTerm = b2Dot(data.center, data.center);
  // Box2D gives the inertia about the body's origin. Only the part about the centre of mass scales
  // with mass, so the offset term is taken out here and added back for the new mass. Fixtures of
  // mass 2 centred at (1, 0) with inertia 3 have 1 about the centre; for a body mass of 4 that
  // becomes 1 * 2 + 4 * 1 = 6.
  const float centralInertia = data.I - data.mass * centreTerm;
  data.I = data.mass > 0.0f ? centralInertia * (mass / data.mass) + mass * centreTerm : 0.0f;
  data.mass = mass;
  body.SetMassData(&data);
}

void PhysicsWorld2D::DestroyBody(BodyRecord2D& record) {
  if (!record.body) return;
  // Box2D destroys attached joints along with a body, which would leave the joint records holding
  // dead handles. Destroying them here first sets those handles to null.
  DestroyJointsOn(record.body);
  world_.DestroyBody(record.body);
  record.body = nullptr;
}

void PhysicsWorld2D::FollowTransform(BodyRecord2D& record) {
  const uint32_t version = record.follow->poseVersion();
  if (version == record.syncedVersion) return;
  record.syncedVersion = version;
  const Vector3 position = record.follow->position();
  const float angle = ScreenAngle(record.follow->rotation());
  const b2Transform& xf = record.body->GetTransform();
  // A change of z alone, or one within the tolerance, raises the version without concerning the
  // body, so it is neither moved nor woken. The angle is read from xf.q because that one is
  // wrapped like ScreenAngle, while the body's own angle counts full turns.
  if (Near(xf.p.x, position.x) && Near(xf.p.y, position.y) && Near(xf.q.GetAngle(), angle)) return;
  record.body->SetTransform(b2Vec2(position.x, position.y), angle);
  // A body put somewhere is drawn there, not on its way from where it was.
  record.drawnFrom = record.body->GetPosition();
  record.drawnFromAngle = angle;
  // SetTransform does not wake a body, so a sleeping one put in mid-air would hang there.
  if (record.body->GetType() != b2_staticBody) record.body->SetAwake(true);
}

// ---- colliders ----

BodyRecord2D* PhysicsWorld2D::TargetBody(ColliderRecord2D& record) {
  Collider2D& collider = *record.collider;
  if (Rigidbody2D* rigidbody = collider.GetComponentInParent<Rigidbody2D>()) {
    // A Rigidbody2D has appeared for a collider that stood on its own static body. The fixtures
    // are cleared before that body goes, and fresh ones are built on the new target.
    if (record.ownBody) {
      ClearFixtures(record);
      world_.DestroyBody(record.ownBody->body);
      record.ownBody.reset();
    }
    return rigidbody->record_;  // null while that Rigidbody2D is disabled
  }
  if (!record.ownBody) {
    auto own = std::make_unique<BodyRecord2D>();
    own->follow = &collider.transform();
    const Vector3 position = own->follow->position();
    b2BodyDef def;
    def.position.Set(position.x, position.y);
    def.angle = ScreenAngle(own->follow->rotation());
    // The record lives on the heap, so this address stays right when the unique_ptr is moved into
    // the collider's record below.
    def.userData.pointer = reinterpret_cast<uintptr_t>(own.get());
    own->body = world_.CreateBody(&def);
    own->syncedVersion = own->follow->poseVersion();
    record.ownBody = std::move(own);
  }
  return record.ownBody.get();
}

void PhysicsWorld2D::ClearFixtures(ColliderRecord2D& record) {
  if (record.body && record.body->body) {
    for (b2Fixture* fixture : record.fixtures) record.body->body->DestroyFixture(fixture);
    // Removing or adding fixtures can make Box2D recompute the body's mass from densities. The
    // flag has Sync restore the wanted mass once per body, after all its colliders are placed.
    record.body->massDirty = true;
  }
  record.fixtures.clear();
  record.body = nullptr;
}

void PhysicsWorld2D::BuildFixtures(ColliderRecord2D& record, BodyRecord2D& body, const ShapeFrame2D& frame) {
  const Collider2D& collider = *record.collider;
  ColliderShape2D shape;
  // Box2D bodies have no scale, so the scale, turn and offset in the frame are built into the
  // shape itself. That is why a changed frame means new fixtures.
  collider.BuildShape(frame, shape);
  b2FixtureDef def;
  def.density = collider.density_;
  def.friction = collider.material_.friction;
  def.restitution = collider.material_.bounciness;
  def.isSensor = collider.isTrigger_;
  def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
  // One collider may become several fixtures, as a concave outline split into triangles does, or
  // none. CreateFixture copies the shape, so each part has to live only for its call.
  ForEachBox2DShape(shape, [&](const b2Shape& part) {
    def.shape = &part;
    record.fixtures.push_back(body.body->CreateFixture(&def));
  });
  record.body = &body;
  record.frame = frame;
  body.massDirty = true;
}

void PhysicsWorld2D::PlaceCollider(ColliderRecord2D& record) {
  Collider2D& collider = *record.collider;
  if (const int layer = collider.gameObject().layer(); layer != record.layer) {
    record.layer = layer;
    // A new layer needs no new fixtures, only a fresh judgement of their pairs. It is handled
    // ahead of the early return below, which would otherwise skip it for a collider that has not
    // moved.
    for (b2Fixture* fixture : record.fixtures) fixture->Refilter();
  }
  const uint32_t version = collider.transform().poseVersion();
  if (!record.dirty && version == record.syncedVersion) return;
  record.syncedVersion = version;
  BodyRecord2D* target = TargetBody(record);
  if (!target) {
    ClearFixtures(record);
    // The collider is settled without fixtures until something marks it dirty again, as AddBody
    // does when the Rigidbody2D is enabled.
    record.dirty = false;
    return;
  }
  // Own bodies are not in bodies_, so the first loop of Sync does not move them; this does.
  if (target == record.ownBody.get()) FollowTransform(*target);
  const ShapeFrame2D frame = FrameIn(*target->follow, collider.transform());
  // A collider that moves along with its body keeps its fixtures, and so its contacts. If the body
  // goes from (0, 0) to (5, 0) and the collider from (1, 0) to (6, 0), the frame's translation is
  // (1, 0) both times.
  if (!record.dirty && target == record.body && SameFrame(frame, record.frame)) return;
  ClearFixtures(record);
  BuildFixtures(record, *target, frame);
  record.dirty = false;
}

// ---- joints ----

void PhysicsWorld2D::DestroyJointsOn(b2Body* body) {
  for (auto& record : joints_) {
    if (!record->handle || (record->ownBody != body && record->connectedBody != body)) continue;
    world_.DestroyJoint(record->handle);
    // The record stays registered with a null handle, so SyncJoint makes the joint again once both
    // bodies exist.
    record->handle = nullptr;
  }
}

void PhysicsWorld2D::SyncJoint(JointRecord2D& record) {
  Joint2D& joint = *record.joint;
  const Rigidbody2D* own = joint.attachedRigidbody();
  const Rigidbody2D* connected = joint.connectedBody.Get();
  b2Body* ownBody = own && own->record_ ? own->record_->body : nullptr;
  // No connected body means the fixed ground, but a connected body without a record gives null:
  // the joint then waits instead of being pinned to the world.
  b2Body* connectedBody = connected ? (connected->record_ ? connected->record_->body : nullptr) : ground_;
  if (record.handle && (record.remake || record.ownBody != ownBody || record.connectedBody != connectedBody)) {
    world_.DestroyJoint(record.handle);
    record.handle = nullptr;
  }
  if (!record.handle) {
    // Not an error: the joint is tried again at each Sync. Two ends on the same body cannot be
    // joined either.
    if (!ownBody || !connectedBody || ownBody == connectedBody) return;
    record.ownBody = ownBody;
    record.connectedBody = connectedBody;
    joint.Create(record);
    record.remake = false;
    record.apply = false;
  } else if (record.apply) {
    joint.Apply(record);
    record.apply = false;
  } else {
    // Returning here when nothing changed lets jointed bodies fall asleep; the calls below would
    // wake them at every Sync.
    return;
  }
  // Box2D does not wake bodies for a new or changed joint; a sleeping body would ignore it.
  ownBody->SetAwake(true);
  connectedBody->SetAwake(true);
}

// ---- the step ----

void PhysicsWorld2D::Sync() {
  for (auto& record : bodies_) FollowTransform(*record);
  for (auto& record : colliders_) PlaceCollider(*record);
  // Runs after all colliders are placed, so a body that gained or lost several of them has its
  // mass worked out once, from the final set.
  for (auto& record : bodies_) {
    if (record->massDirty) ApplyMass(*record);
  }
  for (auto& record : joints_) SyncJoint(*record);
  if (std::exchange(newContacts_, false)) {
    // Box2D keeps this step for itself; its contact manager is ours to drive between steps.
    const_cast<b2ContactManager&>(world_.GetContactManager()).FindNewContacts();
  }
}

void PhysicsWorld2D::RefilterAll() {
  for (auto& record : colliders_) {
    // Box2D keeps its earlier answer for an existing contact until the fixture is flagged, so a
    // changed matrix would not affect pairs already in contact.
    for (b2Fixture* fixture : record->fixtures) fixture->Refilter();
  }
}

void PhysicsWorld2D::BeforeStep(float dt) {
  for (auto& record : bodies_) {
    b2Body& body = *record->body;
    Rigidbody2D& rigidbody = *record->rigidbody;
    record->positionBefore = body.GetPosition();
    record->angleBefore = body.GetAngle();
    record->velocityBefore = body.GetLinearVelocity();
    record->angularVelocityBefore = body.GetAngularVelocity();
    record->restoreVelocity = false;
    // Targets are taken even from a static body, so an old one cannot fire later when the body
    // changes type.
    const std::optional<Vector2> moveTarget = std::exchange(rigidbody.moveTarget_, std::nullopt);
    const std::optional<float> turnTarget = std::exchange(rigidbody.turnTarget_, std::nullopt);
    if (body.GetType() == b2_staticBody) continue;
    const bool dynamic = body.GetType() == b2_dynamicBody;
    if (moveTarget) {
      // The velocity that lands on the target after this step's gravity and damping.
      b2Vec2 needed((moveTarget->x - body.GetPosition().x) / dt, (moveTarget->y - body.GetPosition().y) / dt);
      if (dynamic) {
        // Box2D adds gravity to the velocity and then divides it by 1 + dt * damping, so both are
        // undone in reverse. To move 1 unit in x with dt 0.02 takes 50; damping 0.5 makes it 50.5,
        // and gravity of -9.81 adds 0.1962 to y.
        needed *= 1.0f + dt * body.GetLinearDamping();
        needed -= dt * body.GetGravityScale() * world_.GetGravity();
      }
      body.SetLinearVelocity(needed);
      record->restoreVelocity = true;
    }
    if (turnTarget && !body.IsFixedRotation()) {
      float needed = (*turnTarget * Mathf::Deg2Rad - body.GetAngle()) / dt;
      if (dynamic) needed *= 1.0f + dt * body.GetAngularDamping();
      body.SetAngularVelocity(needed);
      record->restoreVelocity = true;
    }
    if (record->restoreVelocity) body.SetAwake(true);
    // Setting a velocity wakes a body: only touch it where a freeze holds it.
    b2Vec2 velocity = body.GetLinearVelocity();
    if (HasConstraint(rigidbody.constraints_, RigidbodyConstraints2D::FreezePositionX)) velocity.x = 0.0f;
    if (HasConstraint(rigidbody.constraints_, RigidbodyConstraints2D::FreezePositionY)) velocity.y = 0.0f;
    if (velocity != body.GetLinearVelocity()) body.SetLinearVelocity(velocity);
  }
}

void PhysicsWorld2D::AfterStep() {
  for (auto& record : bodies_) {
    b2Body& body = *record->body;
    const Rigidbody2D& rigidbody = *record->rigidbody;
    if (body.GetType() == b2_staticBody) continue;
    if (record->restoreVelocity) {
      // The velocity that carried the body to its target was lent for one step. Both velocities
      // return to their earlier values, so what contacts did to them in this step is dropped as
      // well.
      body.SetLinearVelocity(record->velocityBefore);
      body.SetAngularVelocity(record->angularVelocityBefore);
    }
    const bool freezeX = HasConstraint(rigidbody.constraints_, RigidbodyConstraints2D::FreezePositionX);
    const bool freezeY = HasConstraint(rigidbody.constraints_, RigidbodyConstraints2D::FreezePositionY);
    if (freezeX || freezeY) {
      b2Vec2 position = body.GetPosition();
      b2Vec2 velocity = body.GetLinearVelocity();
      // Contacts can still push a body along a frozen axis during the step, so the position goes
      // back too, not just the velocity.
      if (freezeX) position.x = record->positionBefore.x, velocity.x = 0.0f;
      if (freezeY) position.y = record->positionBefore.y, velocity.y = 0.0f;
      if (position != body.GetPosition()) body.SetTransform(position, body.GetAngle());
      if (velocity != body.GetLinearVelocity()) body.SetLinearVelocity(velocity);
    }
    // Set before the early exit below, so that a body at rest has equal start and end poses and is
    // drawn standing still.
    record->drawnFrom = record->positionBefore;
    record->drawnFromAngle = record->angleBefore;
    const b2Vec2 position = body.GetPosition();
    const float angle = body.GetAngle();
    if (position == record->positionBefore && angle == record->angleBefore) continue;
    WritePose(*record->follow, position, angle);
    // Marks the write as the world's own. Otherwise the next FollowTransform would take it for a
    // script's move.
    record->syncedVersion = record->follow->poseVersion();
  }
}

void PhysicsWorld2D::DrawBetweenSteps(float fraction) {
  for (auto& record : bodies_) {
    const b2Body& body = *record->body;
    if (record->rigidbody->interpolation_ != RigidbodyInterpolation2D::Interpolate) continue;
    if (body.GetType() == b2_staticBody) continue;
    Transform& transform = *record->follow;
    // A script moved it since the step: the next sync puts the body there.
    if (transform.poseVersion() != record->syncedVersion) continue;
    // The drawn pose trails the body: from 0 to 1 with a fraction of 0.25 it is 0.25. Angles blend
    // the same way and are not wrapped, so 179 to 181 degrees passes through 180.
    const b2Vec2 position = record->drawnFrom + fraction * (body.GetPosition() - record->drawnFrom);
    const float angle = record->drawnFromAngle + fraction * (body.GetAngle() - record->drawnFromAngle);
    const Vector3 drawn = transform.position();
    if (Near(Vector2(drawn.x, drawn.y), Vector2(position.x, position.y)) && Near(ScreenAngle(transform.rotation()), angle)) continue;
    WritePose(transform, position, angle);
    // The transform now holds a drawn pose, not the body's. Without this the next Sync would pull
    // the body back to it.
    record->syncedVersion = transform.poseVersion();
  }
}

void PhysicsWorld2D::Step(float fixedDeltaTime) {
  Sync();
  BeforeStep(fixedDeltaTime);
  // Set at each step, so a changed gravity setting takes effect without a notice.
  world_.SetGravity(b2Vec2(settings_.gravity.x, settings_.gravity.y));
  world_.Step(fixedDeltaTime, kVelocityIterations, kPositionIterations);
  AfterStep();
  // Comes after the loops over the records, because hooks may add or remove bodies, and after
  // poses are written, so hooks see the transforms where the step left them.
  contacts_.AfterStep(world_, settings_);
}

}  // namespace engine

/*
 * Keeps a body's settings and motion values whether or not a Box2D body exists, and passes changes
 * on when one does. Enabling hands the component to the current PhysicsWorld2D. From then on two
 * pointers steer most methods: world_ tells whether there is a world to notify of changed
 * settings, record_ whether there is a body to read or drive directly. Setters store the value
 * before they notify, so the world finds the new one in the fields. Pushes made without a body
 * wait in a queue, and move targets are only stored here for the next step.
 */
#include "engine/physics/Rigidbody2D.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/physics/PhysicsRecords2D.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
b2Vec2 ToBox2D(const Vector2& v) { return {v.x, v.y}; }
}  // namespace

// Covers a component destroyed while still in the world, which must not be left with a body for an
// object that is gone.
Rigidbody2D::~Rigidbody2D() {
  if (world_) world_->RemoveBody(*this);
}

void Rigidbody2D::OnEnable() { PhysicsWorld2D::Current().AddBody(*this); }

void Rigidbody2D::OnDisable() {
  if (!world_) return;
  // What the body had is kept for the next time it is made.
  velocity_ = velocity();
  angularVelocity_ = angularVelocity();
  // Must come after both reads: they go through record_, which the world owns. If no body was made
  // yet, each getter returned its own field and the assignments changed nothing.
  world_->RemoveBody(*this);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  if (bodyType_ == type) return;
  bodyType_ = type;
  // The stored motion is cleared as well, so a body made later does not start with the old speed.
  if (type == RigidbodyType2D::Static) {
    velocity_ = Vector2();
    angularVelocity_ = 0.0f;
  }
  if (world_) world_->BodySettingsChanged(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (world_) world_->BodySettingsChanged(*this);
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag;
  if (world_) world_->BodySettingsChanged(*this);
}

void Rigidbody2D::SetAngularDrag(float drag) {
  angularDrag_ = drag;
  if (world_) world_->BodySettingsChanged(*this);
}

float Rigidbody2D::mass() const {
  // Only a dynamic body is asked, because Box2D reports a mass of 0 for static and kinematic ones;
  // those, and a component without a body, give the stored value.
  if (record_ && useAutoMass_ && record_->body->GetType() == b2_dynamicBody) return record_->body->GetMass();
  return mass_;
}

void Rigidbody2D::SetMass(float mass) {
  // Stored even while useAutoMass is on, so mass() returns it again once that is turned off.
  mass_ = mass;
  if (world_) world_->BodySettingsChanged(*this);
}

void Rigidbody2D::SetUseAutoMass(bool useAutoMass) {
  useAutoMass_ = useAutoMass;
  if (world_) world_->BodySettingsChanged(*this);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D constraints) {
  constraints_ = constraints;
  if (world_) world_->BodySettingsChanged(*this);
}

void Rigidbody2D::SetCollisionDetectionMode(CollisionDetectionMode2D mode) {
  collisionDetectionMode_ = mode;
  if (world_) world_->BodySettingsChanged(*this);
}

Vector2 Rigidbody2D::velocity() const {
  // Once a body exists its own value counts, not velocity_, since the simulation changes the speed
  // there.
  if (!record_) return velocity_;
  const b2Vec2 v = record_->body->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  velocity_ = velocity;
  if (record_) record_->body->SetLinearVelocity(ToBox2D(velocity));
}

float Rigidbody2D::angularVelocity() const {
  // Box2D works in radians, this class in degrees: a body turning at 3.14159 rad/s reads as about
  // 180.
  return record_ ? record_->body->GetAngularVelocity() * Mathf::Rad2Deg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (record_) record_->body->SetAngularVelocity(degreesPerSecond * Mathf::Deg2Rad);
}

Vector2 Rigidbody2D::position() const {
  if (!record_) return Vector2(transform().position());
  const b2Vec2 p = record_->body->GetPosition();
  return {p.x, p.y};
}

float Rigidbody2D::rotation() const {
  if (!record_) {
    // The angle is read from where the local x axis points in the world's x-y plane. Turned a
    // quarter counter-clockwise, right is (0, 1), and atan2(1, 0) gives 90. The result stays
    // within -180 to 180, whereas a body's angle below keeps counting past full turns.
    const Vector3 right = transform().rotation() * Vector3::right();
    return std::atan2(right.y, right.x) * Mathf::Rad2Deg;
  }
  return record_->body->GetAngle() * Mathf::Rad2Deg;
}

// A second call before the target is taken replaces the first. Position and angle are held apart,
// so setting one leaves the other as it was.
void Rigidbody2D::MovePosition(Vector2 position) { moveTarget_ = position; }
void Rigidbody2D::MoveRotation(float degrees) { turnTarget_ = degrees; }

void Rigidbody2D::Push(const PendingPush& push) {
  // Without a body there is nothing to apply the push to, so it is queued whole, with its mode and
  // point, in call order.
  if (!record_) {
    pendingPushes_.push_back(push);
    return;
  }
  b2Body& body = *record_->body;
  const bool impulse = push.mode == ForceMode2D::Impulse;
  // A push is either a turn or a shove: with a torque other than 0, its force and point are not
  // looked at. The `true` passed to each Box2D call wakes a sleeping body, which would otherwise
  // ignore the push.
  if (push.torque != 0.0f) {
    if (impulse) {
      body.ApplyAngularImpulse(push.torque, true);
    } else {
      body.ApplyTorque(push.torque, true);
    }
    return;
  }
  // Without a given point the push goes through the centre of mass, so it adds no spin.
  const b2Vec2 point = push.atPoint ? ToBox2D(push.point) : body.GetWorldCenter();
  if (impulse) {
    body.ApplyLinearImpulse(ToBox2D(push.force), point, true);
  } else {
    body.ApplyForce(ToBox2D(push.force), point, true);
  }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) { Push({force, {}, false, 0.0f, mode}); }

void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
  Push({force, worldPoint, true, 0.0f, mode});
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) { Push({{}, {}, false, torque, mode}); }

// Without a body this is false, so IsSleeping() then returns true.
bool Rigidbody2D::IsAwake() const { return record_ && record_->body->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (record_) record_->body->SetAwake(true);
}

void Rigidbody2D::Sleep() {
  if (record_) record_->body->SetAwake(false);
}

namespace {
// Runs during static initialisation; the returned true only gives the constant a value to hold.
// Properties go through the setters, so a value set by name also reaches the world.
[[maybe_unused]] const bool registered = [] {
  RegisterEnum<RigidbodyType2D>({{"Dynamic", RigidbodyType2D::Dynamic},
                                 {"Kinematic", RigidbodyType2D::Kinematic},
                                 {"Static", RigidbodyType2D::Static}});
  RegisterEnum<RigidbodyConstraints2D>({{"None", RigidbodyConstraints2D::None},
                                        {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
                                        {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
                                        {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
                                        {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
                                        {"FreezeAll", RigidbodyConstraints2D::FreezeAll}});
  RegisterEnum<RigidbodyInterpolation2D>(
      {{"None", RigidbodyInterpolation2D::None}, {"Interpolate", RigidbodyInterpolation2D::Interpolate}});
  RegisterEnum<CollisionDetectionMode2D>(
      {{"Discrete", CollisionDetectionMode2D::Discrete}, {"Continuous", CollisionDetectionMode2D::Continuous}});
  RegisterType<Rigidbody2D>("Rigidbody2D")
      .Base<Behaviour>()
      .Property("bodyType", &Rigidbody2D::bodyType, &Rigidbody2D::SetBodyType)
      .Property("gravityScale", &Rigidbody2D::gravityScale, &Rigidbody2D::SetGravityScale)
      .Property("drag", &Rigidbody2D::drag, &Rigidbody2D::SetDrag)
      .Property("angularDrag", &Rigidbody2D::angularDrag, &Rigidbody2D::SetAngularDrag)
      .Property("mass", &Rigidbody2D::mass, &Rigidbody2D::SetMass)
      .Property("useAutoMass", &Rigidbody2D::useAutoMass, &Rigidbody2D::SetUseAutoMass)
      .Property("constraints", &Rigidbody2D::constraints, &Rigidbody2D::SetConstraints)
      .Property("interpolation", &Rigidbody2D::interpolation, &Rigidbody2D::SetInterpolation)
      .Property("collisionDetectionMode", &Rigidbody2D::collisionDetectionMode,
                &Rigidbody2D::SetCollisionDetectionMode)
      .Property("velocity", &Rigidbody2D::velocity, &Rigidbody2D::SetVelocity)
      .Property("angularVelocity", &Rigidbody2D::angularVelocity, &Rigidbody2D::SetAngularVelocity);
  return true;
}();
}  // namespace

}  // namespace engine

#pragma once
// Rigidbody2D: puts its object (and the colliders on it and below it) under the 2D simulation.
// Dynamic bodies fall, are pushed and write their pose back to the transform after each step;
// kinematic bodies move only by their velocity or MovePosition; static bodies never move by
// themselves. Any of them follows the transform when a script moves it (directly or through a
// parent): the new pose reaches the body before the next step.
//
// The body exists while the component is enabled and its object active; a disabled
// Rigidbody2D takes its colliders out of the world with it. Values set while there is no body
// are kept and used when it is made.
//
// Units: world units (metres), seconds, degrees; angles and angular velocity counter-clockwise.
// Defaults: Dynamic, gravity scale 1, mass 1 (useAutoMass off: the colliders' density gives
// only the centre and the spread of the mass), drag 0, angular drag 0.05, no constraints, no
// interpolation, discrete collision detection.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Vector2.h"

namespace engine {

class PhysicsWorld2D;
struct BodyRecord2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

// Freezes hold a coordinate against the simulation only; a script may still move the transform.
enum class RigidbodyConstraints2D {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
  return static_cast<RigidbodyConstraints2D>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasConstraint(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
  return (static_cast<int>(set) & static_cast<int>(flag)) == static_cast<int>(flag);
}

// Interpolate draws the body between its last two steps, so a frame that falls between steps
// shows it where it was that much of a step ago instead of jumping a whole step at a time.
enum class RigidbodyInterpolation2D { None = 0, Interpolate = 1 };

// Every body is swept against static and kinematic colliders in each step, so it never passes
// through a wall or the floor however fast it goes. Continuous also sweeps it against other
// dynamic bodies (the cost is a sub-step at each such hit).
enum class CollisionDetectionMode2D { Discrete = 0, Continuous = 1 };

// Force: a push over the next step (newtons, newton-metres). Impulse: an instant change of
// momentum (newton-seconds).
enum class ForceMode2D { Force = 0, Impulse = 1 };

class Rigidbody2D : public Behaviour {
 public:
  ~Rigidbody2D() override;

  // Switching to Static stops the body; switching between kinds keeps the contacts it has.
  RigidbodyType2D bodyType() const { return bodyType_; }
  void SetBodyType(RigidbodyType2D type);
  float gravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  float drag() const { return drag_; }  // linear damping, 1/s
  void SetDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag);
  // Kilograms; ignored (and read back from the colliders) while useAutoMass is on.
  float mass() const;
  void SetMass(float mass);
  bool useAutoMass() const { return useAutoMass_; }
  void SetUseAutoMass(bool useAutoMass);
  RigidbodyConstraints2D constraints() const { return constraints_; }
  void SetConstraints(RigidbodyConstraints2D constraints);
  bool freezeRotation() const { return HasConstraint(constraints_, RigidbodyConstraints2D::FreezeRotation); }

  // The transform of an interpolated body shows the drawn pose between steps; position() and
  // rotation() are always the body's own. A script that moves the transform still moves the body.
  RigidbodyInterpolation2D interpolation() const { return interpolation_; }
  void SetInterpolation(RigidbodyInterpolation2D interpolation) { interpolation_ = interpolation; }
  CollisionDetectionMode2D collisionDetectionMode() const { return collisionDetectionMode_; }
  void SetCollisionDetectionMode(CollisionDetectionMode2D mode);

  Vector2 velocity() const;
  void SetVelocity(Vector2 velocity);
  float angularVelocity() const;  // degrees per second
  void SetAngularVelocity(float degreesPerSecond);

  // The body's pose (the transform's until the body exists).
  Vector2 position() const;
  float rotation() const;  // degrees
  // Moves the body to the point (or turns it to the angle) during the next step, sweeping
  // through what lies between, so it still collides; the velocity it had is kept.
  void MovePosition(Vector2 position);
  void MoveRotation(float degrees);

  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
  void AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  bool IsAwake() const;
  bool IsSleeping() const { return !IsAwake(); }
  void WakeUp();
  void Sleep();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld2D;
  struct PendingPush {
    Vector2 force;
    Vector2 point;
    bool atPoint = false;
    float torque = 0.0f;
    ForceMode2D mode = ForceMode2D::Force;
  };
  void Push(const PendingPush& push);

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float gravityScale_ = 1.0f;
  float drag_ = 0.0f;
  float angularDrag_ = 0.05f;
  float mass_ = 1.0f;
  bool useAutoMass_ = false;
  RigidbodyConstraints2D constraints_ = RigidbodyConstraints2D::None;
  RigidbodyInterpolation2D interpolation_ = RigidbodyInterpolation2D::None;
  CollisionDetectionMode2D collisionDetectionMode_ = CollisionDetectionMode2D::Discrete;
  // Used when the body is made.
  Vector2 velocity_;
  float angularVelocity_ = 0.0f;
  std::vector<PendingPush> pendingPushes_;
  // Taken by the next step.
  std::optional<Vector2> moveTarget_;
  std::optional<float> turnTarget_;

  PhysicsWorld2D* world_ = nullptr;  // set while in the world
  BodyRecord2D* record_ = nullptr;   // owned by the world; null until the body is made
};

}  // namespace engine

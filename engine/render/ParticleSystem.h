#pragma once
// ParticleSystem: emits particles over time and in bursts, moves them, colours and sizes them over
// their lifetime; its ParticleSystemRenderer (added with it when missing) draws them. The system
// lives in the XY plane, as the game's 2D world does. Times are seconds, angles degrees, sizes and
// speeds world units; it moves at frame step 7 (EffectsModule), on scaled time unless
// `useUnscaledTime`.
//
// Playing: Play starts a system that is not emitting from its time 0, keeping its live particles
// (one that is emitting goes on); it emits for `duration`, then starts over when `loop`, else
// stops emitting. isPlaying is true from Play until Stop, or, without loop, until the duration
// has passed and the last particle has died. Stop ends
// the emission (and isPlaying) at once; the live particles finish their lives unless the stop
// clears them. Clear removes the live particles. Play, Stop and Clear act on the systems of the
// children too unless told otherwise (active children only). With playOnAwake the system plays
// each time it becomes active and enabled; deactivating or disabling it stops and clears it.
//
// Shapes (in the object's local XY plane): Point emits from the centre in every direction; Circle
// from inside a disc of `radius` (within `arc` degrees from +x), outwards; Cone from a segment of
// `radius` across the base, within `angle` degrees of local +y.
// Spaces: Local particles move with the object (its motion, turn and scale carry them); World
// particles stay where they were emitted. Size and shape follow the object's scale in both.
// Gravity is world -y at 9.81 units/s² times `gravityModifier`.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/RandomSource.h"
#include "engine/render/EffectsModule.h"
#include "engine/render/ParticleSystemRange.h"

namespace engine {

enum class ParticleSystemSimulationSpace { Local, World };
enum class ParticleSystemShapeType { Point, Circle, Cone };
enum class ParticleSystemStopBehavior { StopEmittingAndClear, StopEmitting };

// `count` particles at `time` seconds into each pass, `cycleCount` times (0: every
// `repeatInterval` until the pass ends), each time with `probability`.
struct ParticleSystemBurst {
  float time = 0.0f;
  ParticleRange count = 30.0f;
  int cycleCount = 1;
  float repeatInterval = 0.01f;
  float probability = 1.0f;
};

// A colour key of colorOverLifetime at `time` (0 = birth, 1 = death).
struct ParticleColorKey {
  float time = 0.0f;
  Color color = Color::white();
};

struct Particle {
  Vector3 position;  // in the simulation space
  Vector3 velocity;
  float age = 0.0f;
  float lifetime = 1.0f;
  float startSize = 1.0f;
  float rotation = 0.0f;         // degrees about z
  float angularVelocity = 0.0f;  // degrees a second
};

class ParticleSystem : public Behaviour, public TimedEffect {
 public:
  // Main.
  float duration = 5.0f;
  bool loop = true;
  bool playOnAwake = true;
  ParticleRange startDelay = 0.0f;
  ParticleRange startLifetime = 5.0f;
  ParticleRange startSpeed = 5.0f;
  ParticleRange startSize = 1.0f;
  ParticleRange startRotation = 0.0f;
  Color startColor = Color::white();
  float gravityModifier = 0.0f;
  ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  // Emission.
  float rateOverTime = 10.0f;  // particles a second
  std::vector<ParticleSystemBurst> bursts;
  // Shape.
  ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
  float radius = 1.0f;
  float angle = 25.0f;
  float arc = 360.0f;
  // Over the lifetime: the colour multiplies startColor (no keys: none); the size multiplier goes
  // from x at birth to y at death; the turn speed is picked per particle.
  std::vector<ParticleColorKey> colorOverLifetime;
  Vector2 sizeOverLifetime{1.0f, 1.0f};
  ParticleRange rotationOverLifetime = 0.0f;

  void Play() { Play(true); }
  void Play(bool withChildren);
  void Stop() { Stop(true); }
  void Stop(bool withChildren, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  void Clear() { Clear(true); }
  void Clear(bool withChildren);

  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return static_cast<float>(time_); }  // seconds into the pass (the duration once one ends)

  // The live particles, oldest first, in the simulation space.
  const std::vector<Particle>& particles() const { return particles_; }
  // A particle's colour and size now (size before the object's scale).
  Color ColorOf(const Particle& particle) const;
  float SizeOf(const Particle& particle) const;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void AdvanceEffect(float deltaTime, float unscaledDeltaTime) override;

 private:
  void PlaySelf();
  void StopSelf(ParticleSystemStopBehavior behavior);
  void Simulate(float seconds);
  void EmitThrough(double from, double to, double frameEnd);
  void EmitAt(double moment, double frameEnd);
  Vector3 Gravity() const;

  RandomSource random_;
  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  double time_ = 0.0;
  double delayLeft_ = 0.0;
  double rateCarry_ = 0.0;  // the fraction of a particle the rate owes
};

}  // namespace engine

/*
 * Emits particles from a steady rate and timed bursts, moves them under gravity and works out
 * their colour and size by age. AdvanceEffect drives a frame: it moves the living particles, uses
 * up any start delay, then walks the pass through EmitThrough, which calls EmitAt for each birth.
 * Births happen at exact moments inside the frame, so a particle starts with the age and motion it
 * has already had. playing_ and emitting_ are separate because a finished system keeps playing
 * until its last particle is gone.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;
constexpr double kSmallestInterval = 0.001;  // repeating bursts: at most 1000 a second

[[maybe_unused]] const bool enumsRegistered = [] {
  RegisterEnum<ParticleSystemSimulationSpace>(
      {{"Local", ParticleSystemSimulationSpace::Local}, {"World", ParticleSystemSimulationSpace::World}});
  RegisterEnum<ParticleSystemShapeType>({{"Point", ParticleSystemShapeType::Point},
                                         {"Circle", ParticleSystemShapeType::Circle},
                                         {"Cone", ParticleSystemShapeType::Cone}});
  return true;
}();

[[maybe_unused]] const auto burstType = RegisterType<ParticleSystemBurst>("ParticleSystemBurst")
                                            .Field("time", &ParticleSystemBurst::time)
                                            .Field("count", &ParticleSystemBurst::count)
                                            .Field("cycleCount", &ParticleSystemBurst::cycleCount)
                                            .Field("repeatInterval", &ParticleSystemBurst::repeatInterval)
                                            .Field("probability", &ParticleSystemBurst::probability);

[[maybe_unused]] const auto colorKeyType = RegisterType<ParticleColorKey>("ParticleColorKey")
                                               .Field("time", &ParticleColorKey::time)
                                               .Field("color", &ParticleColorKey::color);

// Statics in one file initialise from top to bottom, so the enums, burst and colour key types
// above are registered before the fields that use them. The casts at the end pick the overloads of
// Play, Stop and Clear that take no arguments.
[[maybe_unused]] const auto registration = RegisterType<ParticleSystem>("ParticleSystem")
                                               .Base<Behaviour>()
                                               .Field("duration", &ParticleSystem::duration)
                                               .Field("loop", &ParticleSystem::loop)
                                               .Field("playOnAwake", &ParticleSystem::playOnAwake)
                                               .Field("startDelay", &ParticleSystem::startDelay)
                                               .Field("startLifetime", &ParticleSystem::startLifetime)
                                               .Field("startSpeed", &ParticleSystem::startSpeed)
                                               .Field("startSize", &ParticleSystem::startSize)
                                               .Field("startRotation", &ParticleSystem::startRotation)
                                               .Field("startColor", &ParticleSystem::startColor)
                                               .Field("gravityModifier", &ParticleSystem::gravityModifier)
                                               .Field("simulationSpace", &ParticleSystem::simulationSpace)
                                               .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
                                               .Field("maxParticles", &ParticleSystem::maxParticles)
                                               .Field("rateOverTime", &ParticleSystem::rateOverTime)
                                               .Field("bursts", &ParticleSystem::bursts)
                                               .Field("shapeType", &ParticleSystem::shapeType)
                                               .Field("radius", &ParticleSystem::radius)
                                               .Field("angle", &ParticleSystem::angle)
                                               .Field("arc", &ParticleSystem::arc)
                                               .Field("colorOverLifetime", &ParticleSystem::colorOverLifetime)
                                               .Field("sizeOverLifetime", &ParticleSystem::sizeOverLifetime)
                                               .Field("rotationOverLifetime", &ParticleSystem::rotationOverLifetime)
                                               .Method("Play", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Play))
                                               .Method("Stop", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Stop))
                                               .Method("Clear", static_cast<void (ParticleSystem::*)()>(&ParticleSystem::Clear));

// A unit vector in the XY plane, counter-clockwise from +x: 0 gives +x and 90 gives +y.
Vector3 Direction(float degreesFromX) {
  const float radians = degreesFromX * Mathf::Deg2Rad;
  return Vector3(std::cos(radians), std::sin(radians), 0.0f);
}
}  // namespace

void ParticleSystem::Awake() {
  // Seeded first, because the start delay and every particle's properties are drawn from random_.
  random_.Seed(Effects().NextRandomSeed());
  if (!GetComponent<ParticleSystemRenderer>()) gameObject().AddComponent<ParticleSystemRenderer>();
  Effects().Add(*this);
}

void ParticleSystem::OnEnable() {
  if (playOnAwake) PlaySelf();
}

void ParticleSystem::OnDisable() { StopSelf(ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::Play(bool withChildren) {
  if (!withChildren) {
    PlaySelf();
    return;
  }
  // Calls PlaySelf, not Play, so that each system found does not walk its own children again. Stop
  // and Clear follow the same pattern.
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->PlaySelf();
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  if (!withChildren) {
    StopSelf(behavior);
    return;
  }
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->StopSelf(behavior);
}

void ParticleSystem::Clear(bool withChildren) {
  if (!withChildren) {
    particles_.clear();
    return;
  }
  for (ParticleSystem* system : GetComponentsInChildren<ParticleSystem>()) system->particles_.clear();
}

void ParticleSystem::PlaySelf() {
  // Playing a system that is still emitting changes nothing: the pass is not restarted and no new
  // delay is picked. After a stop, or once a single pass has ended, it starts afresh and any
  // particles still alive carry on.
  if (emitting_) return;
  playing_ = true;
  emitting_ = true;
  time_ = 0.0;
  rateCarry_ = 0.0;
  delayLeft_ = startDelay.Pick(random_);
}

// Without the clearing behaviour, living particles stay and go on ageing, since AdvanceEffect
// simulates them whether or not the system is playing.
void ParticleSystem::StopSelf(ParticleSystemStopBehavior behavior) {
  playing_ = false;
  emitting_ = false;
  if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::AdvanceEffect(float deltaTime, float unscaledDeltaTime) {
  const float seconds = useUnscaledTime ? unscaledDeltaTime : deltaTime;
  if (seconds <= 0.0f) return;
  // Must come before emission. EmitAt already moves a new particle to the end of the frame, so
  // simulating afterwards would move it twice.
  Simulate(seconds);
  double left = seconds;
  // A delay that ends inside the frame leaves the rest for emission: 0.3 s of delay in a 0.5 s
  // frame leaves 0.2 s.
  if (emitting_ && delayLeft_ > 0.0) {
    const double waited = std::min(delayLeft_, left);
    delayLeft_ -= waited;
    left -= waited;
  }
  // Emission runs through the pass, starting over at each end of a looping one.
  while (emitting_ && left > 0.0) {
    // The minimum length keeps a looping system with duration 0 from spinning here forever, as
    // each round would use up no time.
    const double passEnd = std::max<double>(duration, 0.001);
    const double to = std::min(time_ + left, passEnd);
    // The third argument is the frame's end in this pass's time, which may lie beyond the pass.
    // With duration 1, time_ 0.9 and 0.3 left, the first round emits over 0.9 to 1.0 with frame
    // end 1.2, and the next over 0 to 0.2 with frame end 0.2.
    EmitThrough(time_, to, time_ + left);
    left -= to - time_;
    time_ = to;
    if (time_ < passEnd) break;
    if (!loop) {
      emitting_ = false;
      break;
    }
    time_ = 0.0;
  }
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Simulate(float seconds) {
  const Vector3 gravity = Gravity();
  for (Particle& particle : particles_) {
    particle.age += seconds;
    // Uses the velocity from before this step, so it has to precede the velocity update. The half
    // g t squared term makes the path exact under constant gravity, so it does not depend on the
    // frame rate, and it matches the formula in EmitAt.
    particle.position += particle.velocity * seconds + gravity * (0.5f * seconds * seconds);
    particle.velocity += gravity * seconds;
    particle.rotation += particle.angularVelocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
}

void ParticleSystem::EmitThrough(double from, double to, double frameEnd) {
  // Moments are pass times; a particle emitted at `moment` has lived frameEnd - moment already.
  rateCarry_ += std::max(rateOverTime, 0.0f) * (to - from);
  // The fraction is carried over so that slow rates still emit: rate 10 over 0.25 s gives 2.5, so
  // 2 are born now and 0.5 waits for the next call.
  const int fromRate = static_cast<int>(std::floor(rateCarry_ + 1e-9));  // sums of frame times fall a hair short
  // The small allowance above can round up to a whole particle that was not quite due, which would
  // leave the carry slightly negative without the max.
  rateCarry_ = std::max(rateCarry_ - fromRate, 0.0);
  // Births are spread evenly with the last one at `to`: two over 0 to 0.25 fall at 0.125 and 0.25.
  // Emitting them all at one moment would show as clumps at low frame rates.
  for (int i = 0; i < fromRate; ++i) EmitAt(from + (to - from) * (i + 1) / fromRate, frameEnd);
  for (const ParticleSystemBurst& burst : bursts) {
    const double interval = std::max<double>(burst.repeatInterval, kSmallestInterval);
    // A cycle count of 0 or less repeats through the whole pass: duration 5 and interval 2 give 3
    // cycles, at 0, 2 and 4 after the burst's time.
    const int cycles = burst.cycleCount > 0 ? burst.cycleCount : static_cast<int>(duration / interval) + 1;
    // Only the cycles that fall in [from, to).
    const int first = std::max(0, static_cast<int>(std::ceil((from - burst.time) / interval - 1e-9)));
    for (int cycle = first; cycle < cycles; ++cycle) {
      const double moment = burst.time + cycle * interval;
      // The range excludes `to`, so a burst on the border between two steps fires in the later one
      // and not twice. A burst timed at the very end of the pass therefore does not fire.
      if (moment >= to) break;
      // The chance is rolled afresh for each cycle, so one burst may fire in some cycles and not
      // in others.
      if (moment < from || (burst.probability < 1.0f && random_.value() > burst.probability)) continue;
      const int count = static_cast<int>(std::lround(burst.count.Pick(random_)));
      for (int i = 0; i < count; ++i) EmitAt(moment, frameEnd);
    }
  }
}

void ParticleSystem::EmitAt(double moment, double frameEnd) {
  // Births over the limit are dropped, not postponed: the rate carry has already been spent on
  // them.
  if (particleCount() >= maxParticles) return;
  Particle particle;
  particle.lifetime = std::max(startLifetime.Pick(random_), 0.0f);
  particle.startSize = startSize.Pick(random_);
  particle.rotation = startRotation.Pick(random_);
  particle.angularVelocity = rotationOverLifetime.Pick(random_);
  Vector3 offset;
  Vector3 direction;
  switch (shapeType) {
    case ParticleSystemShapeType::Point:
      direction = Direction(random_.Range(0.0f, 360.0f));
      break;
    case ParticleSystemShapeType::Circle:
      direction = Direction(random_.Range(0.0f, arc));
      // The square root spreads particles evenly over the disc's area; without it they would crowd
      // the centre. A draw of 0.25 gives half the radius, and that inner disc holds a quarter of
      // the area. The offset shares the direction, so particles fly straight away from the centre.
      offset = direction * (radius * std::sqrt(random_.value()));
      break;
    case ParticleSystemShapeType::Cone:
      // Centred on +y: an angle of 25 gives directions from 65 to 115 degrees. The start point is
      // picked separately along a flat base of 2 * radius, so a particle on the left may lean
      // right.
      direction = Direction(90.0f + random_.Range(-angle, angle));
      offset = Vector3(radius * random_.Range(-1.0f, 1.0f), 0.0f, 0.0f);
      break;
  }
  const float speed = startSpeed.Pick(random_);
  // World particles take the transform once, at birth, and are left behind when the object moves.
  // Local ones are stored in the object's own space.
  if (simulationSpace == ParticleSystemSimulationSpace::World) {
    particle.position = transform().TransformPoint(offset);
    particle.velocity = transform().TransformDirection(direction) * speed;
  } else {
    particle.position = offset;
    particle.velocity = direction * speed;
  }
  // It has already lived the part of the frame after its moment.
  const float lived = static_cast<float>(frameEnd - moment);
  // A particle whose whole life fits before the frame's end is never stored: with lifetime 0.1 and
  // 0.25 s already lived it is skipped.
  if (lived >= particle.lifetime) return;
  const Vector3 gravity = Gravity();
  particle.age = lived;
  particle.position += particle.velocity * lived + gravity * (0.5f * lived * lived);
  particle.velocity += gravity * lived;
  particle.rotation += particle.angularVelocity * lived;
  particles_.push_back(particle);
}

Vector3 ParticleSystem::Gravity() const {
  const Vector3 world(0.0f, -kGravity * gravityModifier, 0.0f);
  if (simulationSpace == ParticleSystemSimulationSpace::World || gravityModifier == 0.0f) return world;
  // Local velocities are in the object's axes, so world down is turned into them; otherwise
  // particles of a rotated object would fall sideways. It is worked out again at each step, so it
  // follows an object that turns.
  return transform().InverseTransformDirection(world);
}

Color ParticleSystem::ColorOf(const Particle& particle) const {
  if (colorOverLifetime.empty()) return startColor;
  const float t = particle.lifetime > 0.0f ? particle.age / particle.lifetime : 1.0f;
  // Finds the first key later than t, so the keys need to be in rising time order.
  const auto after = std::find_if(colorOverLifetime.begin(), colorOverLifetime.end(),
                                  [&](const ParticleColorKey& key) { return key.time > t; });
  Color over;
  // Outside the keys' range the nearest key's colour holds. With a single key at 0.5, both t = 0.2
  // and t = 0.8 get its colour.
  if (after == colorOverLifetime.begin()) over = after->color;
  else if (after == colorOverLifetime.end()) over = colorOverLifetime.back().color;
  else {
    const ParticleColorKey& before = *(after - 1);
    // The divisor is above zero even when two keys share a time: `after` is later than t, while
    // `before`, which the search passed over, is not. Keys at 0.2 and 0.6 with t = 0.3 blend by
    // 0.1 / 0.4 = 0.25.
    over = Color::Lerp(before.color, after->color, (t - before.time) / (after->time - before.time));
  }
  return Color(startColor.r * over.r, startColor.g * over.g, startColor.b * over.b, startColor.a * over.a);
}

float ParticleSystem::SizeOf(const Particle& particle) const {
  // Lifetime 0 counts as fully aged, which avoids dividing by zero.
  const float t = particle.lifetime > 0.0f ? std::min(particle.age / particle.lifetime, 1.0f) : 1.0f;
  // sizeOverLifetime holds the factor at birth in x and at death in y: start size 2 with (1, 0)
  // gives 1 at half the lifetime.
  return particle.startSize * Mathf::Lerp(sizeOverLifetime.x, sizeOverLifetime.y, t);
}

}  // namespace engine

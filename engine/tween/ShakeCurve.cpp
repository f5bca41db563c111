/*
 * Precomputes a list of offsets for a shake or a punch and interpolates between them. Both
 * factories fill the list except for its last entry, which stays zero so that the motion ends
 * where it began. Randomness is drawn while the list is built, so OffsetAt gives the same answer
 * for the same progress.
 */
#include "engine/tween/ShakeCurve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Mathf.h"

namespace engine {

namespace {
// Needs steps of at least 2, which both factories ensure. With 5 steps the factors are 1, 0.75,
// 0.5, 0.25 and 0.
float Fade(bool fadeOut, int step, int steps) {
  return fadeOut ? 1.0f - float(step) / float(steps - 1) : 1.0f;
}
}  // namespace

// The product is cut down to a whole number: 10 per second over 0.35 seconds gives 3 steps.
int ShakeCurve::StepsFor(int vibrato, float duration) {
  return std::max(2, static_cast<int>(float(vibrato) * duration));
}

ShakeCurve ShakeCurve::Shake(int steps, const Vector3& strength, float randomness, bool fadeOut, RandomSource& random) {
  steps = std::max(steps, 2);
  randomness = Mathf::Clamp(randomness, 0.0f, 180.0f);
  // The axes that move, so a shake about z alone swings z at full strength.
  std::vector<int> axes;
  for (int axis = 0; axis < 3; ++axis) {
    if (strength[axis] != 0.0f) axes.push_back(axis);
  }
  std::vector<Vector3> offsets(size_t(steps), Vector3::zero());
  float angle = random.Range(0.0f, 360.0f);
  float sign = random.value() < 0.5f ? -1.0f : 1.0f;
  // Stops before the last step to leave its offset at zero. With no moving axis the whole list
  // stays zero.
  for (int step = 0; step + 1 < steps && !axes.empty(); ++step) {
    if (step > 0) {
      // Half a turn plus or minus randomness, so a randomness of 0 swings back and forth along one
      // line.
      angle += 180.0f + random.Range(-randomness, randomness);
      sign = -sign;
    }
    const float radians = angle * Mathf::Deg2Rad;
    Vector3 direction;
    // A lone axis has no angle to turn through, so it swings by the alternating sign.
    if (axes.size() == 1) {
      direction[axes[0]] = sign;
    } else {
      // Three axes also tilt out of the plane by up to half the randomness: 90 allows 45 degrees
      // either way.
      const float elevation = axes.size() == 3 ? random.Range(-randomness, randomness) * 0.5f * Mathf::Deg2Rad : 0.0f;
      direction[axes[0]] = std::cos(elevation) * std::cos(radians);
      direction[axes[1]] = std::cos(elevation) * std::sin(radians);
      if (axes.size() == 3) direction[axes[2]] = std::sin(elevation);
    }
    offsets[size_t(step)] = Vector3::Scale(direction, strength) * Fade(fadeOut, step, steps);
  }
  return ShakeCurve(std::move(offsets));
}

ShakeCurve ShakeCurve::Punch(int steps, const Vector3& punch, float elasticity) {
  steps = std::max(steps, 2);
  elasticity = Mathf::Clamp01(elasticity);
  std::vector<Vector3> offsets(size_t(steps), Vector3::zero());
  for (int step = 0; step + 1 < steps; ++step) {
    // With 4 steps and an elasticity of 0.5 the offsets are 1, -0.33, 0.33 and 0 times the punch.
    const float swing = step % 2 == 0 ? 1.0f : -elasticity;
    offsets[size_t(step)] = punch * (swing * Fade(true, step, steps));
  }
  return ShakeCurve(std::move(offsets));
}

Vector3 ShakeCurve::OffsetAt(float progress) const {
  progress = std::clamp(progress, 0.0f, 1.0f);
  // Each offset ends one equal stretch: with 4 offsets, progress 0.375 gives position 1.5, halfway
  // from the first to the second. At progress 1 the index is held at the last offset and the
  // fraction becomes 1.
  const float position = progress * float(offsets_.size());
  const size_t step = std::min(static_cast<size_t>(position), offsets_.size() - 1);
  const Vector3 from = step == 0 ? Vector3::zero() : offsets_[step - 1];
  return Vector3::LerpUnclamped(from, offsets_[step], position - float(step));
}

}  // namespace engine

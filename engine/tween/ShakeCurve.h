#pragma once
// ShakeCurve: offsets from a start value, visited in equal steps and joined by straight lines,
// ending at zero so a shake or a punch always comes back to where it began.
//
// A shake jumps to a new direction at each step, roughly opposite the last one (off by up to
// `randomness` degrees), scaled per axis by `strength`; axes of strength 0 stay still. A punch
// swings along `punch`, back by `elasticity` times as far, then forth again, dying away.
// Both use `steps` offsets (at least 2, the last being zero); with `fadeOut` (shakes) or always
// (punches) the swing shrinks linearly to nothing.
#include <vector>

#include "engine/core/RandomSource.h"
#include "engine/core/Vector3.h"

namespace engine {

class ShakeCurve {
 public:
  static ShakeCurve Shake(int steps, const Vector3& strength, float randomness, bool fadeOut, RandomSource& random);
  static ShakeCurve Punch(int steps, const Vector3& punch, float elasticity);
  // Steps for a tween: `vibrato` per second of `duration`, at least 2.
  static int StepsFor(int vibrato, float duration);

  // The offset at `progress` in [0, 1] (clamped): zero at both ends.
  Vector3 OffsetAt(float progress) const;
  const std::vector<Vector3>& offsets() const { return offsets_; }

 private:
  explicit ShakeCurve(std::vector<Vector3> offsets) : offsets_(std::move(offsets)) {}
  std::vector<Vector3> offsets_;  // after the start (offset zero)
};

}  // namespace engine

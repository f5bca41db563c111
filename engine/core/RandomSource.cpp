/*
 * Draws floats and ints from one shared engine, so each draw shifts what later calls return.
 */
#include "engine/core/RandomSource.h"

namespace engine {

float RandomSource::value() {
  return std::uniform_real_distribution<float>(0.0f, 1.0f)(engine_);
}

float RandomSource::Range(float min, float max) {
  if (max < min) std::swap(min, max);
  if (min == max) return min;
  return min + (max - min) * value();
}

int RandomSource::Range(int min, int maxExclusive) {
  // An empty range returns min without advancing the engine.
  if (maxExclusive <= min) return min;
  return std::uniform_int_distribution<int>(min, maxExclusive - 1)(engine_);
}

}  // namespace engine

#pragma once
// The seedable random source of a Runtime (the game's Random): one stream, so a seeded test
// replays the same values.
#include <cstdint>
#include <random>

namespace engine {

class RandomSource {
 public:
  explicit RandomSource(uint64_t seed = 0x5eedu) : engine_(seed) {}
  void Seed(uint64_t seed) { engine_.seed(seed); }

  // A float in [0, 1].
  float value();
  // A float in [min, max] (either order).
  float Range(float min, float max);
  // An int in [min, max) ; min when max <= min.
  int Range(int min, int maxExclusive);

 private:
  std::mt19937_64 engine_;
};

}  // namespace engine

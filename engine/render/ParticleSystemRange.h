#pragma once
// ParticleRange: a particle property picked at random between two values for each particle
// (equal values: a constant). In scene data a number (constant) or [min, max].
#include "engine/core/RandomSource.h"
#include "engine/scene/FieldCodec.h"

namespace engine {

struct ParticleRange {
  float min = 0.0f;
  float max = 0.0f;

  constexpr ParticleRange() = default;
  constexpr ParticleRange(float constant) : min(constant), max(constant) {}
  constexpr ParticleRange(float low, float high) : min(low), max(high) {}

  float Pick(RandomSource& random) const { return min == max ? min : random.Range(min, max); }
};

template <>
struct FieldCodec<ParticleRange> {
  static void Read(const nlohmann::json& value, ParticleRange& field, FieldReader& reader);
  static void Remap(ParticleRange&, const CloneMap&) {}
};

}  // namespace engine

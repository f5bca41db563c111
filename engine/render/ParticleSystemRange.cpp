/*
 * Reads a particle range from scene JSON: 3 gives min and max 3, [2, 5] gives 2 and 5 unsorted,
 * and other shapes are reported with the field left unchanged.
 */
#include <nlohmann/json.hpp>

#include "engine/render/ParticleSystemRange.h"

namespace engine {

void FieldCodec<ParticleRange>::Read(const nlohmann::json& value, ParticleRange& field, FieldReader& reader) {
  if (value.is_number()) {
    field = ParticleRange(value.get<float>());
  } else if (value.is_array() && value.size() == 2 && value[0].is_number() && value[1].is_number()) {
    field = ParticleRange(value[0].get<float>(), value[1].get<float>());
  } else {
    reader.Error(std::string("expected a number or [min, max], found ") + codec_detail::JsonTypeName(value));
  }
}

}  // namespace engine

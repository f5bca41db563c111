#pragma once
// Shader: a named C++ compositing function that stands where a GPU shader would. A material
// names its shader; the shader declares the properties it reads (Material::HasProperty) and
// builds, once per composite, a function from texture coordinates to colours:
//
//   [[maybe_unused]] const bool registered = RegisterShader({
//       "Spot", {"_MainTex", "_UV", "_Radius", "_Color"},
//       [](const Material& material, const Texture* source) -> PixelShader {
//         const Vector4 centre = material.GetVector("_UV");
//         ...
//         return [=](Vector2 uv) { return inside ? colour : source->GetPixelBilinear(uv.x, uv.y); };
//       }});
//
// The renderer runs it for every texel centre of the output (Material::Composite, Graphics::Blit);
// `source` is what is drawn or blitted (the sprite's or image's texture; may be null). The colour
// at uv may depend only on what the inputs hold within a texel of uv: when only some texels of
// the inputs change, only the output texels they reach are shaded again. Shaders
// register during static initialisation, like component types; the table is read-only after.
// A shader without a composite function ("Default") draws its source as it is, tinted by the
// material's "_Color".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Material;
class Texture;

using PixelShader = std::function<Color(Vector2 uv)>;
using CompositeFunction = std::function<PixelShader(const Material& material, const Texture* source)>;

struct Shader {
  std::string name;
  std::vector<std::string> properties;
  CompositeFunction composite;  // null: the source tinted by "_Color"

  bool Declares(std::string_view property) const;
};

// A second registration of a name replaces the first (with a warning); "Default" may be
// replaced but never removed.
bool RegisterShader(Shader shader);
// Null for an unknown name.
const Shader* FindShader(std::string_view name);
// The shader every material starts with: "Default" (_MainTex, _Color).
const Shader& DefaultShader();

}  // namespace engine

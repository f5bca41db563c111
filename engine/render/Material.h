#pragma once
// Material: a shader (by name, Shader.h) and named properties: textures, colours, floats and
// vectors. Renderers and UI graphics hold one (std::shared_ptr); a material loaded from a file
// is shared by everything that names that file, so a component that writes properties for
// itself alone should draw with its own copy (std::make_shared<Material>(*shared)).
//
// Property reads that were never set give: null texture, white colour, 0 float, zero vector.
// HasProperty tells whether the shader declares the property (set or not).
//
// File form (assets/materials/<name>.json):
//   { "shader": "MaskBlend", "textures": { "_Clean": "sprites/car/clean.svg" },
//     "colors": { "_Color": [1, 1, 1, 1] }, "floats": { "_Radius": 0.05 }, "vectors": { "_UV": [0.5, 0.5, 0, 0] } }
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shader.h"

namespace engine {

class Material : public Asset {
 public:
  // An unknown shader name is logged and the material uses "Default".
  explicit Material(std::string_view shaderName = "Default");
  Material(const Material& other);  // same shader and properties, its own composite cache

  const Shader& shader() const { return *shader_; }
  void SetShader(std::string_view shaderName);
  bool HasProperty(std::string_view name) const { return shader_->Declares(name); }

  void SetTexture(std::string_view name, std::shared_ptr<Texture> texture);
  std::shared_ptr<Texture> GetTexture(std::string_view name) const;
  void SetColor(std::string_view name, const Color& color);
  Color GetColor(std::string_view name) const;
  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name) const;
  void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
  int GetInt(std::string_view name) const { return static_cast<int>(GetFloat(name)); }
  void SetVector(std::string_view name, const Vector4& value);
  Vector4 GetVector(std::string_view name) const;

  // "_Color" and "_MainTex", as the usual shortcuts.
  Color color() const { return GetColor("_Color"); }
  void SetColor(const Color& color) { SetColor("_Color", color); }
  std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
  void SetMainTexture(std::shared_ptr<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }

  // Changes with every property or shader change.
  uint64_t version() const { return version_; }

  // What this material draws over `source`: the shader's composite at the size of the largest
  // of `source` and the texture properties (RGBA32), redone only when the shader, a property,
  // `source` or a property's texture changed since the last call; when only texels of the
  // textures changed, only the output texels they reach are shaded again. Null when the shader does not
  // composite (draw `source` tinted by color() instead) or when there is nothing to size it by.
  // The result stays valid until the next call or the material's end.
  const Texture* Composite(const Texture* source) const;

 private:
  struct CompositeCache;
  // The output texels to shade again for these inputs (empty: none); nullopt: all of them.
  std::optional<TexelRect> StaleRegion(const std::vector<const Texture*>& textures, int width, int height) const;
  const Shader* shader_;
  std::map<std::string, std::shared_ptr<Texture>, std::less<>> textures_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Vector4, std::less<>> vectors_;
  uint64_t version_ = 1;
  mutable std::shared_ptr<CompositeCache> composite_;
};

}  // namespace engine

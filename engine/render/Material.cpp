/*
 * Stores a shader with named properties and shades them, on request, into a cached texture. Each
 * setter raises version_, and Composite compares that number, the shader and the state of each
 * input texture with what the cache recorded last time. StaleRegion turns the comparison into a
 * rectangle to shade: everything, a part or nothing. The cache is filled from const methods, so
 * drawing with a material changes it even though its properties stay the same.
 */
#include "engine/render/Material.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Graphics.h"

namespace engine {

namespace {
const Shader& ShaderNamed(std::string_view name) {
  if (const Shader* shader = FindShader(name)) return *shader;
  LogError("Material: no shader named '" + std::string(name) + "' is registered; drawing with \"Default\"");
  return DefaultShader();
}

// The lookup takes a string_view directly, as the maps use std::less<>; a std::string is built
// only when a name is first stored.
template <class Map, class Value>
void Store(Map& map, std::string_view name, Value value) {
  auto it = map.find(name);
  if (it == map.end()) map.emplace(std::string(name), std::move(value));
  else it->second = std::move(value);
}

template <class Map, class Value>
Value Read(const Map& map, std::string_view name, Value fallback) {
  auto it = map.find(name);
  return it == map.end() ? fallback : it->second;
}

// Compares ownership, not addresses. The cached weak_ptr keeps its control block alive, so a new
// texture allocated where a destroyed one used to be still counts as different.
bool SameTexture(const std::weak_ptr<const void>& a, const std::weak_ptr<const void>& b) {
  return !a.owner_before(b) && !b.owner_before(a);
}
}  // namespace

// What the last composite was made from, so an unchanged material is not shaded again and a
// changed input is shaded again only where it changed.
struct Material::CompositeCache {
  struct Input {
    std::weak_ptr<const void> texture;
    uint64_t version = 0;
  };
  const Shader* shader = nullptr;
  uint64_t materialVersion = 0;
  std::vector<Input> inputs;
  std::unique_ptr<RenderTexture> output;
};

namespace {
// The output texels that a change of `input`'s texels `changed` can reach: a bilinear sample
// reads the texels on either side of it, so one input texel more each way, scaled to the output.
TexelRect Reach(const TexelRect& changed, const Texture& input, const Texture& output) {
  // Example: input 100 wide, output 200 wide, changed x 10 to 12. The scale is 2, so the result
  // runs from (10 - 1) * 2 = 18 to (12 + 1) * 2 = 26. Floor and ceil round outwards so that a
  // partly covered texel is included.
  const float sx = static_cast<float>(output.width()) / static_cast<float>(input.width());
  const float sy = static_cast<float>(output.height()) / static_cast<float>(input.height());
  return {static_cast<int>(std::floor(static_cast<float>(changed.xMin - 1) * sx)),
          static_cast<int>(std::floor(static_cast<float>(changed.yMin - 1) * sy)),
          static_cast<int>(std::ceil(static_cast<float>(changed.xMax + 1) * sx)),
          static_cast<int>(std::ceil(static_cast<float>(changed.yMax + 1) * sy))};
}
}  // namespace

Material::Material(std::string_view shaderName) : shader_(&ShaderNamed(shaderName)) {}

// composite_ is left null. Copying that shared_ptr would make both materials shade into one output
// and overwrite each other's record of inputs.
Material::Material(const Material& other)
    : Asset(other),
      shader_(other.shader_),
      textures_(other.textures_),
      colors_(other.colors_),
      floats_(other.floats_),
      vectors_(other.vectors_),
      version_(other.version_) {}

void Material::SetShader(std::string_view shaderName) {
  shader_ = &ShaderNamed(shaderName);
  // The version rises even if the same value is set again, and a new version means the whole
  // output is shaded again, so avoid setting unchanged properties every frame.
  ++version_;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<Texture> texture) {
  Store(textures_, name, std::move(texture));
  ++version_;
}
std::shared_ptr<Texture> Material::GetTexture(std::string_view name) const {
  return Read(textures_, name, std::shared_ptr<Texture>());
}
void Material::SetColor(std::string_view name, const Color& color) {
  Store(colors_, name, color);
  ++version_;
}
Color Material::GetColor(std::string_view name) const { return Read(colors_, name, Color::white()); }
void Material::SetFloat(std::string_view name, float value) {
  Store(floats_, name, value);
  ++version_;
}
float Material::GetFloat(std::string_view name) const { return Read(floats_, name, 0.0f); }
void Material::SetVector(std::string_view name, const Vector4& value) {
  Store(vectors_, name, value);
  ++version_;
}
Vector4 Material::GetVector(std::string_view name) const { return Read(vectors_, name, Vector4()); }

const Texture* Material::Composite(const Texture* source) const {
  if (!shader_->composite) return nullptr;
  std::vector<const Texture*> textures;
  int width = 0;
  int height = 0;
  const auto take = [&](const Texture* texture) {
    if (!texture) return;
    textures.push_back(texture);
    // Width and height are maximised separately: a 200x100 source with a 100x300 mask gives a
    // 200x300 output.
    width = std::max(width, texture->width());
    height = std::max(height, texture->height());
  };
  take(source);
  // The map iterates in name order, so the same set of textures lands at the same indices on every
  // call; StaleRegion compares inputs by index and relies on that.
  for (const auto& [name, texture] : textures_) take(texture.get());
  if (width == 0 || height == 0) return nullptr;

  // Must exist before StaleRegion runs, which dereferences it without a check.
  if (!composite_) composite_ = std::make_shared<CompositeCache>();
  CompositeCache& cache = *composite_;
  const std::optional<TexelRect> stale = StaleRegion(textures, width, height);
  // No value means shade everything, an empty rectangle means the cached output is still right,
  // and anything else is the part to redo.
  if (!stale || !stale->empty()) {
    if (!cache.output || cache.output->width() != width || cache.output->height() != height) {
      cache.output = std::make_unique<RenderTexture>(width, height, TextureFormat::RGBA32);
    }
    Graphics::Shade(shader_->composite(*this, source), *cache.output,
                    stale.value_or(TexelRect{0, 0, width, height}));
    cache.shader = shader_;
    cache.materialVersion = version_;
  }
  // Inputs whose changes touched no texel (a dab on what is already clean) are seen too, so a
  // run of them does not outlast what the textures remember and force a whole shading.
  cache.inputs.clear();
  for (const Texture* texture : textures) cache.inputs.push_back({texture->lifetimeToken(), texture->contentVersion()});
  return cache.output.get();
}

std::optional<TexelRect> Material::StaleRegion(const std::vector<const Texture*>& textures, int width,
                                               int height) const {
  const CompositeCache& cache = *composite_;
  // Any of these differences can affect every texel, so no partial rectangle would be enough. The
  // size test also ensures that a partial shading lands on an output that already holds the rest
  // of the image.
  if (!cache.output || cache.output->width() != width || cache.output->height() != height ||
      cache.shader != shader_ || cache.materialVersion != version_ || cache.inputs.size() != textures.size()) {
    return std::nullopt;
  }
  TexelRect stale;
  for (size_t i = 0; i < textures.size(); ++i) {
    const CompositeCache::Input& seen = cache.inputs[i];
    if (!SameTexture(seen.texture, textures[i]->lifetimeToken())) return std::nullopt;
    const std::optional<TexelRect> changed = textures[i]->ChangedSince(seen.version);
    // The texture cannot say what changed since the recorded version, so the whole output has to
    // be redone.
    if (!changed) return std::nullopt;
    if (!changed->empty()) stale = stale.Union(Reach(*changed, *textures[i], *cache.output));
  }
  return stale;
}

}  // namespace engine

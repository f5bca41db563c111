// Loaders of the render asset types: Texture2D (and Texture) from PNG or SVG files, Sprite from
// an image and its optional sidecar, Material from its JSON file (formats in Sprite.h and
// Material.h).
#include <nlohmann/json.hpp>

#include "engine/assets/AssetDatabase.h"
#include "engine/core/Log.h"
#include "engine/render/ImageDecoding.h"
#include "engine/render/Material.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
using nlohmann::json;

// Returns nothing both for a file that cannot be read and for one that is not a JSON object, so
// callers need a single check.
std::optional<json> ReadJson(AssetDatabase& assets, const std::string& path) {
  auto text = assets.ReadText(path);
  if (!text) return std::nullopt;
  // The last argument turns exceptions off; broken JSON comes back as a discarded value, which the
  // next check catches.
  json parsed = json::parse(*text, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) {
    LogError(path + ": not a JSON object");
    return std::nullopt;
  }
  return parsed;
}

// Accepts only an array of exactly `count` numbers. The length is checked before anything is
// written, but a bad element further on leaves the earlier ones in `out`, so `out` is usable only
// after true.
bool ReadFloats(const json& value, float* out, size_t count) {
  if (!value.is_array() || value.size() != count) return false;
  for (size_t i = 0; i < count; ++i) {
    if (!value[i].is_number()) return false;
    out[i] = value[i].get<float>();
  }
  return true;
}

std::shared_ptr<Asset> LoadTexture2D(AssetDatabase& assets, const std::string& path) {
  auto bytes = assets.ReadText(path);
  if (!bytes) return nullptr;
  return DecodeImage(*bytes, path);
}

// Files are decoded as Texture2D alone, so a request for the base type is passed on to that load.
std::shared_ptr<Asset> LoadTexture(AssetDatabase& assets, const std::string& path) {
  return assets.Load<Texture2D>(path);
}

// The sidecar adds .json to the full image name: hero.png has hero.png.json. Only a missing image
// makes the load fail; a faulty sidecar or entry is logged and the default for it stays.
std::shared_ptr<Asset> LoadSprite(AssetDatabase& assets, const std::string& path) {
  std::shared_ptr<Texture2D> texture = assets.Load<Texture2D>(path);
  if (!texture) return nullptr;
  // Unless the sidecar says otherwise, the sprite is the whole image with its pivot in the centre.
  Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
  Vector2 pivot(0.5f, 0.5f);
  float pixelsPerUnit = Sprite::kDefaultPixelsPerUnit;
  const std::string sidecarPath = path + ".json";
  if (assets.Exists(sidecarPath)) {
    if (auto sidecar = ReadJson(assets, sidecarPath)) {
      for (const auto& [key, value] : sidecar->items()) {
        const std::string where = sidecarPath + ": " + key + ": ";
        if (key == "pivot") {
          float xy[2];
          if (ReadFloats(value, xy, 2)) pivot = Vector2(xy[0], xy[1]);
          else LogError(where + "expected [x, y] in 0..1");
        } else if (key == "pixelsPerUnit") {
          // The type is tested first because get<float>() throws on a value such as a string.
          if (value.is_number() && value.get<float>() > 0.0f) pixelsPerUnit = value.get<float>();
          else LogError(where + "expected a number above 0");
        } else if (key == "rect") {
          float r[4];
          if (ReadFloats(value, r, 4)) rect = Rect(r[0], r[1], r[2], r[3]);
          else LogError(where + "expected [x, y, width, height] in texels");
        } else if (key == "filterMode") {
          // Sets the filter on the loaded texture object itself, so whoever shares that object
          // gets it too. A value that is not a string simply compares unequal and ends in the
          // error below.
          if (value == "Point") texture->filterMode = FilterMode::Point;
          else if (value == "Bilinear") texture->filterMode = FilterMode::Bilinear;
          else LogError(where + "expected \"Point\" or \"Bilinear\"");
        } else {
          LogError(sidecarPath + ": unknown key '" + key + "'");
        }
      }
    }
  }
  return Sprite::Create(texture, rect, pivot, pixelsPerUnit);
}

// Fails only when the file cannot be read as a JSON object. Faults inside it are logged and
// skipped, so the material still loads with its valid entries.
std::shared_ptr<Asset> LoadMaterial(AssetDatabase& assets, const std::string& path) {
  auto file = ReadJson(assets, path);
  if (!file) return nullptr;
  // The shader name is settled before the loop because the material is constructed with it,
  // wherever the key stands in the file.
  std::string shaderName = "Default";
  if (file->contains("shader")) {
    if ((*file)["shader"].is_string()) shaderName = (*file)["shader"].get<std::string>();
    else LogError(path + ": shader: expected a shader name");
  }
  auto material = std::make_shared<Material>(shaderName);
  for (const auto& [key, section] : file->items()) {
    if (key == "shader") continue;
    // Letting only these four names through means that the final else below can take its section
    // to be vectors.
    if (key != "textures" && key != "colors" && key != "floats" && key != "vectors") {
      LogError(path + ": unknown key '" + key + "' (use shader, textures, colors, floats, vectors)");
      continue;
    }
    if (!section.is_object()) {
      LogError(path + ": " + key + ": expected an object of property names");
      continue;
    }
    for (const auto& [name, value] : section.items()) {
      const std::string where = path + ": " + key + "." + name + ": ";
      if (key == "textures") {
        // A texture that fails to load leaves the property unset, and the rest of the section is
        // still read.
        if (!value.is_string()) LogError(where + "expected a texture path");
        else if (auto texture = assets.Load<Texture2D>(value.get<std::string>())) material->SetTexture(name, texture);
      } else if (key == "floats") {
        if (value.is_number()) material->SetFloat(name, value.get<float>());
        else LogError(where + "expected a number");
      } else if (key == "colors") {
        // Alpha starts at 1 for colours given with three numbers: [1, 0.5, 0] becomes (1, 0.5, 0,
        // 1). The attempt to read four refuses such an array by its length, before it can touch
        // these defaults.
        float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        // A string that is not a valid colour gives no value here and is then refused by
        // ReadFloats as not an array, so it ends in the error message.
        std::optional<Color> html = value.is_string() ? Color::FromHtml(value.get<std::string>()) : std::nullopt;
        if (html) material->SetColor(name, *html);
        else if (ReadFloats(value, c, 4) || ReadFloats(value, c, 3)) material->SetColor(name, Color(c[0], c[1], c[2], c[3]));
        else LogError(where + "expected [r, g, b(, a)] in 0..1 or \"#RRGGBB(AA)\"");
      } else {
        float v[4];
        if (ReadFloats(value, v, 4)) material->SetVector(name, Vector4(v[0], v[1], v[2], v[3]));
        else LogError(where + "expected [x, y, z, w]");
      }
    }
  }
  return material;
}

// The loaders are registered while static objects are initialised; the flag exists only to run
// this code. Each loader is filed under the exact type asked for, which is why Texture needs its
// own entry beside Texture2D.
[[maybe_unused]] const bool registered = [] {
  AssetDatabase::RegisterLoader(typeid(Texture2D), LoadTexture2D);
  AssetDatabase::RegisterLoader(typeid(Texture), LoadTexture);
  AssetDatabase::RegisterLoader(typeid(Sprite), LoadSprite);
  AssetDatabase::RegisterLoader(typeid(Material), LoadMaterial);
  return true;
}();
}  // namespace

}  // namespace engine

#pragma once
// AssetDatabase: loads assets by path relative to assets/ ("sprites/doll/doll.svg",
// "prefabs/fish.json", "data/LevelDatabase.json") and caches them, so the same path and type give
// the same asset (and for a prefab, the same template); one file may be loaded as several types
// (an image as a Sprite and as a Texture2D). Paths that leave the assets directory are refused.
// ReleaseUnused drops what only the cache still holds (the scene manager calls it after every
// scene load), so what a left scene loaded is given back and is read again when next loaded.
// Loaders are registered per asset type during static initialisation.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AssetDatabase;

// A text file loaded as an asset (language files, tables).
class TextAsset : public Asset {
 public:
  std::string text;
};

using AssetLoader = std::function<std::shared_ptr<Asset>(AssetDatabase& assets, const std::string& path)>;

class AssetDatabase {
 public:
  explicit AssetDatabase(std::string rootDirectory);

  const std::string& rootDirectory() const { return root_; }
  // The file path of an asset path; nullopt (and an error) for a path that is absolute, empty or
  // climbs out with "..".
  std::optional<std::string> FilePath(std::string_view assetPath) const;
  bool Exists(std::string_view assetPath) const;
  // The whole file; nullopt (and an error naming the file) when it cannot be read.
  std::optional<std::string> ReadText(std::string_view assetPath) const;

  // Cached load; null (after an error) when the file is missing, malformed or of another type.
  std::shared_ptr<Asset> Load(std::string_view assetPath, std::type_index type);
  template <class T>
  std::shared_ptr<T> Load(std::string_view assetPath) {
    return std::dynamic_pointer_cast<T>(Load(assetPath, typeid(T)));
  }

  // Drops every cached asset that nothing outside the cache holds and that may be dropped
  // (Asset::releasableWhenUnused), and then what those held and nothing else does. Returns how
  // many cache entries went.
  int ReleaseUnused();
  // Every cached asset path, sorted (an image cached as a Sprite and as a Texture2D is listed twice).
  std::vector<std::string> CachedPaths() const;

  static void RegisterLoader(std::type_index type, AssetLoader loader);
  // Assets of `type` load with the loader of `loaderType` (every data-asset type shares one).
  static void ShareLoader(std::type_index type, std::type_index loaderType);

 private:
  std::string root_;
  std::unordered_map<std::string, std::shared_ptr<Asset>> cache_;
};

}  // namespace engine

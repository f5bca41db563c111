#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Built at first use, so the static initialisers that register loaders find it ready, whatever
// order the source files are initialised in.
std::unordered_map<std::type_index, AssetLoader>& Loaders() {
  static std::unordered_map<std::type_index, AssetLoader> loaders;
  return loaders;
}

std::unordered_map<std::type_index, std::type_index>& SharedLoaders() {
  static std::unordered_map<std::type_index, std::type_index> shared;
  return shared;
}

std::shared_ptr<Asset> LoadTextAsset(AssetDatabase& assets, const std::string& path) {
  auto text = assets.ReadText(path);
  if (!text) return nullptr;
  auto asset = std::make_shared<TextAsset>();
  asset->text = std::move(*text);
  return asset;
}

[[maybe_unused]] const bool textLoaderRegistered = [] {
  AssetDatabase::RegisterLoader(typeid(TextAsset), LoadTextAsset);
  return true;
}();
}  // namespace

AssetDatabase::AssetDatabase(std::string rootDirectory) : root_(std::move(rootDirectory)) {}

void AssetDatabase::RegisterLoader(std::type_index type, AssetLoader loader) {
  Loaders()[type] = std::move(loader);
}

void AssetDatabase::ShareLoader(std::type_index type, std::type_index loaderType) {
  SharedLoaders().insert_or_assign(type, loaderType);
}

std::optional<std::string> AssetDatabase::FilePath(std::string_view assetPath) const {
  const std::filesystem::path relative(assetPath);
  bool climbs = false;
  // Compared by path component: "a/../b" is refused even though it stays inside, while a file
  // named "a..b" passes.
  for (const auto& part : relative) climbs = climbs || part == "..";
  // The absolute case has to be caught before the join below, which would drop the root for an
  // absolute right side.
  if (assetPath.empty() || relative.is_absolute() || climbs) {
    LogError("Asset path '" + std::string(assetPath) +
             "' is refused: use a path inside assets/ without '..'");
    return std::nullopt;
  }
  return (std::filesystem::path(root_) / relative).string();
}

// Refuses the same paths as FilePath, but without logging, so callers can probe for optional
// files.
bool AssetDatabase::Exists(std::string_view assetPath) const {
  const std::filesystem::path relative(assetPath);
  for (const auto& part : relative) {
    if (part == "..") return false;
  }
  if (assetPath.empty() || relative.is_absolute()) return false;
  std::error_code error;
  // With the error code this does not throw on a file system error; the answer is then false.
  return std::filesystem::is_regular_file(std::filesystem::path(root_) / relative, error);
}

std::optional<std::string> AssetDatabase::ReadText(std::string_view assetPath) const {
  auto file = FilePath(assetPath);
  if (!file) return std::nullopt;
  // Binary mode keeps the bytes unchanged, which matters because .wav files are read through here
  // too.
  std::ifstream in(*file, std::ios::binary);
  if (!in) {
    LogError("Asset file not found: " + *file);
    return std::nullopt;
  }
  std::ostringstream contents;
  contents << in.rdbuf();
  return contents.str();
}

std::shared_ptr<Asset> AssetDatabase::Load(std::string_view assetPath, std::type_index type) {
  const std::string key(assetPath);
  // Per path and type: one file may serve as several assets (an image as a Sprite and as its Texture2D).
  const std::string cacheKey = key + '\n' + type.name();
  if (auto it = cache_.find(cacheKey); it != cache_.end()) return it->second;
  auto loader = Loaders().find(type);
  if (loader == Loaders().end()) {
    if (auto shared = SharedLoaders().find(type); shared != SharedLoaders().end()) {
      loader = Loaders().find(shared->second);
    }
  }
  if (loader == Loaders().end()) {
    LogError("No loader for the asset type of '" + key + "'");
    return nullptr;
  }
  std::shared_ptr<Asset> asset = loader->second(*this, key);
  if (!asset) return nullptr;
  asset->SetPath(key);
  cache_[cacheKey] = asset;
  return asset;
}

int AssetDatabase::ReleaseUnused() {
  int released = 0;
  // Dropping a sprite lets go of its texture, a material of its textures: go round until
  // nothing more goes.
  for (bool again = true; again;) {
    again = false;
    // One asset may be cached under several types (a Texture2D loaded as a Texture too): only
    // holders beyond those entries keep it.
    std::unordered_map<const Asset*, long> entries;
    for (const auto& [key, asset] : cache_) ++entries[asset.get()];
    for (auto it = cache_.begin(); it != cache_.end();) {
      if (it->second.use_count() == entries[it->second.get()] && it->second->releasableWhenUnused()) {
        it = cache_.erase(it);
        ++released;
        again = true;
      } else {
        ++it;
      }
    }
  }
  return released;
}

std::vector<std::string> AssetDatabase::CachedPaths() const {
  std::vector<std::string> paths;
  paths.reserve(cache_.size());
  for (const auto& [key, asset] : cache_) paths.push_back(asset->path());
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace engine

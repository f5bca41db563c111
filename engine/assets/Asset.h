#pragma once
// Asset: anything loaded by path from assets/ (sprites, clips, prefabs, data assets, text).
// The asset database caches each path once; scene fields hold assets by shared_ptr, and an
// asset nothing holds any more is dropped from the cache when a scene load is done.
#include <string>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }
  // Whether the cache may drop this asset once nothing outside it holds the asset
  // (AssetDatabase::ReleaseUnused); a kind whose users the holders cannot show stays for the run.
  virtual bool releasableWhenUnused() const { return true; }

 private:
  std::string path_;
};

}  // namespace engine

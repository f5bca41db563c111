#pragma once
// Asset: anything loaded by path from assets/ (sprites, clips, prefabs, data assets, text).
// The asset database caches each path once; scene fields hold assets by shared_ptr.
#include <string>

namespace engine {

class Asset {
 public:
  virtual ~Asset() = default;
  const std::string& path() const { return path_; }
  void SetPath(std::string path) { path_ = std::move(path); }

 private:
  std::string path_;
};

}  // namespace engine

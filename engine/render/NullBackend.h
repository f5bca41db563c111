#pragma once
// NullBackend: draws nothing. It resolves every command as the SDL backend does (materials
// composite, textures count as uploaded when new or changed), so tests see real costs and
// texture behaviour without a device.
#include "engine/render/RenderBackend.h"
#include "engine/render/TextureCache.h"

namespace engine {

class NullBackend final : public RenderBackend {
 public:
  void Draw(const FrameView& frame) override;
  bool SavePng(const std::string& path) override;
  RenderStats stats() const override { return stats_; }

 private:
  struct NoPayload {};
  TextureCache<NoPayload> uploads_;
  RenderStats stats_;
  int frame_ = 0;
};

}  // namespace engine

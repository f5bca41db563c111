#pragma once
// SdlBackend: draws frames with SDL_RenderGeometry into a window whose renderer has the logical
// size of the screen (SDL letterboxes it and maps mouse coordinates into it); perspective
// views are cut at the near plane and split for perspective texturing (ScreenGeometry). Textures are
// uploaded when new or changed (TextureCache); an SVG texture is rasterised again at the power
// of two of its scale that covers the size it is drawn at (1/8 to 8 times, at most 4096 texels
// a side), so vector sprites stay crisp. Consecutive commands with the same texture and clip
// go to SDL as one call.
#include <SDL2/SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/render/ScreenGeometry.h"
#include "engine/render/TextureCache.h"

namespace engine {

struct DrawCommand;
struct WindowSettings;

class SdlBackend final : public RenderBackend {
 public:
  // `visible`: a real window (accelerated renderer when there is one, software otherwise);
  // else a hidden window on the offscreen video driver with a software renderer. Null, with a
  // one-line `error`, when SDL cannot provide either.
  static std::unique_ptr<SdlBackend> Open(const WindowSettings& settings, bool visible, int screenWidth,
                                          int screenHeight, std::string& error);
  ~SdlBackend() override;

  void Draw(const FrameView& frame) override;
  void Present() override;
  bool SavePng(const std::string& path) override;
  RenderStats stats() const override { return stats_; }
  Vector2 windowSize() const;

 private:
  struct DeviceTexture {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
    FilterMode filter = FilterMode::Bilinear;
  };
  struct ClipRect {
    bool set = false;
    SDL_Rect rect{};
    bool operator==(const ClipRect& other) const;
  };

  SdlBackend() = default;
  // The device copy of `texture` for a command covering `drawnScale` output pixels a texel.
  SDL_Texture* DeviceTextureFor(const Texture& texture, float drawnScale);
  void Upload(const Texture& texture, int scaleExponent, DeviceTexture& device);
  // Appends the command, as `view` sees it (null: in screen space), to the batch (flushing when
  // the texture or clip differs).
  void Add(const DrawCommand& command, const DrawList& list, const CameraView* view);
  void Flush();
  SDL_Rect ToSdl(const Rect& screenRect) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool ownsVideo_ = false;
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
  TextureCache<DeviceTexture> textures_;
  std::vector<uint8_t> staging_;
  ScreenGeometry screen_;  // the command being added, on the screen
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  SDL_Texture* batchTexture_ = nullptr;
  ClipRect batchClip_;
  RenderStats stats_;
  int frame_ = 0;
};

}  // namespace engine

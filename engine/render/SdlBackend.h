#pragma once
// SdlBackend: draws frames with SDL_RenderGeometry into a window whose renderer has the logical
// size of the screen (SDL letterboxes it and maps mouse coordinates into it); perspective
// views are cut at the near plane and split for perspective texturing (ScreenGeometry). Textures are
// uploaded when new or changed (TextureCache); an SVG texture is rasterised again at the power
// of two of its scale that covers the size it is drawn at (1/8 to 8 times, at most 4096 texels
// a side), so vector sprites stay crisp; the rasters a frame needs are started together on the
// worker threads before it is drawn. Consecutive commands with the same texture and clip go to
// SDL as one call.
#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/WorkerPool.h"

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

  struct FreeSurface {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  };
  using Raster = std::unique_ptr<SDL_Surface, FreeSurface>;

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
  // Starts on the worker threads the SVG rasters this frame draws that the device holds no
  // current copy of, so they are made side by side while the frame is drawn in order.
  void RasterizeAhead(const FrameView& frame, const std::vector<const DrawCommand*>& world,
                      const std::vector<const DrawCommand*>& screen);
  // Projects the command as `view` sees it (null: in screen space) into screen_ and gives its
  // clip; false when nothing of it is on the screen.
  bool PlaceOnScreen(const DrawCommand& command, const DrawList& list, const CameraView* view, ClipRect& clip);
  // Output pixels a texel of the SVG `texture` covers as screen_ draws it (0: not an SVG).
  float DrawnScale(const Texture& texture) const;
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
  std::map<std::pair<const Texture*, int>, PooledWork<Raster>> rastersAhead_;  // by texture and scale exponent
};

}  // namespace engine

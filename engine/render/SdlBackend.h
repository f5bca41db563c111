#pragma once
// SdlBackend: draws frames with SDL_RenderGeometry into a window whose renderer has the logical
// size of the screen (SDL letterboxes it and maps mouse coordinates into it); perspective
// views are cut at the near plane and split for perspective texturing (ScreenGeometry). Textures are
// uploaded when new or changed (TextureCache); an SVG texture is rasterised again at the power
// of two of its scale that covers the size it is drawn at (1/8 to 8 times, at most 4096 texels
// a side), so vector sprites stay crisp; the rasters a frame needs are started together on the
// worker threads before it is drawn. A command with nothing in the area it may draw into
// (the screen, its camera's viewport, its clip rectangle) is skipped; one reaching far beyond
// that area is cut at a guard band around it (ScreenGeometry::ClipTo), so the rasteriser never
// gets a triangle it cannot draw; SDL's clip rectangle keeps the rest to the area. Consecutive
// commands with the same texture and clip go to SDL as one call.
//
// A frame with a damage rectangle (FrameView::damage) is redrawn only inside it, every clip cut
// to it in the output's pixels exactly as SDL cuts clips, so the pixels inside are those a whole
// frame would draw; the rest of the picture stays. That needs a back buffer that keeps its
// pixels across a present: a window finds out when it opens (BackBufferSurvivesPresent), an
// unseen window's software renderer always does. Otherwise, or when the output is larger than
// the logical screen, every frame is drawn whole.
#include <SDL2/SDL.h>

#include <map>
#include <memory>
#include <optional>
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
  // one-line `error`, when SDL cannot provide either. With `firstFrame`, the rasters that frame
  // will need are started on the worker threads before the window opens (at the scale the
  // window's settings give; a raster the open window turns out not to need is made again).
  static std::unique_ptr<SdlBackend> Open(const WindowSettings& settings, bool visible, int screenWidth,
                                          int screenHeight, std::string& error,
                                          const FrameView* firstFrame = nullptr);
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
  // Clears what the frame draws again: the whole output, or the damaged part of it, to black,
  // or to `background` (the colour a first camera paints over the whole screen) where that
  // leaves the same pixels; true when it did, and that camera need not paint it again.
  bool BeginFrame(const std::optional<Rect>& damage, const std::optional<SDL_Color>& background);
  // The device copy of `texture` for a command covering `drawnScale` output pixels a texel.
  SDL_Texture* DeviceTextureFor(const Texture& texture, float drawnScale);
  void Upload(const Texture& texture, int scaleExponent, DeviceTexture& device);
  // Starts on the worker threads the SVG rasters this frame draws that the device holds no
  // current copy of, so they are made side by side while the frame is drawn in order.
  void RasterizeAhead(const FrameView& frame, const std::vector<const DrawCommand*>& world,
                      const std::vector<const DrawCommand*>& screen);
  // Projects the command as `view` sees it (null: in screen space) into screen_, cut at the guard
  // band, with its bounds in placed_, and gives its clip; false when nothing of it is in the area
  // it may draw into.
  bool PlaceOnScreen(const DrawCommand& command, const DrawList& list, const CameraView* view, ClipRect& clip);
  // Output pixels a texel of the SVG `texture` covers as screen_ draws it (0: not an SVG).
  float DrawnScale(const Texture& texture) const;
  // Appends the command, as `view` sees it (null: in screen space), to the batch (flushing when
  // the texture or clip differs).
  void Add(const DrawCommand& command, const DrawList& list, const CameraView* view);
  void Flush();
  SDL_Rect ToSdl(const Rect& screenRect) const;
  // The output pixels a frame with `damage` redraws; none when the whole frame is drawn (also
  // when the damage covers nearly all the screen).
  std::optional<SDL_Rect> DamagedPixels(const std::optional<Rect>& damage) const;
  // The clip (logical pixels, top-left origin) that SDL turns into the output pixels of `clip`
  // within the damage; `clip` itself when the whole frame is drawn.
  SDL_Rect InDamage(const SDL_Rect& clip) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool ownsVideo_ = false;
  bool keepsBackBuffer_ = false;
  std::optional<SDL_Rect> damage_;  // output pixels redrawn by the frame being drawn
  Rect damageOnScreen_;             // what they show of the logical screen (bottom-left origin)
  SDL_Rect redrawnClip_{};          // the clip SDL turns into them
  int screenWidth_ = 1080;
  int screenHeight_ = 1920;
  TextureCache<DeviceTexture> textures_;
  std::vector<uint8_t> staging_;
  ScreenGeometry screen_;  // the command being added, on the screen
  Rect placed_;            // screen_'s bounds (screen pixels, bottom-left origin)
  std::vector<SDL_Vertex> batchVertices_;
  std::vector<int> batchIndices_;
  SDL_Texture* batchTexture_ = nullptr;
  ClipRect batchClip_;
  RenderStats stats_;
  int frame_ = 0;
  float expectedScale_ = 1.0f;  // output pixels a logical pixel, until the renderer says
  std::map<std::pair<const Texture*, int>, PooledWork<Raster>> rastersAhead_;  // by texture and scale exponent
};

}  // namespace engine

/*
 * Draws a frame's commands through SDL's 2D renderer and keeps the device copies of their
 * textures. Open makes the window and renderer; Draw then clears, starts the SVG rasters on worker
 * threads, and sends the world commands camera by camera and the screen commands last. On the way,
 * PlaceOnScreen leaves a command's triangles in screen_ and their box in placed_, DrawnScale and
 * Add read them, and Flush hands the gathered batch to SDL. When a frame names its damage and the
 * back buffer survives a present, damage_ confines the drawing to that part. Draw does not show
 * anything by itself: Present does that.
 */
#include "engine/render/SdlBackend.h"

#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/DrawTexture.h"
#include "engine/render/ImageDecoding.h"
#include "engine/render/RenderModule.h"

namespace engine {

namespace {
constexpr int kIdleFramesBeforeRelease = 120;
constexpr int kLargestScaleExponent = 3;  // SVGs rasterised at 1/8 .. 8 times their size
constexpr int kLargestTextureSide = 4096;
// Geometry reaching farther than this beyond the drawn area is cut there: SDL's software
// renderer draws nothing of a triangle tens of thousands of pixels across. Anything closer is
// left whole for the clip rectangle, which keeps exactly the pixels inside it.
constexpr float kGuardBand = 2048.0f;
// The largest share of the screen a frame redraws as a part of it rather than whole.
constexpr double kLargestPartialRedraw = 0.9;

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(Mathf::Clamp01(channel) * 255.0f)); }
SDL_Color ToSdlColor(const Color& color) { return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}; }

// Takes the pointer by reference and nulls it, so that a second call does nothing and Upload sees
// that a texture has to be made.
void DestroyDeviceTexture(SDL_Texture*& texture) {
  if (texture) SDL_DestroyTexture(texture);
  texture = nullptr;
}

// Whether what is drawn stays in the back buffer across a present (the buffers are copied, not
// swapped), so that a frame may redraw only what changed: two near-black fills, each presented,
// must each read back. Asked in output pixels, before the logical size is set.
bool BackBufferSurvivesPresent(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0 || width <= 0 || height <= 0) return false;
  const SDL_Rect centre{width / 2, height / 2, 1, 1};
  // The two values differ so that an older buffer swapped in gives itself away: after the second
  // present it would still hold 1 where 2 is expected. The match has to be exact, and a failed
  // read counts as not surviving.
  for (const Uint8 blue : {Uint8{1}, Uint8{2}}) {
    SDL_SetRenderDrawColor(renderer, 0, 0, blue, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    Uint8 pixel[4] = {};
    if (SDL_RenderReadPixels(renderer, &centre, SDL_PIXELFORMAT_RGBA32, pixel, 4) != 0) return false;
    if (pixel[0] != 0 || pixel[1] != 0 || pixel[2] != blue) return false;
  }
  return true;
}

// SDL's own rule for a clip: logical pixels times the scale, each of x, y, w, h rounded down.
int ToOutput(int logical, float scale) { return static_cast<int>(std::floor(static_cast<double>(logical) * scale)); }

// The smallest logical value SDL turns into `output` pixels (there is one when scale <= 1).
int FromOutput(int output, float scale) {
  // The division can land a step off through rounding, so the two loops settle on the smallest
  // value that ToOutput maps to the target. At scale 0.75, output 2 gives ceil(2.67) = 3;
  // ToOutput(3) is 2 and ToOutput(2) is 1, so 3 stands.
  int logical = static_cast<int>(std::ceil(static_cast<double>(output) / scale));
  while (logical > 0 && ToOutput(logical - 1, scale) >= output) --logical;
  while (ToOutput(logical, scale) < output) ++logical;
  return logical;
}

// Rectangles that merely touch do not intersect. `out` may be the same object as `a`, as in
// PlaceOnScreen, because the inputs are not read again once it is assigned.
bool Intersect(const Rect& a, const Rect& b, Rect& out) {
  out = Intersection(a, b);
  return out.width > 0.0f && out.height > 0.0f;
}

// The power of two, as an exponent, at which an SVG drawn at `drawnScale` output pixels a texel
// is rasterised (0: its own size, from its CPU copy).
int RasterExponent(const Texture& texture, float drawnScale) {
  // Rounds up to the next power of two, so the raster is normally shrunk when drawn rather than
  // stretched. A scale of 3 gives ceil(1.58 - 0.05) = 2, four times the size; 1.03 gives 0; 0.3
  // gives -1, half the size. The side limit then lowers enlargements only: a 1000 texel side at
  // exponent 3 would be 8000, so it stops at 2 with 4000.
  if (!texture.svgSource() || drawnScale <= 0.0f) return 0;
  // A little slack so that a sprite drawn at about its own size is not rasterised twice as big.
  int exponent = std::clamp(static_cast<int>(std::ceil(std::log2(drawnScale) - 0.05f)), -kLargestScaleExponent,
                            kLargestScaleExponent);
  while (exponent > 0 && (std::max(texture.width(), texture.height()) << exponent) > kLargestTextureSide) --exponent;
  return exponent;
}

// The SVG's pixels at 2^exponent times its size, RGBA32 (null when it does not rasterise). Safe
// on a worker thread: it only reads the SVG's text.
SdlBackend::Raster RasterAt(const std::string& svg, int width, int height, int exponent) {
  // Each side is rounded on its own and kept to at least one pixel, so that a thin image at a
  // negative exponent does not vanish: 100 x 3 at exponent -3 becomes 13 x 1.
  const float scale = std::ldexp(1.0f, exponent);
  SDL_Surface* raster = RasterizeSvg(svg, std::max(1, static_cast<int>(std::lround(width * scale))),
                                     std::max(1, static_cast<int>(std::lround(height * scale))));
  if (!raster) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raster, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(raster);
  return SdlBackend::Raster(rgba);
}
}  // namespace

// Two unset clips are equal whatever their rectangles hold; Add relies on this comparison to
// decide whether a command can join the current batch.
bool SdlBackend::ClipRect::operator==(const ClipRect& other) const {
  if (set != other.set) return false;
  return !set || (rect.x == other.rect.x && rect.y == other.rect.y && rect.w == other.rect.w && rect.h == other.rect.h);
}

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowSettings& settings, bool visible, int screenWidth,
                                             int screenHeight, std::string& error, const FrameView* firstFrame) {
  // Owned from the start, so that an early return below destroys the half-built backend; the
  // destructor passes over whatever was not made yet.
  std::unique_ptr<SdlBackend> backend(new SdlBackend());
  backend->screenWidth_ = screenWidth;
  backend->screenHeight_ = screenHeight;
  // Done before any SDL set-up so that the workers rasterise while the window opens; the first
  // Draw picks the results up from rastersAhead_. There is no renderer to ask for its scale yet,
  // so DrawnScale uses this one: a 640 x 480 screen in a 1280 x 720 window gets min(2, 1.5) = 1.5.
  // A wrong guess costs only a raster made again at another size.
  if (firstFrame && screenWidth > 0 && screenHeight > 0) {
    // What the logical size letterboxes the screen to in a window of this size.
    backend->expectedScale_ = std::min(static_cast<float>(settings.width) / static_cast<float>(screenWidth),
                                       static_cast<float>(settings.height) / static_cast<float>(screenHeight));
    backend->RasterizeAhead(*firstFrame, firstFrame->list.Sorted(DrawSpace::World),
                            firstFrame->list.Sorted(DrawSpace::Screen));
  }
  // Video that was already running is left running: ownsVideo_ is set only when this call started
  // it, and the destructor goes by that. The driver hint has to precede the initialisation, which
  // is when SDL reads it.
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (!visible) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = SDL_GetError();
      return nullptr;
    }
    backend->ownsVideo_ = true;
  }
  // An unseen window's software renderer draws into memory; left to itself SDL would back that
  // memory with a GL texture and load the whole GL driver stack for it.
  if (!visible) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 windowFlags = visible ? (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI) : SDL_WINDOW_HIDDEN;
  backend->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                      settings.width, settings.height, windowFlags);
  if (!backend->window_) {
    error = SDL_GetError();
    return nullptr;
  }
  if (!settings.rendererDriver.empty()) SDL_SetHint(SDL_HINT_RENDER_DRIVER, settings.rendererDriver.c_str());
  Uint32 rendererFlags = SDL_RENDERER_SOFTWARE;
  if (visible) rendererFlags = SDL_RENDERER_ACCELERATED | (settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, rendererFlags);
  // A visible window falls back to the software renderer when no accelerated one can be made;
  // vsync is not asked for then.
  if (!backend->renderer_ && visible) backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!backend->renderer_) {
    error = SDL_GetError();
    return nullptr;
  }
  // An unseen window draws with the software renderer into memory and skips the probe. For a
  // visible one the probe presents two nearly black frames before the first real one.
  backend->keepsBackBuffer_ = !visible || BackBufferSurvivesPresent(backend->renderer_);
  SDL_RenderSetLogicalSize(backend->renderer_, screenWidth, screenHeight);
  return backend;
}

// Textures belong to the renderer and the renderer to the window, so they go in that order;
// destroying the renderer first would leave the cache with dangling textures.
SdlBackend::~SdlBackend() {
  textures_.Clear([](DeviceTexture& device) { DestroyDeviceTexture(device.texture); });
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// In window units, which on a high-DPI display can be fewer than the output pixels the renderer
// works in.
Vector2 SdlBackend::windowSize() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_, &width, &height);
  return Vector2(static_cast<float>(width), static_cast<float>(height));
}

SDL_Rect SdlBackend::ToSdl(const Rect& screenRect) const {
  const int left = static_cast<int>(std::lround(screenRect.xMin()));
  const int right = static_cast<int>(std::lround(screenRect.xMax()));
  const int top = static_cast<int>(std::lround(static_cast<float>(screenHeight_) - screenRect.yMax()));
  const int bottom = static_cast<int>(std::lround(static_cast<float>(screenHeight_) - screenRect.yMin()));
  return SDL_Rect{left, top, right - left, bottom - top};
}

// Gives the part to redraw in output pixels, or nothing when the whole frame must be drawn. Scales
// above 1 are refused because a clip is set in whole logical pixels, which then cannot name every
// output pixel: at scale 2, no logical value gives 3.
std::optional<SDL_Rect> SdlBackend::DamagedPixels(const std::optional<Rect>& damage) const {
  if (!damage || !keepsBackBuffer_) return std::nullopt;
  float scale = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(renderer_, &scale, &scaleY);
  if (scale != scaleY || scale > 1.0f || scale <= 0.0f) return std::nullopt;
  const float height = static_cast<float>(screenHeight_);
  const double left = std::max(0.0f, std::floor(damage->xMin()));
  const double right = std::min(static_cast<float>(screenWidth_), std::ceil(damage->xMax()));
  const double top = std::max(0.0f, std::floor(height - damage->yMax()));
  const double bottom = std::min(height, std::ceil(height - damage->yMin()));
  // Damage over nearly all the screen is drawn whole: clearing the whole output costs the driver next
  // to nothing, where clearing a part of it is a fill of every pixel.
  if ((right - left) * (bottom - top) > kLargestPartialRedraw * screenWidth_ * screenHeight_) return std::nullopt;
  // Every output pixel the damaged logical pixels touch.
  const int x = static_cast<int>(std::floor(left * scale));
  // Rounding outwards takes in pixels that are only partly covered: at scale 0.5, logical 3 to 5
  // becomes output 1 to 3. Damage beside the screen ends up with a zero width or height, not a
  // negative one.
  const int y = static_cast<int>(std::floor(top * scale));
  return SDL_Rect{x, y, std::max(0, static_cast<int>(std::ceil(right * scale)) - x),
                  std::max(0, static_cast<int>(std::ceil(bottom * scale)) - y)};
}

// Intersects in output pixels, where the damage is exact, then converts back to the logical values
// SDL expects for a clip. At scale 0.5, a clip of 0 to 100 and damage starting at 1, 2 wide, give
// logical 2 and 4, which SDL turns back into 1 and 2. No overlap gives an empty rectangle, which
// Add tests for. Without damage the renderer is not touched, which lets Open come through here
// before there is one.
SDL_Rect SdlBackend::InDamage(const SDL_Rect& clip) const {
  if (!damage_) return clip;
  float scale = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(renderer_, &scale, &scaleY);
  const SDL_Rect output{ToOutput(clip.x, scale), ToOutput(clip.y, scale), ToOutput(clip.w, scale), ToOutput(clip.h, scale)};
  SDL_Rect kept{};
  if (!SDL_IntersectRect(&output, &*damage_, &kept)) return SDL_Rect{0, 0, 0, 0};
  return SDL_Rect{FromOutput(kept.x, scale), FromOutput(kept.y, scale), FromOutput(kept.w, scale), FromOutput(kept.h, scale)};
}

// Clears the frame or its damaged part and returns whether `background` was painted, so that Draw
// knows if the first camera still has to fill its viewport. damage_ is set first because InDamage
// reads it.
bool SdlBackend::BeginFrame(const std::optional<Rect>& damage, const std::optional<SDL_Color>& background) {
  damage_ = DamagedPixels(damage);
  int outputWidth = 0;
  int outputHeight = 0;
  SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
  stats_.redrawnPixels = damage_ ? damage_->w * damage_->h : outputWidth * outputHeight;
  float scale = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(renderer_, &scale, &scaleY);
  // A clear of the whole output also paints the letterbox bars, which stay black.
  const bool bars = std::lround(screenWidth_ * scale) != outputWidth || std::lround(screenHeight_ * scaleY) != outputHeight;
  // With bars, a full clear has to be black: a 640 x 480 screen at scale 1.5 fills 960 of 1280
  // output pixels. A partial fill is clipped to the screen, so it may use the background even
  // then.
  const bool paintsBackground = background && (damage_ || !bars);
  const SDL_Color clear = paintsBackground ? *background : SDL_Color{0, 0, 0, 255};
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  if (!damage_) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return paintsBackground;
  }
  const float height = static_cast<float>(screenHeight_);
  // The redrawn part back in screen coordinates, bottom up, for the overlap test in Add. On a
  // screen 100 high at scale 0.5, output y 10 with height 5 becomes 70 to 80.
  damageOnScreen_ = Rect::MinMaxRect(damage_->x / scale, height - (damage_->y + damage_->h) / scale,
                                     (damage_->x + damage_->w) / scale, height - damage_->y / scale);
  redrawnClip_ = InDamage(ToSdl(Rect(0.0f, 0.0f, static_cast<float>(screenWidth_), height)));
  // SDL_RenderClear ignores the clip rectangle, so a partial clear is a clipped fill instead, with
  // blending off so that it replaces the old pixels.
  SDL_RenderSetClipRect(renderer_, &redrawnClip_);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_RenderFillRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  return paintsBackground;
}

void SdlBackend::Draw(const FrameView& frame) {
  // Counted before any texture is used, since the cache is told this number on use and again on
  // eviction. The statistics are reset before BeginFrame, which writes redrawnPixels.
  ++frame_;
  stats_ = RenderStats{};
  stats_.commands = static_cast<int>(frame.list.commands().size());
  // A first camera clearing a viewport that holds the whole screen paints over the frame's
  // clear: the frame clears to its colour instead, one fill of the screen rather than two.
  const CameraPass* first = frame.cameras.empty() ? nullptr : &frame.cameras.front();
  const Rect screenRect(0.0f, 0.0f, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
  Rect shown;
  const bool firstClearsScreen = first && first->clearFlags == CameraClearFlags::SolidColor &&
                                 Intersect(first->view.pixelRect, screenRect, shown) && shown == screenRect;
  const bool firstCleared =
      BeginFrame(frame.damage, firstClearsScreen ? std::optional(ToSdlColor(first->backgroundColor)) : std::nullopt);
  const SDL_Rect* redrawn = damage_ ? &redrawnClip_ : nullptr;

  const std::vector<const DrawCommand*> world = frame.list.Sorted(DrawSpace::World);
  const std::vector<const DrawCommand*> screen = frame.list.Sorted(DrawSpace::Screen);
  // All rasters are started before the first command is drawn, so that they run side by side while
  // Upload collects them one after another.
  RasterizeAhead(frame, world, screen);
  for (const CameraPass& camera : frame.cameras) {
    if (camera.clearFlags == CameraClearFlags::SolidColor && !(firstCleared && &camera == first)) {
      const SDL_Rect viewport = ToSdl(camera.view.pixelRect);
      const SDL_Color background = ToSdlColor(camera.backgroundColor);
      SDL_RenderSetClipRect(renderer_, redrawn);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
      SDL_SetRenderDrawColor(renderer_, background.r, background.g, background.b, 255);
      SDL_RenderFillRect(renderer_, &viewport);
      SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    const CameraView& view = camera.view;
    for (const DrawCommand* command : world) {
      // Bit n of the mask admits object layer n: layer 3 is drawn only when the bit worth 8 is
      // set.
      if (!(camera.cullingMask & (1u << command->objectLayer))) continue;
      Add(*command, frame.list, &view);
    }
    // The next camera's background goes straight to the renderer, so triangles still waiting in
    // the batch would otherwise land on top of it.
    Flush();
  }
  for (const DrawCommand* command : screen) Add(*command, frame.list, nullptr);
  Flush();
  // Drops rasters no upload collected; the keys hold plain texture pointers, which should not
  // outlive the frame.
  rastersAhead_.clear();
  textures_.Evict(frame_, kIdleFramesBeforeRelease, [](DeviceTexture& device) { DestroyDeviceTexture(device.texture); });
  stats_.cachedTextures = textures_.size();
}

// Projects a command into screen_, sets placed_ and `clip`, and returns false when nothing of it
// can show. DrawnScale and Add describe the command placed last, so they have to follow this call
// directly.
bool SdlBackend::PlaceOnScreen(const DrawCommand& command, const DrawList& list, const CameraView* view, ClipRect& clip) {
  Rect clipArea(0.0f, 0.0f, static_cast<float>(screenWidth_), static_cast<float>(screenHeight_));
  if (view && !Intersect(clipArea, view->pixelRect, clipArea)) return false;
  if (command.state.clip && !Intersect(clipArea, *command.state.clip, clipArea)) return false;
  // Only the clip shrinks to the damage. The geometry is cut against the full area, so DrawnScale
  // gives the same answer in a partial frame as in a whole one and no other raster size is called
  // for.
  clip = ClipRect{true, InDamage(ToSdl(clipArea))};
  screen_.Project(command, list, view);
  const Rect projected = screen_.PositionBounds();
  if (projected.xMax() < clipArea.xMin() || projected.xMin() > clipArea.xMax() || projected.yMax() < clipArea.yMin() ||
      projected.yMin() > clipArea.yMax()) {
    return false;
  }
  screen_.ClipTo(Rect::MinMaxRect(clipArea.xMin() - kGuardBand, clipArea.yMin() - kGuardBand,
                                  clipArea.xMax() + kGuardBand, clipArea.yMax() + kGuardBand));
  placed_ = screen_.PositionBounds();
  return !screen_.indices.empty();
}

// Output pixels per texel along the more enlarged axis, so that neither axis is short of detail. A
// 64 texel wide SVG shown whole across 160 logical pixels at scale 1.5 gives 240 / 64 = 3.75.
// Zero, for other textures and for flat texture coordinates, makes RasterExponent choose the
// texture's own size.
float SdlBackend::DrawnScale(const Texture& texture) const {
  if (!texture.svgSource()) return 0.0f;
  const Rect uv = screen_.UvBounds();
  float scaleX = expectedScale_;
  float scaleY = expectedScale_;
  if (renderer_) SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  const Vector2 texels(uv.width * texture.width(), uv.height * texture.height());
  if (texels.x <= 0.0f || texels.y <= 0.0f) return 0.0f;
  return std::max(placed_.width * scaleX / texels.x, placed_.height * scaleY / texels.y);
}

void SdlBackend::RasterizeAhead(const FrameView& frame, const std::vector<const DrawCommand*>& world,
                                const std::vector<const DrawCommand*>& screen) {
  ClipRect clip;
  const auto startRaster = [&](const DrawCommand& command, const CameraView* view) {
    const Texture* texture = ResolveDrawTexture(command.state).texture;
    if (!texture || !texture->svgSource() || texture->width() == 0 || texture->height() == 0) return;
    // The cache is asked first because projecting costs more. It is asked without a size, so a
    // held texture that now needs another one is rasterised in Upload.
    if (textures_.HoldsCurrent(*texture) || !PlaceOnScreen(command, frame.list, view, clip)) return;
    const int exponent = RasterExponent(*texture, DrawnScale(*texture));
    // Exponent 0 is uploaded from the CPU copy and needs no raster. The second test keeps a
    // texture drawn many times at one size to a single task.
    if (exponent == 0 || rastersAhead_.contains({texture, exponent})) return;
    // The task takes the source, size and exponent rather than the Texture, which the drawing
    // thread goes on using and whose pixels Upload may release.
    rastersAhead_.emplace(std::pair{texture, exponent},
                          WorkerPool::Shared().Submit(
                              [svg = texture->svgSource(), width = texture->width(), height = texture->height(),
                               exponent] { return RasterAt(*svg, width, height, exponent); },
                              WorkerPool::Need::ThisFrame));
  };
  for (const CameraPass& camera : frame.cameras) {
    for (const DrawCommand* command : world) {
      if (camera.cullingMask & (1u << command->objectLayer)) startRaster(*command, &camera.view);
    }
  }
  for (const DrawCommand* command : screen) startRaster(*command, nullptr);
}

void SdlBackend::Add(const DrawCommand& command, const DrawList& list, const CameraView* view) {
  ClipRect clip;
  if (!PlaceOnScreen(command, list, view, clip)) return;
  const ResolvedTexture resolved = ResolveDrawTexture(command.state);
  SDL_Texture* texture = nullptr;
  if (resolved.texture) {
    // Fetched before the damage tests below, so that a texture outside the redrawn part still
    // counts as used in this frame. A null result drops the command, as a null texture in the
    // batch means plain colour.
    texture = DeviceTextureFor(*resolved.texture, DrawnScale(*resolved.texture));
    if (!texture) return;
  }
  // Outside a damaged frame's redrawn part there is nothing to draw (its texture stays in use).
  if (clip.rect.w <= 0 || clip.rect.h <= 0) return;
  if (damage_ && !damageOnScreen_.Overlaps(placed_)) return;
  // Only neighbours in draw order are merged, which keeps the overlap order. The flush has to come
  // before the two assignments, because it draws with the old texture and clip.
  if (texture != batchTexture_ || !(clip == batchClip_)) Flush();
  batchTexture_ = texture;
  batchClip_ = clip;

  const int base = static_cast<int>(batchVertices_.size());
  for (const DrawVertex& vertex : screen_.vertices) {
    // SDL's y runs downwards, so y is flipped; v is flipped as well, because device textures hold
    // their top row first.
    batchVertices_.push_back(SDL_Vertex{
        SDL_FPoint{vertex.position.x, static_cast<float>(screenHeight_) - vertex.position.y},
        ToSdlColor(vertex.color * resolved.tint), SDL_FPoint{vertex.uv.x, 1.0f - vertex.uv.y}});
  }
  // Indices count from the command's own first vertex, so they are shifted past those already in
  // the batch: with 4 vertices waiting, 0 1 2 becomes 4 5 6.
  for (int index : screen_.indices) batchIndices_.push_back(base + index);
}

void SdlBackend::Flush() {
  if (!batchIndices_.empty()) {
    SDL_RenderSetClipRect(renderer_, batchClip_.set ? &batchClip_.rect : nullptr);
    SDL_RenderGeometry(renderer_, batchTexture_, batchVertices_.data(), static_cast<int>(batchVertices_.size()),
                       batchIndices_.data(), static_cast<int>(batchIndices_.size()));
    ++stats_.batches;
  }
  batchVertices_.clear();
  batchIndices_.clear();
}

SDL_Texture* SdlBackend::DeviceTextureFor(const Texture& texture, float drawnScale) {
  if (texture.width() == 0 || texture.height() == 0) return nullptr;
  const int exponent = RasterExponent(texture, drawnScale);
  // The exponent is part of the key, so one SVG drawn at two sizes has two device copies instead
  // of being uploaded back and forth. A texture that could not be made stays null and is tried
  // again on its next use.
  auto [entry, stale] = textures_.Use(texture, exponent, frame_);
  DeviceTexture& device = entry->payload;
  if (stale || !device.texture) {
    Upload(texture, exponent, device);
    ++stats_.textureUploads;
  }
  // A changed filter needs no new upload, only the device texture's scale mode.
  if (device.texture && device.filter != texture.filterMode) {
    SDL_SetTextureScaleMode(device.texture,
                            texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    device.filter = texture.filterMode;
  }
  return device.texture;
}

void SdlBackend::Upload(const Texture& texture, int scaleExponent, DeviceTexture& device) {
  Raster raster;
  if (scaleExponent != 0) {
    const auto ahead = rastersAhead_.find({&texture, scaleExponent});
    // A raster is taken out once used. If none was started for this size, it is made here on the
    // drawing thread.
    if (ahead != rastersAhead_.end()) {
      raster = ahead->second.Get();
      rastersAhead_.erase(ahead);
      ++stats_.rastersAhead;
    } else {
      raster = RasterAt(*texture.svgSource(), texture.width(), texture.height(), scaleExponent);
    }
  }
  int width = texture.width();
  int height = texture.height();
  const void* pixels = nullptr;
  int pitch = 0;
  // Raster rows already run top to bottom and may be padded, hence the surface's own pitch. A
  // raster that failed is null and falls through to the CPU copy at the texture's own size.
  if (raster) {
    width = raster->w;
    height = raster->h;
    pixels = raster->pixels;
    pitch = raster->pitch;
  } else {
    // Our rows run bottom to top, a device texture's top to bottom; R8 shows as red.
    staging_.resize(static_cast<size_t>(width) * height * 4);
    const std::span<const uint8_t> source = texture.GetRawTextureData();
    const int bytes = BytesPerPixel(texture.format());
    for (int row = 0; row < height; ++row) {
      // Reads the source from its last row upwards: with a height of 3, device row 0 comes from
      // source row 2.
      const uint8_t* from = source.data() + static_cast<size_t>(height - 1 - row) * width * bytes;
      uint8_t* to = staging_.data() + static_cast<size_t>(row) * width * 4;
      if (bytes == 4) {
        std::memcpy(to, from, static_cast<size_t>(width) * 4);
      } else {
        for (int x = 0; x < width; ++x) {
          to[x * 4] = from[x];
          to[x * 4 + 1] = 0;
          to[x * 4 + 2] = 0;
          to[x * 4 + 3] = 255;
        }
      }
    }
    pixels = staging_.data();
    pitch = width * 4;
  }
  // A device texture of the right size is kept and overwritten, so changed content alone does not
  // allocate a new one.
  if (!device.texture || device.width != width || device.height != height) {
    DestroyDeviceTexture(device.texture);
    device.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    device.width = width;
    device.height = height;
    if (device.texture) {
      SDL_SetTextureBlendMode(device.texture, SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(device.texture,
                              texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
      device.filter = texture.filterMode;
    } else {
      LogError(std::string("Renderer: cannot make a ") + std::to_string(width) + "x" + std::to_string(height) +
               " texture (" + SDL_GetError() + ")");
    }
  }
  // The release comes after the update, which may still have been reading a copy of those pixels;
  // when no device texture could be made, the CPU pixels stay for the next try.
  if (device.texture) {
    SDL_UpdateTexture(device.texture, nullptr, pixels, pitch);
    texture.ReleasePixelsIfRemakable();  // the device copy is the one drawn now
  }
}

void SdlBackend::Present() { SDL_RenderPresent(renderer_); }

bool SdlBackend::SavePng(const std::string& path) {
  SDL_Rect viewport;
  SDL_RenderGetViewport(renderer_, &viewport);
  float scaleX = 1.0f;
  float scaleY = 1.0f;
  SDL_RenderGetScale(renderer_, &scaleX, &scaleY);
  // The viewport is in logical units and leaves out the letterbox bars, so the picture is the
  // screen alone at output size: 640 x 480 at scale 1.5 saves as 960 x 720.
  const int width = static_cast<int>(std::lround(viewport.w * scaleX));
  const int height = static_cast<int>(std::lround(viewport.h * scaleY));
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  bool written = picture && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, picture->pixels, picture->pitch) == 0;
  if (written) {
    // The picture is what the window shows: opaque.
    auto* bytes = static_cast<uint8_t*>(picture->pixels);
    for (int row = 0; row < height; ++row) {
      // RGBA32 names the byte order in memory, so alpha is the fourth byte on any platform. Rows
      // are stepped by the pitch, which can exceed width * 4.
      for (int x = 0; x < width; ++x) bytes[static_cast<size_t>(row) * picture->pitch + x * 4 + 3] = 255;
    }
    written = IMG_SavePNG(picture, path.c_str()) == 0;
  }
  if (!written) LogError("Screenshot '" + path + "' not written: " + SDL_GetError());
  if (picture) SDL_FreeSurface(picture);
  return written;
}

}  // namespace engine

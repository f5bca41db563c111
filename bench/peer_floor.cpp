// The floor of the peer scene's picture: a bare SDL program that draws what the peer scene draws
// (shared/bench/peer-scene.md) with nothing of ours: the same 1080 x 1920 window on SDL's OpenGL
// renderer with vsync off, each frame cleared and the 1,000 turning sprites of one 64 x 64
// texture (nearest filtering, blended) handed to SDL as one SDL_RenderGeometry call, then
// presented; no physics. What it takes is SDL's renderer and the GL driver alone. Frames 61 to
// 600 are timed as the peer scene times them:
//   floor us_per_frame=<x> sprites=<count> renderer=<SDL renderer>
// bench_peer_ratio runs it next to the peer scenes. Exits with 1 when no window can be opened.
#include <SDL2/SDL.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

#include "PeerLayout.h"

namespace {

constexpr int kFrames = 600;
constexpr int kUntimedFrames = 60;
constexpr int kSide = 64;

SDL_Texture* MakeTexture(SDL_Renderer* renderer) {
  std::vector<Uint8> pixels;
  for (int y = 0; y < kSide; ++y) {
    for (int x = 0; x < kSide; ++x) {
      pixels.insert(pixels.end(), {static_cast<Uint8>(std::lround(x / 63.0f * 255.0f)),
                                   static_cast<Uint8>(std::lround(y / 63.0f * 255.0f)), 153, 255});
    }
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kSide, kSide);
  if (!texture) return nullptr;
  SDL_UpdateTexture(texture, nullptr, pixels.data(), kSide * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
  return texture;
}

// Every sprite's quad at time t, in window pixels.
void PlaceSprites(const bench::Layout& layout, float t, std::vector<SDL_Vertex>& vertices) {
  constexpr std::array<SDL_FPoint, 4> kCorners = {{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}};
  vertices.clear();
  for (const bench::Layout::Sprite& sprite : layout.sprites) {
    const engine::Vector2 at = sprite.PositionAt(t);
    const float cosine = std::cos(sprite.AngleAt(t));
    const float sine = std::sin(sprite.AngleAt(t));
    for (const SDL_FPoint& corner : kCorners) {
      const float x = corner.x * kSide;
      const float y = corner.y * kSide;
      vertices.push_back(SDL_Vertex{{at.x + x * cosine - y * sine, at.y + x * sine + y * cosine},
                                    {255, 255, 255, 255},
                                    {corner.x + 0.5f, corner.y + 0.5f}});
    }
  }
}

}  // namespace

int main() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "peer_floor: %s\n", SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
  SDL_Window* window = SDL_CreateWindow("peer floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1080, 1920, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  SDL_Texture* texture = renderer ? MakeTexture(renderer) : nullptr;
  if (!texture) {
    std::fprintf(stderr, "peer_floor: no window (%s); it needs a display\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  const bench::Layout layout;
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  for (int sprite = 0; sprite < bench::kSprites; ++sprite) {
    const int base = sprite * 4;
    indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
  }
  using Clock = std::chrono::steady_clock;
  Clock::time_point timedFrom;
  for (int frame = 1; frame <= kFrames; ++frame) {
    for (SDL_Event event; SDL_PollEvent(&event);) {
    }
    PlaceSprites(layout, static_cast<float>(frame) / 60.0f, vertices);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderGeometry(renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    SDL_RenderPresent(renderer);
    if (frame == kUntimedFrames) timedFrom = Clock::now();
  }
  const double micros = std::chrono::duration<double, std::micro>(Clock::now() - timedFrom).count();
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  std::printf("floor us_per_frame=%.1f sprites=%d renderer=%s\n", micros / (kFrames - kUntimedFrames), bench::kSprites,
              info.name);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

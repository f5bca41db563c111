// The floor of a cold start: a bare SDL program that opens the game's 1080 x 1920 window with
// the renderer the game asks for, clears it, presents once and quits. bench_cold_start times it
// as a whole process next to the game. Headless (--headless) it opens the game's unseen window
// and software renderer instead. Exits with 1 when no window can be opened.
//
// The floor of an idle window (--idle): the game's 540 x 960 window showing the 1080 x 1920
// logical screen, cleared and presented 60 times a second until it is told to quit (SIGTERM);
// bench_window_idle samples it next to the game.
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  const bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
  const bool idle = argc > 1 && std::strcmp(argv[1], "--idle") == 0;
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
    return 1;
  }
  if (headless) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const Uint32 windowFlags = headless ? SDL_WINDOW_HIDDEN : (SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  const int width = idle ? 540 : 1080;
  const int height = idle ? 960 : 1920;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, windowFlags);
  SDL_Renderer* renderer =
      window ? SDL_CreateRenderer(window, -1, headless ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) {
    std::fprintf(stderr, "bench_bare_window: %s\n", SDL_GetError());
    SDL_Quit();
    return 1;
  }
  if (idle) SDL_RenderSetLogicalSize(renderer, 1080, 1920);
  const Uint64 frequency = SDL_GetPerformanceFrequency();
  Uint64 next = SDL_GetPerformanceCounter();
  for (bool running = true; running;) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (!idle) break;
    for (SDL_Event event; SDL_PollEvent(&event);) running = running && event.type != SDL_QUIT;
    next += frequency / 60;
    const Uint64 now = SDL_GetPerformanceCounter();
    if (now < next) SDL_Delay(static_cast<Uint32>((next - now) * 1000 / frequency));
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

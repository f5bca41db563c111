// A minute of cleaning at 60 frames a second, per frame: a finger drags a cleaning tool to and
// fro over a 512 x 512 surface (a 256 x 256 mask), so every frame has a drag move with its UI
// ray cast, two dabs (the move's and the surface's own), the count, a read-back each second, and,
// where a dab whitened new texels, the MaskBlend composite of what it reached and its upload
// (uploads_per_frame: how often that was). The surface is kept from completing so the whole
// minute is cleaning. Also the frames of the 1.5 s completion fade, which rewrites the whole mask.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/input/InputInjector.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/mechanics/CleaningTool.h"
#include "game/mechanics/SurfaceCleaner.h"

namespace {

using namespace engine;
using game::CleaningTool;
using game::SurfaceCleaner;

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kMinuteOfFrames = 60 * 60;

std::shared_ptr<Texture2D> Picture(Color color) {
  auto texture = std::make_shared<Texture2D>(256, 256);
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 256; ++x) texture->SetPixel(x, y, color * (0.75f + 0.25f * ((x / 16 + y / 16) % 2)));
  }
  texture->Apply();
  return texture;
}

RectTransform& Place(const char* name, Transform& parent, const Rect& area) {
  RectTransform& rect = RectTransform::CreateObject(name, &parent);
  rect.SetAnchorMin(Vector2::zero());
  rect.SetAnchorMax(Vector2::zero());
  rect.SetSizeDelta(area.size());
  rect.SetAnchoredPosition(area.center());
  return rect;
}

struct CleaningScene {
  std::unique_ptr<Runtime> runtime;
  std::unique_ptr<InputInjector> finger;
  SurfaceCleaner* surface = nullptr;
  CleaningTool* tool = nullptr;

  // Null backend unless `draw` (SDL's offscreen software renderer in a tiny window, so that the
  // frame's drawing costs little and the upload shows). Without `shown` the surface's image has
  // no material: the mask is painted, counted and read back but never composited for drawing,
  // which leaves the cost of the cleaning itself.
  bool Build(bool draw, bool shown = true) {
    RuntimeConfig config;
    config.echoLog = false;
    config.drawFrames = draw;
    runtime = std::make_unique<Runtime>(config);
    Rendering().window.width = 54;
    Rendering().window.height = 96;
    std::string error;
    if (draw && !Rendering().Open(error)) return false;
    finger = std::make_unique<InputInjector>(runtime->input);
    RectTransform& root = RectTransform::CreateObject("Canvas");
    root.gameObject().AddComponent<Canvas>();
    RectTransform& surfaceRect = Place("Mud", root, Rect(284, 704, 512, 512));
    auto* image = surfaceRect.gameObject().AddComponent<Image>();
    if (shown) image->material = std::make_shared<Material>("MaskBlend");
    surface = surfaceRect.gameObject().AddComponent<SurfaceCleaner>();
    surface->dirtyTexture = Picture(Color(0.45f, 0.32f, 0.2f));
    surface->cleanTexture = Picture(Color(1.0f, 0.85f, 0.75f));
    surface->brushMaterial = std::make_shared<Material>();
    surface->cleanThreshold = 100.0f;  // a minute of cleaning, never done
    RectTransform& toolRect = Place("Sponge", root, Rect(490, 200, 100, 100));
    toolRect.gameObject().AddComponent<Image>();
    tool = toolRect.gameObject().AddComponent<CleaningTool>();
    runtime->Step(kFrame);
    finger->Down(Vector2(540, 250));
    runtime->Step(kFrame);
    return true;
  }

  // The finger's place at `frame`: to and fro over the surface, a little higher each pass.
  static Vector2 FingerAt(int frame) {
    const float sweep = std::fmod(frame * 12.0f, 1000.0f);
    const float x = sweep < 500.0f ? 290.0f + sweep : 790.0f - (sweep - 500.0f);
    const float y = 710.0f + std::fmod(frame * 0.4f, 500.0f);
    return Vector2(x, y);
  }
};

void BM_CleaningMinute(benchmark::State& state, bool draw, bool shown) {
  CleaningScene scene;
  if (!scene.Build(draw, shown)) {
    state.SkipWithError("no SDL renderer");
    return;
  }
  int readbacks = 0;
  scene.runtime->log.AddSink([&](const LogEntry& entry) {
    if (entry.message.starts_with("Async cleaning progress")) ++readbacks;
  });
  int frame = 0;
  int uploads = 0;
  int cleaningFrames = 0;  // frames in which the tool had the surface: a drag dab and a frame dab each
  for (auto _ : state) {
    scene.finger->Move(CleaningScene::FingerAt(frame++));
    scene.runtime->Step(kFrame);
    uploads += Rendering().stats().textureUploads;
    if (scene.surface->canClean) ++cleaningFrames;
  }
  const double frames = static_cast<double>(frame);
  state.counters["cleaning_frames_share"] = cleaningFrames / frames;
  state.counters["uploads_per_frame"] = uploads / frames;
  state.counters["readbacks"] = readbacks;
  state.counters["clean_percent"] = scene.surface->cleaningProgress;
}
BENCHMARK_CAPTURE(BM_CleaningMinute, NullBackend, false, true)->Iterations(kMinuteOfFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CleaningMinute, HeadlessSdl, true, true)->Iterations(kMinuteOfFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CleaningMinute, NotComposited, false, false)->Iterations(kMinuteOfFrames)->Unit(benchmark::kMicrosecond);

// Frames of the completion fade, started again each time it ends (90 frames a fade at 60 fps).
void BM_CompletionFadeFrame(benchmark::State& state, bool shown) {
  CleaningScene scene;
  scene.Build(false, shown);
  for (auto _ : state) {
    if (!scene.surface->isCompletingCleaning) {
      scene.surface->isCleaningComplete = false;
      scene.surface->CompleteCleaningFully();
    }
    scene.runtime->Step(kFrame);
  }
}
BENCHMARK_CAPTURE(BM_CompletionFadeFrame, NullBackend, true)->Iterations(900)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CompletionFadeFrame, NotComposited, false)->Iterations(900)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

// Frame cost of drawing: 1,000 sprites and 200 canvas-like quads, headless (SDL's offscreen
// video driver and software renderer at 540 x 960, the program's --headless path) and with the
// null backend (collecting and sorting only); and the cost of uploading a 256 x 256 mask that
// changes every frame, as a cleaning surface does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"

namespace {

using namespace engine;

constexpr float kFrame = 1.0f / 60.0f;

// A flat or textured quad in screen pixels, as a UI image submits it.
class CanvasQuad : public Behaviour, public Drawable {
 public:
  Rect rect;
  Color color = Color::white();
  const Texture* texture = nullptr;
  int order = 0;

  void SubmitDraws(DrawList& list) override {
    DrawState state;
    state.space = DrawSpace::Screen;
    state.key = {SortKey::kOverlayCanvas, order, 0.0f};
    state.texture = texture;
    list.AddQuad(state,
                 {Vector3(rect.xMin(), rect.yMin()), Vector3(rect.xMax(), rect.yMin()), Vector3(rect.xMax(), rect.yMax()),
                  Vector3(rect.xMin(), rect.yMax())},
                 Rect(0, 0, 1, 1), color);
  }
};

std::unique_ptr<Runtime> MakeRuntime(bool draw, int windowWidth = 540, int windowHeight = 960) {
  RuntimeConfig config;
  config.echoLog = false;
  config.drawFrames = draw;
  config.useWindow = false;
  auto runtime = std::make_unique<Runtime>(config);
  Rendering().window.width = windowWidth;
  Rendering().window.height = windowHeight;
  std::string error;
  if (!Rendering().Open(error)) return nullptr;
  GameObject* camera = GameObject::Create("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform().SetPosition(Vector3(0, 0, -10));
  camera->AddComponent<Camera>()->orthographicSize = 9.6f;
  return runtime;
}

// A 64 x 64 gradient, like the peer scene's.
std::shared_ptr<Texture2D> Gradient() {
  auto texture = std::make_shared<Texture2D>(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) texture->SetPixel(x, y, Color(x / 63.0f, y / 63.0f, 0.6f, 1.0f));
  }
  texture->Apply();
  return texture;
}

void FillScene(const std::shared_ptr<Sprite>& sprite, const Texture* quadTexture) {
  for (int i = 0; i < 1000; ++i) {
    GameObject* object = GameObject::Create("Sprite");
    object->transform().SetPosition(Vector3(std::fmod(i * 0.37f, 10.0f) - 5.0f, std::fmod(i * 0.61f, 18.0f) - 9.0f, 0.0f));
    object->transform().SetLocalEulerAngles(Vector3(0, 0, static_cast<float>(i)));
    auto* renderer = object->AddComponent<SpriteRenderer>();
    renderer->sprite = sprite;
    renderer->sortingOrder = i % 7;
  }
  for (int i = 0; i < 200; ++i) {
    auto* quad = GameObject::Create("Quad")->AddComponent<CanvasQuad>();
    quad->rect = Rect(static_cast<float>((i * 53) % 980), static_cast<float>((i * 97) % 1820), 100, 100);
    quad->color = Color(1, 1, 1, 0.8f);
    quad->texture = i % 2 ? quadTexture : nullptr;
    quad->order = i % 3;
  }
}

void FrameOfSpritesAndQuads(benchmark::State& state, bool draw) {
  auto runtime = MakeRuntime(draw);
  if (!runtime) {
    state.SkipWithError("no SDL renderer");
    return;
  }
  auto texture = Gradient();
  FillScene(Sprite::Create(texture, Rect(0, 0, 64, 64)), texture.get());
  runtime->Step(kFrame);
  for (auto _ : state) runtime->Step(kFrame);
  state.counters["batches"] = Rendering().stats().batches;
}

void BM_Frame1000SpritesAnd200QuadsHeadless(benchmark::State& state) { FrameOfSpritesAndQuads(state, true); }
BENCHMARK(BM_Frame1000SpritesAnd200QuadsHeadless)->Unit(benchmark::kMillisecond);

void BM_Frame1000SpritesAnd200QuadsNullBackend(benchmark::State& state) { FrameOfSpritesAndQuads(state, false); }
BENCHMARK(BM_Frame1000SpritesAnd200QuadsNullBackend)->Unit(benchmark::kMillisecond);

// One frame that draws a 256 x 256 mask, in a tiny window so that clearing and drawing cost
// little; with `changing`, one dab is painted and applied before it, so the frame uploads the
// mask again. The difference between the two is the upload.
void MaskFrame(benchmark::State& state, bool changing) {
  auto runtime = MakeRuntime(true, 54, 96);
  if (!runtime) {
    state.SkipWithError("no SDL renderer");
    return;
  }
  auto mask = std::make_shared<Texture2D>(256, 256, TextureFormat::R8);
  auto* quad = GameObject::Create("Mask")->AddComponent<CanvasQuad>();
  quad->rect = Rect(284, 704, 512, 512);
  quad->texture = mask.get();
  runtime->Step(kFrame);
  int dab = 0;
  for (auto _ : state) {
    if (changing) {
      mask->SetPixel(dab % 256, (dab / 256) % 256, Color::white());
      mask->Apply();
      ++dab;
    }
    runtime->Step(kFrame);
  }
  state.counters["uploads_per_frame"] = Rendering().stats().textureUploads;
}

void BM_MaskFrameUnchanged(benchmark::State& state) { MaskFrame(state, false); }
BENCHMARK(BM_MaskFrameUnchanged)->Unit(benchmark::kMicrosecond);

void BM_MaskFrameUploaded(benchmark::State& state) { MaskFrame(state, true); }
BENCHMARK(BM_MaskFrameUploaded)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();

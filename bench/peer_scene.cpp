// The peer scene: the workload on which other engines are compared with ours
// (shared/bench/peer-scene.md). A 1080 x 1920 window on SDL's OpenGL renderer with vsync off;
// 1,000 sprites of one 64 x 64 texture turning at 90 degrees a second on circles of 50 px; 200
// dynamic circles of 16 px falling into a box of four static walls at the view's edges; 600
// frames of exactly one 1/60 s physics step, the sprite update and a draw and present each, as
// fast as they run. Frames 61 to 600 are timed inside the program:
//   W2 us_per_frame=<x> steps=<physics steps> sprites=<count> renderer=<SDL renderer>
// It needs a display (an X server); without one it says so and exits with 1.
#include <SDL2/SDL.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/time/TimeState.h"

#include "PeerLayout.h"

namespace {

using bench::kBodies;
using bench::kSprites;
using bench::Layout;
using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

constexpr int kFrames = 600;
constexpr int kUntimedFrames = 60;
constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr float kPixelsPerUnit = 100.0f;  // the engine's sprites; the physics uses world units too

// Pixels of the layout (y down) to world units (y up, origin at the view's centre).
Vector3 ToWorld(Vector2 pixels) { return {(pixels.x - 540.0f) / kPixelsPerUnit, (960.0f - pixels.y) / kPixelsPerUnit, 0.0f}; }

// Moves every sprite on its circle: at t = frame / 60, position = base + 50 (cos a, sin a) and
// rotation a, with a = phase + t * pi / 2 (in the layout's y-down pixels, so turned back here).
class SpriteDriver : public engine::Behaviour {
 public:
  std::vector<Layout::Sprite> layout;
  std::vector<engine::Transform*> sprites;
  void Update() override {
    const float t = static_cast<float>(engine::Time().frameCount) * kFrameSeconds;
    for (size_t i = 0; i < sprites.size(); ++i) {
      sprites[i]->SetPosition(ToWorld(layout[i].PositionAt(t)));
      sprites[i]->SetLocalEulerAngles(Vector3(0, 0, -layout[i].AngleAt(t) * engine::Mathf::Rad2Deg));
    }
  }
};

class StepCounter : public engine::Behaviour {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

std::shared_ptr<engine::Sprite> MakeSprite() {
  auto texture = std::make_shared<engine::Texture2D>(64, 64);
  std::vector<engine::Color> pixels;
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) pixels.emplace_back(x / 63.0f, y / 63.0f, 0.6f, 1.0f);
  }
  texture->SetPixels(pixels);
  texture->filterMode = engine::FilterMode::Point;
  texture->Apply();
  return engine::Sprite::Create(texture, engine::Rect(0, 0, 64, 64));
}

// The peer engine's semantics in Box2D terms: mass 1, both bounces added (0.3 + 0.3), friction 1.
constexpr engine::PhysicsMaterial2D kMaterial{1.0f, 0.6f};

void AddWall(Vector2 centerPixels, Vector2 sizePixels) {
  GameObject* wall = GameObject::Create("Wall");
  wall->transform().SetPosition(ToWorld(centerPixels));
  auto* box = wall->AddComponent<engine::BoxCollider2D>();
  box->SetSize(sizePixels / kPixelsPerUnit);
  box->SetSharedMaterial(kMaterial);
}

void BuildScene(const Layout& layout) {
  GameObject* cameraObject = GameObject::Create("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->transform().SetPosition(Vector3(0, 0, -10));
  cameraObject->AddComponent<engine::Camera>()->orthographicSize = 1920.0f / 2.0f / kPixelsPerUnit;
  cameraObject->AddComponent<StepCounter>();

  auto sprite = MakeSprite();
  auto* driver = GameObject::Create("Sprites")->AddComponent<SpriteDriver>();
  driver->layout = layout.sprites;
  for (int i = 0; i < kSprites; ++i) {
    GameObject* object = GameObject::Create("Sprite");
    object->AddComponent<engine::SpriteRenderer>()->sprite = sprite;
    driver->sprites.push_back(&object->transform());
  }
  driver->Update();  // in place before the first frame

  engine::Physics2D::SetGravity({0.0f, -98.0f / kPixelsPerUnit});
  // Four walls 64 px thick whose inner faces are the view's edges.
  AddWall({-32.0f, 960.0f}, {64.0f, 2048.0f});
  AddWall({1080.0f + 32.0f, 960.0f}, {64.0f, 2048.0f});
  AddWall({540.0f, -32.0f}, {1208.0f, 64.0f});
  AddWall({540.0f, 1920.0f + 32.0f}, {1208.0f, 64.0f});
  for (const Vector2& start : layout.bodies) {
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition(ToWorld(start));
    auto* circle = ball->AddComponent<engine::CircleCollider2D>();
    circle->SetRadius(16.0f / kPixelsPerUnit);
    circle->SetSharedMaterial(kMaterial);
    auto* body = ball->AddComponent<engine::Rigidbody2D>();
    body->SetDrag(0.1f);
    body->SetAngularDrag(1.0f);
  }
}

std::string RendererName() {
  SDL_Window* window = SDL_GetWindowFromID(1);
  SDL_Renderer* renderer = window ? SDL_GetRenderer(window) : nullptr;
  SDL_RendererInfo info{};
  if (!renderer || SDL_GetRendererInfo(renderer, &info) != 0) return "unknown";
  return info.name;
}

}  // namespace

int main() {
  engine::RuntimeConfig config;
  config.echoLog = true;
  config.useWindow = true;
  config.drawFrames = true;
  engine::Runtime runtime(config);
  runtime.time.fixedDeltaTime = kFrameSeconds;
  engine::RenderModule& rendering = engine::Rendering();
  rendering.window.width = 1080;
  rendering.window.height = 1920;
  rendering.window.title = "peer scene";
  rendering.window.rendererDriver = "opengl";
  rendering.window.vsync = false;
  std::string error;
  if (!rendering.Open(error) || !rendering.drawsToScreen()) {
    std::fprintf(stderr, "peer_scene: no window (%s); it needs a display\n", error.c_str());
    return 1;
  }
  const Layout layout;
  BuildScene(layout);

  using Clock = std::chrono::steady_clock;
  Clock::time_point timedFrom;
  for (int frame = 1; frame <= kFrames; ++frame) {
    runtime.Step(kFrameSeconds);
    if (frame == kUntimedFrames) timedFrom = Clock::now();
  }
  const double micros = std::chrono::duration<double, std::micro>(Clock::now() - timedFrom).count();
  const int steps = engine::Find("Main Camera")->GetComponent<StepCounter>()->steps;
  std::printf("W2 us_per_frame=%.1f steps=%d sprites=%d renderer=%s\n", micros / (kFrames - kUntimedFrames), steps,
              kSprites, RendererName().c_str());
  return 0;
}

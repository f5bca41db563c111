/*
 * Gathers what the scene's drawables submit and passes it, with the enabled cameras in depth
 * order, to a backend. The null backend is in place from construction, so drawing calls have a
 * target before a window opens or when none does. Render collects first and only then tries to
 * open the backend, because the opening can make use of the collected frame. SaveScreenshot shares
 * the same collecting steps but draws without measuring damage and does not present.
 */
#include "engine/render/RenderModule.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "engine/scene/GameObject.h"
#include "engine/runtime/ModuleRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/SdlBackend.h"
#include "engine/scene/Objects.h"

namespace engine {

namespace {
[[maybe_unused]] const bool registered = [] {
  RegisterModule(ModuleOrder::Render, [](Runtime& runtime) { return std::make_unique<RenderModule>(runtime); });
  return true;
}();
}  // namespace

RenderModule& Rendering() {
  RenderModule* module = Runtime::Current().FindModule<RenderModule>();
  assert(module && "the render module registers itself; is the engine library linked whole?");
  return *module;
}

RenderModule::RenderModule(Runtime& runtime)
    : runtime_(runtime), readbacks_(runtime), drawList_(text_), backend_(std::make_unique<NullBackend>()) {
  sortingLayers_.LoadFrom(runtime.config().assetsDirectory + "/config/sorting-layers.json");
}

RenderModule::~RenderModule() = default;

bool RenderModule::Open(std::string& error) { return OpenBackend(error, nullptr); }

bool RenderModule::OpenBackend(std::string& error, const FrameView* firstFrame) {
  if (openAttempted_) return drawsToScreen();
  // Set before the attempt, so a failed open is not tried again on every frame.
  openAttempted_ = true;
  const RuntimeConfig& config = runtime_.config();
  if (!config.drawFrames) return true;
  auto backend =
      SdlBackend::Open(window, config.useWindow, config.screenWidth, config.screenHeight, error, firstFrame);
  if (!backend) {
    openError_ = error;
    return false;
  }
  backend_ = std::move(backend);
  return true;
}

bool RenderModule::drawsToScreen() const { return dynamic_cast<const SdlBackend*>(backend_.get()) != nullptr; }

Vector2 RenderModule::windowSize() const {
  if (const auto* sdl = dynamic_cast<const SdlBackend*>(backend_.get())) return sdl->windowSize();
  return Vector2(static_cast<float>(window.width), static_cast<float>(window.height));
}

void RenderModule::AddCamera(Camera& camera) {
  if (std::find(cameras_.begin(), cameras_.end(), Ref<Camera>(&camera)) == cameras_.end()) cameras_.emplace_back(&camera);
}

void RenderModule::RemoveCamera(Camera& camera) {
  // Refs whose camera is already gone are dropped here too, so dead entries do not pile up.
  std::erase_if(cameras_, [&](const Ref<Camera>& held) { return !held || held.Get() == &camera; });
}

std::vector<Camera*> RenderModule::cameras() const {
  std::vector<Camera*> enabled;
  for (const Ref<Camera>& held : cameras_) {
    if (Camera* camera = held.Get(); camera && camera->isActiveAndEnabled()) enabled.push_back(camera);
  }
  // The stable sort keeps cameras of equal depth in the order they were added: A, B, C with depths
  // 1, 0, 1 come out as B, A, C.
  std::stable_sort(enabled.begin(), enabled.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return enabled;
}

Camera* RenderModule::mainCamera() const {
  // The first match in order of registration wins; depth plays no part here.
  for (const Ref<Camera>& held : cameras_) {
    if (Camera* camera = held.Get(); camera && camera->isActiveAndEnabled() && camera->CompareTag("MainCamera")) {
      return camera;
    }
  }
  return nullptr;
}

void RenderModule::Collect() {
  drawList_.Clear();
  ForEachSceneObject(false, [this](GameObject& object) {
    drawList_.SetSubmittingLayer(object.layer());
    for (Component* component : object.components()) {
      auto* drawable = dynamic_cast<Drawable*>(component);
      if (!drawable || component->IsDestroyPending()) continue;
      // A drawable that is not a Behaviour has no enabled flag, so it passes this check.
      if (auto* behaviour = dynamic_cast<Behaviour*>(component); behaviour && !behaviour->enabled()) continue;
      drawable->SubmitDraws(drawList_);
    }
    return true;
  });
}

FrameView RenderModule::MakeFrameView() const {
  // The view refers to drawList_ instead of copying it, so the next Collect changes what an older
  // view would draw.
  FrameView frame{drawList_, {}, runtime_.config().screenWidth, runtime_.config().screenHeight, std::nullopt};
  for (const Camera* camera : cameras()) {
    frame.cameras.push_back(CameraPass{camera->view(), camera->clearFlags, camera->backgroundColor, camera->cullingMask});
  }
  return frame;
}

void RenderModule::Render() {
  Collect();
  std::optional<FrameView> frame;
  if (!runtime_.config().drawCapturedFramesOnly) frame.emplace(MakeFrameView());
  if (!openAttempted_) {
    std::string error;
    // On failure backend_ is still the null one, so the rest of the frame runs as usual.
    if (!OpenBackend(error, frame ? &*frame : nullptr)) {
      LogError("Renderer: cannot open a window (" + error + "); nothing is drawn");
    }
  }
  if (frame) {
    if (runtime_.config().useWindow) frame->damage = shown_.Measure(*frame);
    // Without a damage value the whole frame is drawn. A damage rectangle of zero width or height
    // means nothing changed, and both Draw and Present are skipped.
    if (!frame->damage || (frame->damage->width > 0.0f && frame->damage->height > 0.0f)) {
      backend_->Draw(*frame);
      backend_->Present();
    }
  }
  text_.EndFrame();
}

bool RenderModule::SaveScreenshot(const std::string& path) {
  // The draw below overwrites the back buffer behind the damage record's back, so that record is
  // dropped and the next windowed frame is drawn whole.
  shown_.Forget();
  Collect();
  backend_->Draw(MakeFrameView());
  return backend_->SavePng(path);
}

}  // namespace engine

#pragma once
// RenderModule: the engine's rendering, one per Runtime (registered at ModuleOrder::Render).
// Each frame's Render (step 9) walks the running scenes, collects what every Drawable submits
// into the DrawList (DrawList.h), and hands it to the backend with the enabled cameras:
//
// - RuntimeConfig::drawFrames off (tests): the null backend; nothing reaches a screen, but
//   textures, render textures, materials, read-backs and the draw list are all real.
// - drawFrames on: the SDL backend, opened by Open() (or at the first frame): a resizable
//   window (540 x 960 by default, letterboxed to the 9:16 logical screen) when useWindow, else a
//   hidden window on SDL's "offscreen" video driver with a software renderer (headless runs,
//   screenshots in tests). Opened at the first frame, the window starts once that frame is
//   collected, so the frame's pictures are rasterised on worker threads while the graphics
//   driver starts. A backend that cannot open is logged once; the null one stands in.
//   With drawCapturedFramesOnly (the program's --headless) the draw list is still collected
//   every frame, but only SaveScreenshot draws it.
// - useWindow: a frame redraws only the part of the screen it paints differently from the last
//   frame drawn (FrameDamage), and one that would draw exactly what the window shows is neither
//   drawn nor presented; RedrawNextFrame() asks for the next one whole.
//
// Game code reaches it as Rendering() (camera list, sorting layers, text, read-backs).
#include <memory>
#include <string>
#include <vector>

#include "engine/runtime/Module.h"
#include "engine/core/Ref.h"
#include "engine/render/DrawList.h"
#include "engine/render/FrameDamage.h"
#include "engine/render/Readback.h"
#include "engine/render/RenderBackend.h"
#include "engine/render/SortingLayers.h"
#include "engine/render/TextService.h"

namespace engine {

class Camera;
class Runtime;

// Window and renderer choices; change them before Open() (or the first frame).
struct WindowSettings {
  int width = 540;
  int height = 960;
  std::string title = "Tiny Tasks";
  std::string rendererDriver;  // an SDL render driver name ("opengl", "software"); empty: SDL picks
  bool vsync = false;
};

class RenderModule final : public Module {
 public:
  explicit RenderModule(Runtime& runtime);
  ~RenderModule() override;

  WindowSettings window;
  // Opens the backend the config asks for; false with a one-line reason (the null backend then
  // stands in). Only the first call does anything.
  bool Open(std::string& error);
  bool drawsToScreen() const;
  // Why the backend did not open (empty when it did, or before it was tried).
  const std::string& openError() const { return openError_; }
  // The window's size in window coordinates (the input mapper letterboxes touches with it).
  Vector2 windowSize() const;

  void Render() override;
  // The next frame is drawn whole and presented even if it repeats the last (the window was
  // exposed or resized).
  void RedrawNextFrame() { shown_.Forget(); }
  // Draws the current state once more and writes it as a PNG (the window's pixels); false and a
  // log line when nothing is drawn (the null backend) or the file cannot be written.
  bool SaveScreenshot(const std::string& path);

  SortingLayers& sortingLayers() { return sortingLayers_; }
  TextService& text() { return text_; }
  ReadbackQueue& readbacks() { return readbacks_; }
  void RequestReadback(const Texture& texture, TextureFormat format, ReadbackCallback callback) {
    readbacks_.Request(texture, format, std::move(callback));
  }
  void RequestReadback(const Texture& texture, ReadbackCallback callback) {
    readbacks_.Request(texture, texture.format(), std::move(callback));
  }

  // Cameras register themselves while enabled.
  void AddCamera(Camera& camera);
  void RemoveCamera(Camera& camera);
  std::vector<Camera*> cameras() const;  // enabled, in drawing order
  Camera* mainCamera() const;

  // What the last frame submitted, and what drawing it cost.
  const DrawList& lastFrame() const { return drawList_; }
  RenderStats stats() const { return backend_->stats(); }

 private:
  void Collect();
  FrameView MakeFrameView() const;
  // `firstFrame`: the frame about to be drawn, whose pictures may be prepared while the window opens.
  bool OpenBackend(std::string& error, const FrameView* firstFrame);

  Runtime& runtime_;
  SortingLayers sortingLayers_;
  TextService text_;
  ReadbackQueue readbacks_;
  DrawList drawList_;
  std::vector<Ref<Camera>> cameras_;
  std::unique_ptr<RenderBackend> backend_;
  FrameDamage shown_;  // what the window shows (useWindow only)
  bool openAttempted_ = false;
  std::string openError_;
};

// The current Runtime's render module.
RenderModule& Rendering();

}  // namespace engine

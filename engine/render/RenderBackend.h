#pragma once
// RenderBackend: where a frame's DrawList goes. The null backend (tests, and whenever
// RuntimeConfig::drawFrames is off) draws nothing but tracks texture uploads as a device would;
// the SDL backend draws with SDL_RenderGeometry into a window.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/CameraView.h"
#include "engine/render/RenderStats.h"

namespace engine {

class DrawList;

struct CameraPass {
  CameraView view;
  CameraClearFlags clearFlags;
  Color backgroundColor;
  uint32_t cullingMask = 0xFFFFFFFFu;
};

struct FrameView {
  const DrawList& list;
  std::vector<CameraPass> cameras;  // in drawing order
  int screenWidth = 1080;
  int screenHeight = 1920;
  // Set in a window: only this part of the screen (logical pixels from the bottom-left) paints
  // differently from the last frame drawn. A backend that keeps its last picture may redraw only
  // it; unset, the whole frame is drawn.
  std::optional<Rect> damage;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  // Draws the frame into the back buffer (not yet shown).
  virtual void Draw(const FrameView& frame) = 0;
  virtual void Present() {}
  // Writes the back buffer as a PNG; false (logged) when there is no picture.
  virtual bool SavePng(const std::string& path) = 0;
  virtual RenderStats stats() const = 0;
};

}  // namespace engine

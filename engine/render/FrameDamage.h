#pragma once
// FrameDamage: the part of the screen a frame paints differently from the last frame drawn in a
// window, so that the window redraws only that part and keeps the rest (or skips the frame).
//
// A frame is reduced to what it paints, in painting order: each clearing camera's fill, then
// every world command as each camera that shows it sees it, then the screen commands. Each of
// these has its bounds on the screen and what decides its pixels: its vertices and indices, its
// texture (which texture, its version and filter), its clip, and for world commands the camera.
// The two frames' lists are paired in order (the common start and end, then the middle one to
// one); the damage is the union of the bounds, in either frame, of what differs or has no pair.
// Outside it every pixel is painted by the same things in the same order, so the window already
// shows it. A command drawn through a material is always damage (its shader's output may change
// with what it reads).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class FrameDamage {
 public:
  // What of `frame` to redraw, in whole logical pixels (origin bottom-left): nothing (zero size)
  // when it paints what the last frame painted, the whole screen after Forget() or when the
  // screen's size changed. `frame` becomes the last frame either way.
  Rect Measure(const FrameView& frame);
  // The next frame is redrawn whole (the window was exposed or resized, or drawn to otherwise).
  void Forget() { known_ = false; }

 private:
  struct TextureMark {
    const Texture* texture = nullptr;
    std::weak_ptr<const void> lifetime;
    uint64_t version = 0;
    int filter = 0;
  };
  // One thing a frame paints: a command as a camera sees it, or a camera's fill (no command).
  struct Paint {
    int command = -1;  // index into the frame's commands; -1: the camera's fill
    int camera = -1;   // index into the frame's cameras; -1: a screen command
    Rect bounds;       // on the screen, clipped; zero size when nothing shows
    TextureMark texture;
  };
  // The last frame's data, which its paints refer to.
  struct Frame {
    std::vector<DrawCommand> commands;
    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    std::vector<CameraPass> cameras;
    std::vector<Paint> paints;
  };

  void ListPaints(const FrameView& frame, std::vector<Paint>& paints) const;
  bool Same(const FrameView& frame, const Paint& now, const Paint& before) const;

  bool known_ = false;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  Frame last_;
  std::vector<Paint> paints_;  // the frame being measured
};

}  // namespace engine

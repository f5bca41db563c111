#pragma once
// FrameSignature: what the last frame shown in a window drew (its commands, vertices, indices,
// cameras, and the version of every texture it read), so that a frame that would draw the very
// same picture is neither drawn nor presented: the window keeps showing it. A frame that draws
// through a material always counts as new (a shader's output may change with what it reads).
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class FrameSignature {
 public:
  // True when `frame` draws exactly what the remembered frame drew; `frame` is remembered
  // either way.
  bool Repeats(const FrameView& frame);
  // The next frame counts as new (the window was exposed or resized, or drawn to otherwise).
  void Forget() { known_ = false; }

 private:
  struct TextureMark {
    const Texture* texture;
    std::weak_ptr<const void> lifetime;
    uint64_t version;
  };
  bool known_ = false;
  int screenWidth_ = 0;
  int screenHeight_ = 0;
  std::vector<DrawCommand> commands_;
  std::vector<DrawVertex> vertices_;
  std::vector<int> indices_;
  std::vector<CameraPass> cameras_;
  std::vector<TextureMark> textures_;
};

}  // namespace engine

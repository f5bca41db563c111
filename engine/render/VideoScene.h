#pragma once
// VideoScene: an animated picture that a VideoClip plays (the clip format is in VideoClip.h):
// layers of images (or flat colour rectangles) over a background, each moved, sized and tinted
// by keyframes. Positions and sizes are texels of the frame, origin bottom-left.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/core/Ease.h"

namespace engine {

struct VideoKey {
  double time = 0.0;  // seconds
  Vector2 position;   // the layer's centre
  Vector2 scale{1.0f, 1.0f};  // times the layer's size
  Color color = Color::white();  // tint; its alpha fades the layer
  Ease ease = Ease::Linear;      // how the way from the key before runs
};

struct VideoLayer {
  std::shared_ptr<Texture2D> image;  // null: a rectangle of the keys' colour
  Vector2 size;                      // texels at scale 1
  std::vector<VideoKey> keys;        // in time order; before the first and after the last, they hold
};

struct VideoScene {
  Color background = Color::clear();
  std::vector<VideoLayer> layers;  // drawn in order, later ones on top
};

// The scene at `seconds`, drawn over the whole of `target` (cleared to the background first).
void DrawVideoScene(const VideoScene& scene, double seconds, RenderTexture& target);

}  // namespace engine

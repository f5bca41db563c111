/*
 * A frame number becomes either an image from the list or, when the list is empty, a time at which
 * the scene is drawn. ReadyPicturesOf branches the same way as DrawFrame, so it prepares the
 * images that draw will use.
 */
#include "engine/render/VideoClip.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"

namespace engine {

VideoClip::VideoClip(std::string name, VideoClipContent content) : name_(std::move(name)), content_(std::move(content)) {}

int64_t VideoClip::frameCount() const {
  // A part frame counts as a whole one: 2.1 seconds at 24 is 50.4, so 51. Subtracting 1e-9 keeps a
  // tiny excess over a whole number from adding a frame.
  return std::max<int64_t>(1, static_cast<int64_t>(std::ceil(content_.length * content_.frameRate - 1e-9)));
}

const std::shared_ptr<Texture2D>& VideoClip::ImageOf(int64_t frame) const {
  const int64_t shown = std::clamp<int64_t>(frame, 0, frameCount() - 1);
  // The last image holds when the length outruns the list: with 3 images, frame 5 shows index 2.
  return content_.frames[static_cast<size_t>(std::min<int64_t>(shown, content_.frames.size() - 1))];
}

void VideoClip::ReadyPicturesOf(int64_t frame) const {
  // A picture's pixels may wait for their first use (Texture::PixelFill): made here, not on
  // the thread that draws.
  if (content_.frames.empty()) {
    for (const VideoLayer& layer : content_.scene.layers) {
      if (layer.image) layer.image->GetRawTextureData();
    }
  } else if (const auto& image = ImageOf(frame)) {
    image->GetRawTextureData();
  }
}

void VideoClip::DrawFrame(int64_t frame, RenderTexture& target) const {
  if (content_.frames.empty()) {
    const int64_t shown = std::clamp<int64_t>(frame, 0, frameCount() - 1);
    DrawVideoScene(content_.scene, static_cast<double>(shown) / content_.frameRate, target);
    return;
  }
  target.Clear(Color::clear());
  if (const auto& image = ImageOf(frame)) {
    Graphics::DrawTexture(target, Rect(0.0f, 0.0f, static_cast<float>(target.width()), static_cast<float>(target.height())),
                          *image);
  }
}

}  // namespace engine

/*
 * Copies or converts a texture's pixels during the request, then posts the finished result to the
 * main loop for the callback. The posted task holds the result and the pending counter itself, so
 * it uses neither the queue nor the texture when it runs.
 */
#include "engine/render/Readback.h"

#include <memory>

#include "engine/runtime/Runtime.h"

namespace engine {

void ReadbackQueue::Request(const Texture& texture, TextureFormat format, ReadbackCallback callback) {
  auto result = std::make_shared<ReadbackResult>();
  result->width = texture.width();
  result->height = texture.height();
  result->format = format;
  if (failuresToInject_ > 0) {
    --failuresToInject_;
    result->hasError = true;
  } else if (format == texture.format()) {
    std::span<const uint8_t> pixels = texture.GetRawTextureData();
    result->data.assign(pixels.begin(), pixels.end());
  } else {
    result->data.reserve(static_cast<size_t>(texture.width()) * texture.height() * BytesPerPixel(format));
    for (int y = 0; y < texture.height(); ++y) {
      for (int x = 0; x < texture.width(); ++x) {
        const Color32 pixel(texture.GetPixel(x, y));
        result->data.push_back(pixel.r);
        // Converting to a format other than RGBA32 keeps the red byte alone.
        if (format == TextureFormat::RGBA32) result->data.insert(result->data.end(), {pixel.g, pixel.b, pixel.a});
      }
    }
  }
  ++*pending_;
  runtime_.PostToMainLoop([pending = pending_, result, callback = std::move(callback)] {
    // Lowered before the callback, which therefore sees its own request as answered.
    --*pending;
    if (callback) callback(*result);
  });
}

}  // namespace engine

/*
 * Samples each layer's keyframes at a given time and draws the layers as tinted rectangles placed
 * by their centres.
 */
#include "engine/render/VideoScene.h"

#include <algorithm>

#include "engine/render/Graphics.h"

namespace engine {

namespace {
// Needs a non-empty list in time order. Of keys sharing a time, the last wins, since the search
// looks for the first strictly later key; that also keeps the divisor above zero.
VideoKey KeyAt(const std::vector<VideoKey>& keys, double seconds) {
  const auto after = std::find_if(keys.begin(), keys.end(), [&](const VideoKey& key) { return key.time > seconds; });
  if (after == keys.begin()) return keys.front();
  if (after == keys.end()) return keys.back();
  const VideoKey& before = *(after - 1);
  const float t = EaseValue(after->ease, static_cast<float>((seconds - before.time) / (after->time - before.time)));
  VideoKey between;
  between.time = seconds;
  // Unclamped, so easings that leave the range 0 to 1, such as OutBack, can overshoot the key.
  between.position = Vector2::LerpUnclamped(before.position, after->position, t);
  between.scale = Vector2::LerpUnclamped(before.scale, after->scale, t);
  between.color = Color::LerpUnclamped(before.color, after->color, t);
  return between;
}

// Built once, on first use; stretched to the layer and tinted, it gives a flat rectangle.
const Texture2D& WhiteTexel() {
  static const std::shared_ptr<Texture2D> white = [] {
    auto texel = std::make_shared<Texture2D>(1, 1);
    texel->SetPixel(0, 0, Color::white());
    texel->Apply();
    return texel;
  }();
  return *white;
}
}  // namespace

void DrawVideoScene(const VideoScene& scene, double seconds, RenderTexture& target) {
  target.Clear(scene.background);
  for (const VideoLayer& layer : scene.layers) {
    if (layer.keys.empty()) continue;
    const VideoKey key = KeyAt(layer.keys, seconds);
    const Vector2 size(layer.size.x * key.scale.x, layer.size.y * key.scale.y);
    // From centre to corner: size 120 x 200 at scale 0.5 around (135, 200) starts at (105, 150).
    const Rect texels(key.position.x - 0.5f * size.x, key.position.y - 0.5f * size.y, size.x, size.y);
    Graphics::DrawTexture(target, texels, layer.image ? *layer.image : WhiteTexel(), key.color);
  }
}

}  // namespace engine

#pragma once
// Sprite: a region of a texture with a pivot and a scale, drawn by SpriteRenderer and UI images.
// World size = rect size / pixelsPerUnit (100 by default: a 100-pixel-wide picture is one unit).
//
// Loaded by path (Assets().Load<Sprite>("sprites/doll/doll.svg"), or a scene field holding the
// path) from an SVG or PNG file: the whole image, pivot at the centre, 100 pixels per unit. A
// sidecar file next to it, "<path>.json", may set other values:
//   { "pivot": [0.5, 0], "pixelsPerUnit": 200, "rect": [0, 0, 64, 64], "filterMode": "Point" }
// (pivot normalised to the rect, rect in texels from the bottom-left). A sidecar with a problem
// is reported with its file and field; the defaults then stand for that field.
#include <memory>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Sprite : public Asset {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0f;

  // `rect` in texels of `texture`; `pivot` normalised to the rect ((0.5, 0.5) is its centre).
  // A null texture or a rect outside it is logged and gives null.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture2D> texture, const Rect& rect,
                                        const Vector2& pivot = Vector2(0.5f, 0.5f),
                                        float pixelsPerUnit = kDefaultPixelsPerUnit);

  const std::shared_ptr<Texture2D>& texture() const { return texture_; }
  Rect rect() const { return rect_; }                      // texels
  Rect textureRect() const { return rect_; }
  Vector2 pivot() const { return Vector2::Scale(normalizedPivot_, rect_.size()); }  // texels from the rect's corner
  Vector2 normalizedPivot() const { return normalizedPivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // The rect in texture coordinates (0..1), for drawing.
  Rect uvRect() const;
  // Local bounds in world units around the pivot (z extent 0).
  Bounds bounds() const;

 private:
  Sprite() = default;
  std::shared_ptr<Texture2D> texture_;
  Rect rect_;
  Vector2 normalizedPivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
};

}  // namespace engine

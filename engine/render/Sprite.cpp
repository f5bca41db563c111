/*
 * Validates a texture region once, in Create, and derives drawing data from it on demand: texture
 * coordinates for sampling and a box around the pivot for placing. The sprite shares ownership of
 * its texture, whose current size uvRect reads at each call.
 */
#include "engine/render/Sprite.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture2D> texture, const Rect& rect, const Vector2& pivot,
                                       float pixelsPerUnit) {
  if (!texture) {
    LogError("Sprite.Create: no texture given");
    return nullptr;
  }
  // The rect may touch the texture's edges but not cross them. A NaN makes its comparison false,
  // so it is rejected too.
  const bool inside = rect.x >= 0 && rect.y >= 0 && rect.width > 0 && rect.height > 0 &&
                      rect.xMax() <= static_cast<float>(texture->width()) &&
                      rect.yMax() <= static_cast<float>(texture->height());
  if (!inside) {
    LogError("Sprite.Create: rect [" + std::to_string(rect.x) + ", " + std::to_string(rect.y) + ", " +
             std::to_string(rect.width) + ", " + std::to_string(rect.height) + "] is not inside the " +
             std::to_string(texture->width()) + "x" + std::to_string(texture->height()) + " texture '" +
             texture->path() + "'");
    return nullptr;
  }
  // Written as a negated comparison so that NaN also falls back to the default.
  if (!(pixelsPerUnit > 0.0f)) {
    LogError("Sprite.Create: pixelsPerUnit must be above 0; using " + std::to_string(kDefaultPixelsPerUnit));
    pixelsPerUnit = kDefaultPixelsPerUnit;
  }
  // The constructor is private, which std::make_shared could not reach.
  std::shared_ptr<Sprite> sprite(new Sprite());
  sprite->texture_ = std::move(texture);
  sprite->rect_ = rect;
  sprite->normalizedPivot_ = pivot;
  sprite->pixelsPerUnit_ = pixelsPerUnit;
  return sprite;
}

Rect Sprite::uvRect() const {
  const float width = static_cast<float>(texture_->width());
  const float height = static_cast<float>(texture_->height());
  return Rect(rect_.x / width, rect_.y / height, rect_.width / width, rect_.height / height);
}

Bounds Sprite::bounds() const {
  const Vector2 size = rect_.size() / pixelsPerUnit_;
  // The centre is given relative to the pivot: a 100x200 rect at 100 pixels per unit with pivot
  // (0.5, 0) has size (1, 2) and centre (0, 1), so it stands on its pivot.
  const Vector2 center = Vector2::Scale(Vector2(0.5f, 0.5f) - normalizedPivot_, size);
  return Bounds(Vector3(center.x, center.y, 0.0f), Vector3(size.x, size.y, 0.0f));
}

}  // namespace engine

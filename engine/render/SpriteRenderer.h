#pragma once
// SpriteRenderer: draws a Sprite in the world at its transform: the sprite's pivot at the
// object's position, one unit per pixelsPerUnit texels, turned and scaled with the transform.
// `color` tints it (its alpha fades it); flipX / flipY mirror it about the pivot. Nothing is
// drawn without a sprite. Scene fields: sprite (path), color, flipX, flipY, sortingLayerName,
// sortingOrder, material.
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  std::shared_ptr<Sprite> sprite;
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;

  // The world box of the sprite's corners; without a sprite, an empty box at the position.
  Bounds bounds() const override;
  void SubmitDraws(DrawList& list) override;

 private:
  // The sprite's corners in world space: bottom-left, bottom-right, top-right, top-left.
  std::array<Vector3, 4> WorldCorners() const;
};

}  // namespace engine

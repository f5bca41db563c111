#pragma once
// Renderer: the base of components that draw in the world (SpriteRenderer, DecalProjector, and
// the particle, line and trail renderers). It holds what orders them: the sorting layer
// (SortingLayers, by name or id), the sorting order within it (higher draws later, on top),
// and then their place in the hierarchy. `material` is shared with whatever else holds it
// (null: drawn as is); copy it before changing it for one renderer.
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"

namespace engine {

class Renderer : public Behaviour, public Drawable {
 public:
  int sortingOrder = 0;
  std::shared_ptr<Material> material;

  // An unknown name or id is logged and leaves the layer as it was.
  std::string sortingLayerName() const;
  void SetSortingLayerName(const std::string& name);
  int sortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id);

  // The world-space box of what it draws.
  virtual Bounds bounds() const = 0;

 protected:
  // World space, this renderer's sort key and material; the texture is the caller's.
  DrawState WorldDrawState() const;

 private:
  int sortingLayerID_ = 0;
};

}  // namespace engine

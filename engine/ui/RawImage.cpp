/*
 * Draws a texture as a single quad over the component's rectangle, and registers both fields so
 * that scene data can set them.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Texture.h"
#include "engine/scene/TypeRegistry.h"

namespace engine {

const Texture* RawImage::BuildMesh(DrawList&, const Rect& area, UiMesh& mesh) {
  mesh.AddQuad(area, uvRect);
  // A plain pointer: the component's shared_ptr keeps ownership.
  return texture.get();
}

namespace {
[[maybe_unused]] const auto rawImageType = RegisterType<RawImage>("RawImage")
                                               .Base<Graphic>()
                                               .Field("texture", &RawImage::texture)
                                               .Field("uvRect", &RawImage::uvRect);
}  // namespace

}  // namespace engine

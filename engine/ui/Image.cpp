/*
 * Supplies the sprite-specific half of a graphic: the quad or filled shape and the texture to
 * sample. Graphic::SubmitDraws calls BuildMesh and does the projection and colouring afterwards.
 */
#include "engine/ui/Image.h"

#include "engine/render/Sprite.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void Image::SetNativeSize() {
  RectTransform* rect = rectTransform();
  if (!sprite || !rect) return;
  // A denser sprite covers fewer canvas units: against the default of 100, one of 200 pixels per
  // unit that is 64 pixels wide becomes 32 units wide.
  const float unitsPerPixel = Sprite::kDefaultPixelsPerUnit / sprite->pixelsPerUnit();
  // Brings the anchors together first, since the size delta is added to the span between them;
  // with stretched anchors the result would also depend on the parent's size.
  rect->SetAnchorMax(rect->anchorMin());
  rect->SetSizeDelta(sprite->rect().size() * unitsPerPixel);
}

const Texture* Image::BuildMesh(DrawList&, const Rect& area, UiMesh& mesh) {
  // Without a sprite the full 0..1 range stands in, and the null texture returned below means a
  // flat colour.
  const Rect uv = sprite ? sprite->uvRect() : Rect(0.0f, 0.0f, 1.0f, 1.0f);
  if (type == ImageType::Filled) {
    AddFilledArea(mesh, area, uv, fillMethod, fillOrigin, fillAmount, fillClockwise);
  } else {
    mesh.AddQuad(area, uv);
  }
  return sprite ? sprite->texture().get() : nullptr;
}

namespace {
[[maybe_unused]] const bool imageEnums = [] {
  RegisterEnum<ImageType>({{"Simple", ImageType::Simple}, {"Filled", ImageType::Filled}});
  RegisterEnum<FillMethod>({{"Horizontal", FillMethod::Horizontal},
                            {"Vertical", FillMethod::Vertical},
                            {"Radial90", FillMethod::Radial90},
                            {"Radial180", FillMethod::Radial180},
                            {"Radial360", FillMethod::Radial360}});
  return true;
}();
[[maybe_unused]] const auto imageType = RegisterType<Image>("Image")
                                            .Base<Graphic>()
                                            .Field("sprite", &Image::sprite)
                                            .Field("type", &Image::type)
                                            .Field("fillMethod", &Image::fillMethod)
                                            .Field("fillAmount", &Image::fillAmount)
                                            .Field("fillClockwise", &Image::fillClockwise)
                                            .Field("fillOrigin", &Image::fillOrigin)
                                            .Method("SetNativeSize", &Image::SetNativeSize);
}  // namespace

}  // namespace engine

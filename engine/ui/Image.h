#pragma once
// Image: a sprite (or, without one, a flat colour) drawn over the rectangle, whole (Simple) or
// partly (Filled: fillMethod, fillOrigin, fillAmount 0..1, fillClockwise; ImageFill.h has the
// origins). The fill changes only what is drawn: raycasts hit the whole rectangle.
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageFill.h"

namespace engine {

class Sprite;

enum class ImageType { Simple = 0, Filled = 3 };

class Image : public Graphic {
 public:
  std::shared_ptr<Sprite> sprite;
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  float fillAmount = 1.0f;  // used clamped to 0..1
  bool fillClockwise = true;
  int fillOrigin = 0;

  // Sizes the rectangle to the sprite's pixels (at 100 pixels per unit, one canvas unit each).
  void SetNativeSize();

 protected:
  const Texture* BuildMesh(DrawList& list, const Rect& area, UiMesh& mesh) override;
};

}  // namespace engine

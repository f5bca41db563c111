#pragma once
// CanvasScaler: how many screen pixels a canvas unit covers. With ScaleWithScreenSize (the
// default) the canvas is laid out for referenceResolution (1080 x 1920) and scaled to the
// screen, matching its width (matchWidthOrHeight 0), its height (1) or a blend in between on
// a logarithmic scale; with ConstantPixelSize a unit is `scaleFactor` pixels. Only the
// scaler on a root canvas counts.
#include "engine/scene/Behaviour.h"
#include "engine/core/Math.h"

namespace engine {

enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

class CanvasScaler final : public Behaviour {
 public:
  ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
  Vector2 referenceResolution{1080.0f, 1920.0f};
  float matchWidthOrHeight = 0.0f;
  float scaleFactor = 1.0f;  // ConstantPixelSize only

  // Pixels per canvas unit on a screen of `screenSize` pixels.
  float ScaleFactorFor(const Vector2& screenSize) const;
};

}  // namespace engine

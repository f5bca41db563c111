/*
 * Works out the pixels per canvas unit for a given screen size, as a fixed factor or from the
 * ratios of screen to reference, and registers the type.
 */
#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/scene/TypeRegistry.h"

namespace engine {

float CanvasScaler::ScaleFactorFor(const Vector2& screenSize) const {
  if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor;
  // The logarithms below need positive ratios, so an empty screen or reference size gives 1.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
      screenSize.y <= 0.0f) {
    return 1.0f;
  }
  // In logarithms, opposite ratios cancel out. With a 1080 x 1920 reference, a 2160 x 960 screen
  // gives 1 and -1; at matchWidthOrHeight 0.5 the factor is exp2(0) = 1, where a plain average of
  // 2 and 0.5 would give 1.25.
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

namespace {
[[maybe_unused]] const bool scaleModeNames = [] {
  RegisterEnum<ScaleMode>({{"ConstantPixelSize", ScaleMode::ConstantPixelSize},
                           {"ScaleWithScreenSize", ScaleMode::ScaleWithScreenSize}});
  return true;
}();
[[maybe_unused]] const auto canvasScalerType = RegisterType<CanvasScaler>("CanvasScaler")
                                                   .Base<Behaviour>()
                                                   .Field("uiScaleMode", &CanvasScaler::uiScaleMode)
                                                   .Field("referenceResolution", &CanvasScaler::referenceResolution)
                                                   .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
                                                   .Field("scaleFactor", &CanvasScaler::scaleFactor);
}  // namespace

}  // namespace engine

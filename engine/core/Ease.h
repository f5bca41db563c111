#pragma once
// Easing curves by their standard names. EaseValue maps the linear progress t in [0, 1] to the
// eased progress; every curve gives 0 at 0 and 1 at 1, and Back and Elastic overshoot between.
// Scene data names an ease by its name ("OutBack") or its number.
#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};

// The eased progress for t in [0, 1] (t outside is clamped).
float EaseValue(Ease ease, float t);

// "OutBack" for Ease::OutBack.
std::string_view EaseName(Ease ease);
// The ease of a standard name (exact spelling, as in EaseName); nullopt for another name.
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine

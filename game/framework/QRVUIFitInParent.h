#pragma once
// QRVUIFitInParent: on its first frame, scales its interface element uniformly so that it fits
// inside its parent's rectangle: scale = min(parent width / own width, parent height / own
// height). The own size is measured once, before this scaling. An element of zero width or
// height cannot be fitted and is logged; so is one without a rectangle parent.
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace game {

class QRVUIFitInParent : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> rectTransform;
  float w = 0.0f, h = 0.0f;  // own size, canvas units
  engine::Ref<engine::RectTransform> parentRectTransform;
  float w2 = 0.0f, h2 = 0.0f;  // the parent's size at the last UpdateUI
  float delta = 1.0f;          // the scale last applied

  void UpdateUI();
  void Start() override;
};

}  // namespace game

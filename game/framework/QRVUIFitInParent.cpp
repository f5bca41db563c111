/*
 * Start finds both rectangles and measures the element, then hands over to UpdateUI, which reads
 * the parent's size afresh at each call and sets the scale. Start must run first, since UpdateUI
 * returns silently without the two rectangles.
 */
#include "game/framework/QRVUIFitInParent.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVUIFitInParent>("QRVUIFitInParent").Base<engine::Behaviour>();
}  // namespace

void QRVUIFitInParent::Start() {
  rectTransform = dynamic_cast<engine::RectTransform*>(&transform());
  parentRectTransform = dynamic_cast<engine::RectTransform*>(transform().parent());
  if (!rectTransform || !parentRectTransform) {
    engine::LogError("QRVUIFitInParent on '" + name() + "' needs a RectTransform under a RectTransform parent");
    return;
  }
  w = rectTransform->rect().width;
  h = rectTransform->rect().height;
  UpdateUI();
}

void QRVUIFitInParent::UpdateUI() {
  if (!rectTransform || !parentRectTransform) return;
  if (w <= 0.0f || h <= 0.0f) {
    engine::LogError("QRVUIFitInParent on '" + name() + "': an element of zero width or height cannot be fitted");
    return;
  }
  w2 = parentRectTransform->rect().width;
  h2 = parentRectTransform->rect().height;
  // The smaller ratio wins so that neither side sticks out: a 200 by 100 element in a 400 by 150
  // parent gets min(2, 1.5) = 1.5.
  delta = std::min(w2 / w, h2 / h);
  rectTransform->SetLocalScale(engine::Vector3(delta, delta, delta));
}

}  // namespace game

/*
 * Keeps one number and maps it both ways between the value range and positions along a track.
 * Pointer input becomes a fraction of the track, then a value, and ends in Set, as do the public
 * setters. Set clamps, places the fill and handle, and only then tells listeners. Direction is
 * reduced to an axis and a reversed flag, which UpdateVisuals and SetFromPointer must apply alike,
 * or the handle would not land under the pointer.
 */
#include "engine/ui/Slider.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

float Slider::ClampValue(float value) const {
  // Min and Max let the limits be given in either order: 10 and 0 still clamp to 0 through 10.
  const float clamped = Mathf::Clamp(value, Mathf::Min(minValue, maxValue), Mathf::Max(minValue, maxValue));
  return wholeNumbers ? Mathf::Round(clamped) : clamped;
}

// Clamps on reading too, so limits changed after the value was set take effect at once.
float Slider::value() const { return ClampValue(value_); }
void Slider::SetValue(float value) { Set(value, true); }
void Slider::SetValueWithoutNotify(float value) { Set(value, false); }

float Slider::normalizedValue() const {
  // With equal limits there is no span to divide by, so the slider counts as being at its start.
  if (Mathf::Approximately(minValue, maxValue)) return 0.0f;
  return Mathf::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float normalized) { SetValue(Mathf::Lerp(minValue, maxValue, normalized)); }

void Slider::Set(float value, bool notify) {
  // Compares with the value readers saw, not the raw field. With value_ 8 and maxValue lowered to
  // 5, value() is already 5, so SetValue(5) raises no event.
  const float previous = this->value();
  value_ = ClampValue(value);
  UpdateVisuals();
  // Comes last, so a listener sees the new value and placement. A listener that sets the same
  // value again stops here instead of looping.
  if (notify && value_ != previous) onValueChanged.Invoke(value_);
}

int Slider::axis() const {
  return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
  return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
  // At a normalized value of 0.25, RightToLeft gives 0.75: the fill spans 0.75 to 1 and the handle
  // sits at 0.75. LeftToRight gives a fill from 0 to 0.25.
  const float at = reversed() ? 1.0f - normalizedValue() : normalizedValue();
  const int i = axis();
  if (RectTransform* fill = fillRect.Get()) {
    // Both anchors are read first so that the other axis keeps its values.
    Vector2 anchorMin = fill->anchorMin(), anchorMax = fill->anchorMax();
    anchorMin[i] = reversed() ? at : 0.0f;
    anchorMax[i] = reversed() ? 1.0f : at;
    fill->SetAnchorMin(anchorMin);
    fill->SetAnchorMax(anchorMax);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vector2 anchorMin = handle->anchorMin(), anchorMax = handle->anchorMax();
    anchorMin[i] = at;
    anchorMax[i] = at;
    handle->SetAnchorMin(anchorMin);
    handle->SetAnchorMax(anchorMax);
  }
}

void Slider::SetFromPointer(const PointerEventData& eventData) {
  // The handle (else the fill) moves within its parent: that rectangle is the slider's track.
  RectTransform* moving = handleRect ? handleRect.Get() : fillRect.Get();
  // The cast gives null for a missing parent or one that is not a RectTransform. The parent is
  // used because the moving part's own anchors change with the value.
  auto* track = moving ? dynamic_cast<RectTransform*>(moving->parent()) : nullptr;
  if (!track) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, eventData.position,
                                                                 eventData.pressEventCamera(), local)) {
    return;
  }
  const Rect area = track->rect();
  const int i = axis();
  const float size = area.size()[i];
  if (size <= 0.0f) return;
  // On a track from -100 to 100, a pointer at 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
  // Past either end the value stays at the limit.
  const float along = Mathf::Clamp01((local[i] - area.min()[i]) / size);
  SetNormalizedValue(reversed() ? 1.0f - along : along);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  // The base call records the press and selects the control; it does so without reporting
  // interactability, hence the separate check below.
  Selectable::OnPointerDown(eventData);
  if (eventData.button == PointerButton::Left && isActiveAndEnabled() && IsInteractable()) SetFromPointer(eventData);
}

// Even a small movement should adjust the value, so the drag threshold is turned off.
void Slider::OnInitializePotentialDrag(PointerEventData& eventData) { eventData.useDragThreshold = false; }

void Slider::OnDrag(PointerEventData& eventData) {
  if (eventData.button == PointerButton::Left && isActiveAndEnabled() && IsInteractable()) SetFromPointer(eventData);
}

// Limits, direction or rectangles may have been changed without a call to Set, so the placement is
// worked out again.
void Slider::OnEnable() { UpdateVisuals(); }

namespace {
[[maybe_unused]] const bool directionNames = [] {
  RegisterEnum<SliderDirection>({{"LeftToRight", SliderDirection::LeftToRight},
                                 {"RightToLeft", SliderDirection::RightToLeft},
                                 {"BottomToTop", SliderDirection::BottomToTop},
                                 {"TopToBottom", SliderDirection::TopToBottom}});
  return true;
}();
// `value` is a property because it has to pass through the clamping accessors rather than reach
// value_ directly.
[[maybe_unused]] const auto sliderType = RegisterType<Slider>("Slider")
                                             .Base<Selectable>()
                                             .Field("fillRect", &Slider::fillRect)
                                             .Field("handleRect", &Slider::handleRect)
                                             .Field("direction", &Slider::direction)
                                             .Field("minValue", &Slider::minValue)
                                             .Field("maxValue", &Slider::maxValue)
                                             .Field("wholeNumbers", &Slider::wholeNumbers)
                                             .Property("value", &Slider::value, &Slider::SetValueWithoutNotify)
                                             .Field("onValueChanged", &Slider::onValueChanged)
                                             .Method("SetValue", &Slider::SetValue);
}  // namespace

}  // namespace engine

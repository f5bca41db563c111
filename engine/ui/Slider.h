#pragma once
// Slider: a value between minValue and maxValue that the player sets by pressing or dragging
// along the slider. The fill rectangle's anchors stretch from the start to the value, the
// handle's anchors sit at the value. onValueChanged is raised with the new value whenever it
// changes through SetValue, SetNormalizedValue or the pointer (not through
// SetValueWithoutNotify, nor when scene data sets it). With wholeNumbers the value is rounded.
#include "engine/core/Ref.h"
#include "engine/ui/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };

class Slider : public Selectable, public IInitializePotentialDragHandler, public IDragHandler {
 public:
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;
  float minValue = 0.0f;
  float maxValue = 1.0f;
  bool wholeNumbers = false;
  SceneEvent<float> onValueChanged;

  float value() const;
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float normalized);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEnable() override;

  // Places the fill and the handle for the current value.
  void UpdateVisuals();

 private:
  float ClampValue(float value) const;
  void Set(float value, bool notify);
  void SetFromPointer(const PointerEventData& eventData);
  int axis() const;
  bool reversed() const;

  float value_ = 0.0f;
};

}  // namespace engine

#pragma once
// Detachable: an interface element the player pulls out of its place. Pressed, it is lifted
// onto the canvas's "Top Layer" (a direct child of its nearest canvas that the scene provides)
// and pops to 1.1 times its size; dragged more than hideThreshold (world units, measured in x
// and y from where it was pressed) it flies to targetTransform in 0.5 s and stays there for
// good, taking no more touches; released earlier it shrinks back (0.25 s) and then rejoins its
// place in the hierarchy where it was dropped. Pressed again while it shrinks back, it still
// ends under its original parent.
//
// The fly-away goes to the target's world position (so any layout of "Top Layer" works).
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/RectTransform.h"

namespace game {

class Detachable : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IPointerUpHandler {
 public:
  static constexpr const char* kTopLayerName = "Top Layer";
  static constexpr float kPopScale = 1.1f;
  static constexpr float kPopSeconds = 0.25f;
  static constexpr float kFlySeconds = 0.5f;

  float hideThreshold = 300.0f;  // world units
  engine::Ref<engine::RectTransform> targetTransform;
  engine::Ref<engine::Canvas> rootCanvas;                // taken at creation
  engine::Ref<engine::RectTransform> rectTransform;      // taken at creation
  engine::Ref<engine::RectTransform> topLayerContainer;  // taken at creation
  engine::Ref<engine::Transform> originalParent;         // taken at a press from its place
  int originalSiblingIndex = 0;
  engine::Vector2 initialDragPosition;  // world x and y at the press
  bool isHidden = false;

  void Awake() override;
  void OnPointerDown(engine::PointerEventData& eventData) override;
  void OnDrag(engine::PointerEventData& eventData) override;
  void OnPointerUp(engine::PointerEventData& eventData) override;

  void HideObject();
  void RestoreOriginalHierarchy();
};

}  // namespace game

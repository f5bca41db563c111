#pragma once
// ChangeMode: the mode button that takes the princess level from the finished room to the
// dressing. Its collider is off until the room is done (Room_Manager switches it on); the one
// tap it then takes (none while paused) switches it off again, hides the hand that points at it
// and zooms into the room (`modeRoom` grows to 2, 1.5 s, OutBack). Then `imageChangeMode`, the
// transition picture, shows, and 2.3 s later ShowPrincess swaps the modes: the room is hidden
// and `modeCloth` pops in from nothing (0.5 s, OutBack).
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace game {

class ChangeMode : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr float kZoomScale = 2.0f;
  static constexpr float kZoomSeconds = 1.5f;
  static constexpr float kShowPrincessDelay = 2.3f;
  static constexpr float kPopSeconds = 0.5f;

  engine::Ref<engine::Collider2D> col;
  engine::Ref<engine::GameObject> modeRoom;
  engine::Ref<engine::GameObject> modeCloth;
  engine::Ref<engine::GameObject> handGuildClick;
  engine::Ref<engine::GameObject> imageChangeMode;

  void Start() override;
  void OnMouseDown() override;
  void ShowPrincess();
};

}  // namespace game

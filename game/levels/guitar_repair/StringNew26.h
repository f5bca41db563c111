#pragma once
// StringNew26: a new guitar string handed out by the box, a snap-to-target item. Once it sticks
// (which lets the gate count it) the loose coil hides and its fitted string, stringNew, shows in
// its place on the guitar at full size.
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "game/mechanics/SnapToTargetDraggable.h"

namespace game {

class StringNew26 : public SnapToTargetDraggable {
 public:
  engine::Ref<engine::GameObject> stringNew;

  void StickToTarget(engine::RectTransform& target) override;
};

}  // namespace game

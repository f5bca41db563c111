#pragma once
// ClothesPeg25: a clothes peg of the doll repair level, a snap-to-target item that, once stuck,
// slides and turns onto its target's contactPoint (a child of the target: its local position and
// rotation, the short way round) over snapDuration.
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "game/mechanics/SnapToTargetDraggable.h"

namespace game {

class ClothesPeg25 : public SnapToTargetDraggable {
 public:
  engine::Ref<engine::Transform> contactPoint;

  void StickToTarget(engine::RectTransform& target) override;
};

}  // namespace game

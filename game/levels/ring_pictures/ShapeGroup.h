#pragma once
// ShapeGroup: one picture of the ring pictures level (a record of the scene data): its rings, and
// the finished picture (inactive until then) that shows in their place once they are removed.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"
#include "game/levels/ring_pictures/RotatingCircle.h"

namespace game {

struct ShapeGroup {
  std::vector<engine::Ref<RotatingCircle>> circles;
  engine::Ref<engine::GameObject> finishedPicture;
};

}  // namespace game

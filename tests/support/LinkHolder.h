#pragma once
// A test component with one field of each kind the scene format knows.
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"
#include "tests/support/Journal.h"

namespace engine::testing {

enum class LinkMode { Slow, Fast };

class LinkHolder : public Behaviour {
 public:
  Ref<GameObject> target;
  Ref<Transform> targetTransform;
  Ref<JournalBehaviour> journal;
  Ref<GameObject> prefab;
  int count = 0;
  float speed = 0.0f;
  std::string label;
  Color tint;
  std::vector<Vector2> offsets;
  LinkMode mode = LinkMode::Slow;
};

}  // namespace engine::testing

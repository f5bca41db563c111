#pragma once
// KeyType: one slot of the key chain sorting level's rows. `type` and `size` say which chain the
// slot held at the manager's last re-read (Defautl and 0 for an empty slot); only the manager
// writes them. The slot's own trigger collider is what a dropped chain snaps onto.
#include "engine/scene/Behaviour.h"

namespace game {

// The kinds of key chain; Defautl (spelled so) is an empty slot.
enum class KeyChainType { Defautl = 0, Cat = 1, Dog = 2 };

class KeyType : public engine::Behaviour {
 public:
  KeyChainType type = KeyChainType::Defautl;
  float size = 0.0f;
};

}  // namespace game

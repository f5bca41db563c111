#pragma once
// Lv24_TrashItem: marks a toy of the toy collecting level with its kind. The toys lie on the
// walking doll's `layerTrash` ("Toy"); a bin of the same kind takes it.
#include "engine/scene/Behaviour.h"

namespace game {

enum class Lv24_TrashType { Plimbo = 0, Mokri = 1, Capybara = 2 };

class Lv24_TrashItem : public engine::Behaviour {
 public:
  Lv24_TrashType trashType = Lv24_TrashType::Plimbo;
};

}  // namespace game

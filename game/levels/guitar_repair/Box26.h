#pragma once
// Box26: the box of new guitar strings, on a button. Each tap once the guitar is washed shows the
// next of its hidden strings, in list order; the tap after the last logs "All strings are
// active" and switches the button off. Before the washing is done a tap logs "Cleaning is not
// complete" and hands out nothing. The box needs one tap per string plus one.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace game {

class Box26 : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> strings;  // hidden in the scene, in hand-out order
  engine::Ref<engine::Button> button;                    // its own, taken at creation
  int currentStringIndex = 0;
  bool isAllStringsActive = false;

  void Awake() override;
  void Start() override;
  void OnClick();
};

}  // namespace game

#pragma once
// SwapLv1_2: with the remote switch FirebaseInit::isSwapLv1_2 on, the fixed layout's first two
// buttons trade places and levels: `lv2` takes `lv1`'s place in the layout and opens "Lv1"
// under the label "1", `lv1` opens "Lv2" under "2". It acts when it is created, before the
// buttons' start steps, so their status and shake use the exchanged names.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class SwapLv1_2 : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> lv1, lv2;       // the first two fixed-layout buttons (LevelManager)
  engine::Ref<engine::Text> txt_lv1, txt_lv2;     // their number labels

  void Awake() override;
};

}  // namespace game

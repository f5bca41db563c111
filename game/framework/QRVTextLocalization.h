#pragma once
// QRVTextLocalization: put on a label, it takes the label's text as a key when the label is
// created (Awake) and replaces it by its translation (QRVLocalizationSystem). Later changes of
// the text are left alone. Without a Text on its object it does nothing.
#include "engine/scene/Behaviour.h"

namespace game {

class QRVTextLocalization : public engine::Behaviour {
 public:
  void Awake() override;
};

}  // namespace game

#pragma once
// RewardAdButtonController: on a button's own object, shows the object exactly while a rewarded
// video is ready, checking at its start, 1 s later and then every 2 s. The check goes on while
// the object is hidden, so the button comes back when a video becomes available.
#include "engine/scene/Behaviour.h"

namespace game {

class RewardAdButtonController : public engine::Behaviour {
 public:
  void CheckAds();

  void Start() override;
};

}  // namespace game

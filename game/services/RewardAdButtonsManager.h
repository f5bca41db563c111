#pragma once
// RewardAdButtonsManager: keeps the buttons that offer a rewarded video (the active objects
// tagged "RewardAdButton" when it starts) shown and interactable exactly while the ad-mediation
// package has a rewarded video ready, checking at its start, 1 s later and then every 2 s.
// A tagged button that was inactive at the start is not managed.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"

namespace game {

class RewardAdButtonsManager : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::Button>> rewardAdButtons;

  void CheckRewardAds();

  void Start() override;
};

}  // namespace game

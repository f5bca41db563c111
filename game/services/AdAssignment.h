#pragma once
// AdAssignment: the rewarded-video layer through which the shell asks for a video (a hint,
// stickers, skipping a level). It hands the request to the ad-mediation package: a rewarded
// video when one is ready, else an interstitial in its place (the reward follows its closing),
// else an immediate failure without a popup. A rewarded video that fails or is closed early
// calls onFail and opens AdsErrorPopup. Long-lived: it stands in the loading scene.
//
// The actions run on a later frame than the request (but at once in test mode or when nothing
// is available); an action that touches a scene object must check, through a Ref, that the
// object still lives.
#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"

namespace game {

class AdAssignment : public engine::Behaviour {
 public:
  static AdAssignment* Instance();

  bool testMode = false;  // a rewarded request succeeds at once, without any video

  // Starts the ad-mediation package (once per launch, by the consent flow).
  void Init();
  // `where` names the placement ("Hint", "SkipFree", "Sticker"); either action may be empty.
  void ShowRewardedVideo(std::function<void()> onComplete, std::function<void()> onFail, const std::string& where);

  void Awake() override;
};

}  // namespace game

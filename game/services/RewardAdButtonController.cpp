/*
 * Ties a button object's active state to the readiness of a rewarded video by polling; each check
 * sets the state afresh.
 */
#include "game/services/RewardAdButtonController.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/SdkModule.h"

namespace game {

using namespace engine;

void RewardAdButtonController::Start() {
  // Checked at once, so the first second before the repeating call does not show an outdated
  // state.
  CheckAds();
  InvokeRepeating("CheckAds", 1.0f, 2.0f);
}

void RewardAdButtonController::CheckAds() { gameObject().SetActive(Sdk().mediation().IsRewardedVideoAvailable()); }

namespace {
[[maybe_unused]] const auto registration = RegisterType<RewardAdButtonController>("RewardAdButtonController")
                                               .Base<Behaviour>()
                                               .Method("CheckAds", &RewardAdButtonController::CheckAds);
}  // namespace

}  // namespace game

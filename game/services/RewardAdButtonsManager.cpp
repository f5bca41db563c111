/*
 * Collects the tagged buttons once and then applies one polled availability answer to them. The
 * list holds Refs, so buttons destroyed later drop out without being removed.
 */
#include "game/services/RewardAdButtonsManager.h"

#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/sdk/SdkModule.h"

namespace game {

using namespace engine;

void RewardAdButtonsManager::Start() {
  // Has to come before the first check, which may hide the buttons: the search finds active
  // objects only. Results are appended, so entries already in the list are kept.
  for (GameObject* tagged : FindGameObjectsWithTag("RewardAdButton")) {
    if (Button* button = tagged->GetComponent<Button>()) rewardAdButtons.emplace_back(button);
  }
  CheckRewardAds();
  InvokeRepeating("CheckRewardAds", 1.0f, 2.0f);
}

void RewardAdButtonsManager::CheckRewardAds() {
  // Asked once per pass, so the buttons cannot disagree with each other.
  const bool available = Sdk().mediation().IsRewardedVideoAvailable();
  for (const Ref<Button>& ref : rewardAdButtons) {
    // A Ref to a button whose scene was unloaded gives null and is skipped.
    if (Button* button = ref.Get()) {
      button->interactable = available;
      button->gameObject().SetActive(available);
    }
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<RewardAdButtonsManager>("RewardAdButtonsManager")
                                               .Base<Behaviour>()
                                               .Field("rewardAdButtons", &RewardAdButtonsManager::rewardAdButtons)
                                               .Method("CheckRewardAds", &RewardAdButtonsManager::CheckRewardAds);
}  // namespace

}  // namespace game

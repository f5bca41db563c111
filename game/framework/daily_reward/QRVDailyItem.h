#pragma once
// QRVDailyItem: one cell of the daily-reward popup. It shows exactly one of three state objects:
// received (the claimed count has reached its Day), claimable (the reward before it was claimed
// and the open count has reached its Day) or locked. It refreshes when it becomes active and when
// its popup asks; the counters are read through QRVDailyRewardManager::Instance, so a manager
// must exist in the scene (without one the cell shows locked and logs an error).
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/render/Sprite.h"

namespace game {

class QRVDailyItem : public engine::Behaviour {
 public:
  // One reward of the data asset.
  struct DailyRewardItemData {
    int Day = 0;                            // the first reward has Day 0
    std::string RewardName;                 // shown in the cell
    std::shared_ptr<engine::Sprite> Icon;   // shown in the cell
    int Amount = 0;                         // shown and granted nowhere by this feature
  };
  using ClaimedCallback = std::function<void(QRVDailyItem&)>;

  int Day = 0;
  engine::Ref<engine::GameObject> inActiveDaily;  // locked
  engine::Ref<engine::GameObject> activeDaily;    // claimable (holds the claim button)
  engine::Ref<engine::GameObject> receviedDaily;  // received
  ClaimedCallback claimedCallback;

  enum class State { Locked, Claimable, Received };
  // The state of this cell for the stored counters.
  State CurrentState() const;

  int ClaimedDay() const;
  int OpenGameCount() const;

  void OnEnable() override;
  virtual void UpdateUI();
  // Does nothing in the base cell; QRVDefaultDailyItem shows the reward and keeps the callback.
  virtual void SetUp(const DailyRewardItemData& data, ClaimedCallback callback);
};

}  // namespace game

#pragma once
// Lv6_BotGiat: the detergent bottle. In step 2, while it touches the carpet (tagContact), it lays
// a detergent object (objSpawn, into the manager's `botgiat`) each time it has moved
// spawnDistance since the last, at most every spawnInterval; a run that finds kDetergentNeeded
// laid opens step 3 (and lays on, so a 26th may follow). While dragged in step 2 its stream shows
// and its sound (11) plays.
#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/levels/carpet_cleaning/Lv6_CarpetTool.h"

namespace game {

class Lv6_BotGiat : public Lv6_CarpetTool {
 public:
  static constexpr int kLoopSound = 11;
  static constexpr int kDetergentNeeded = 25;

  std::string tagContact;
  engine::Ref<engine::GameObject> objSpawn;
  engine::Ref<engine::GameObject> particle;
  float spawnInterval = 0.3f;
  float spawnDistance = 5.0f;
  engine::Vector3 offsetPosSpawn;  // its y is the height of what is laid, not added
  int countSpawn = 0;              // laid so far; never goes down

  Lv6_BotGiat() : Lv6_CarpetTool(kLoopSound) {}

  void OnTriggerStay(engine::Collider& other) override;

 protected:
  bool Working(const Lv6_GameManager& manager) const override { return manager.step2; }
  void ShowWork(bool shown) override;

 private:
  engine::Routine SpawnWithDelay(engine::Ref<engine::Collider> touched);

  bool isSpawning_ = false;
};

}  // namespace game

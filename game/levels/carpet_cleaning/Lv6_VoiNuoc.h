#pragma once
// Lv6_VoiNuoc: the water hose. In step 1, while it touches the carpet (tagContact), it leaves a
// wet mark (WaterPainter::Paint at its own position, a "DummyWater" entry in the manager's
// `water`) each time it has moved spawnDistance since the last, at most every spawnInterval;
// with waterSpawnRequired marks and no suds, step 2 opens (and with no dirt left, step 5 too).
// In step 4 it rinses away what carries tagDespawn or tagDespawn2 (the suds), one every
// despawnInterval; the last one gone opens step 5. While dragged in step 1 or 4 its two jets
// show and its sound (16) plays.
#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/levels/carpet_cleaning/Lv6_CarpetTool.h"
#include "game/mechanics/WaterPainter.h"

namespace game {

class Lv6_VoiNuoc : public Lv6_CarpetTool {
 public:
  static constexpr int kLoopSound = 16;

  std::string tagContact = "Mokri";
  std::string tagDespawn;
  std::string tagDespawn2;
  engine::Ref<engine::GameObject> particle;
  engine::Ref<engine::GameObject> particle2;
  float spawnInterval = 0.3f;
  float despawnInterval = 0.3f;
  float spawnDistance = 5.0f;
  int waterSpawnRequired = 25;
  engine::Ref<WaterPainter> waterPainter;

  Lv6_VoiNuoc() : Lv6_CarpetTool(kLoopSound) {}

  void OnTriggerStay(engine::Collider& other) override;

 protected:
  bool Working(const Lv6_GameManager& manager) const override { return manager.step1 || manager.step4; }
  void ShowWork(bool shown) override;

 private:
  engine::Routine SpawnWithDelay();
  engine::Routine DespawnWithDelay(engine::Ref<engine::GameObject> touched);
  bool Wetted(const Lv6_GameManager& manager) const {
    return static_cast<int>(manager.water.size()) >= waterSpawnRequired;
  }

  bool isSpawning_ = false;
  bool isDeSpawning_ = false;
};

}  // namespace game

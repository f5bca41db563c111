#pragma once
// Lv6_MayChaTham: the scrubbing machine. In step 3 it turns each detergent object it touches
// (tagDespawn) into suds at once, one every despawnInterval, and, while it touches the carpet
// (tagSpawn), works up more suds each time it has moved spawnDistance since the last (while
// kMaxWorkedUp or fewer lie), at most every spawnInterval. A working-up run that finds
// kSudsNeeded suds and no detergent left opens step 4. Its sound (18) plays while dragged.
#include <string>

#include "engine/core/Ref.h"
#include "engine/time/Routine.h"
#include "game/levels/carpet_cleaning/Lv6_CarpetTool.h"

namespace game {

class Lv6_MayChaTham : public Lv6_CarpetTool {
 public:
  static constexpr int kLoopSound = 18;
  static constexpr size_t kSudsNeeded = 20;
  static constexpr size_t kMaxWorkedUp = 30;

  std::string tagSpawn;
  std::string tagDespawn;
  engine::Ref<engine::GameObject> objSpawn;
  float spawnInterval = 0.3f;
  float despawnInterval = 0.3f;
  float spawnDistance = 5.0f;
  engine::Vector3 offsetPosSpawn;

  Lv6_MayChaTham() : Lv6_CarpetTool(kLoopSound) {}

  void OnTriggerStay(engine::Collider& other) override;

 private:
  engine::Routine SpawnWithDelay(engine::Ref<engine::Collider> touched);
  engine::Routine DespawnWithDelay(engine::Ref<engine::GameObject> touched);

  bool isSpawning_ = false;
  bool isDeSpawning_ = false;
};

}  // namespace game

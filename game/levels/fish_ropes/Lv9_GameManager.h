#pragma once
// Lv9_GameManager: the stages of the fish and ropes level. Only the current stage's root object
// (its hooks, its first fish) is active. Each character that eats is recorded; when every child
// of the stage's character parent has eaten, sound 27 and the next stage 3 s later, and after the
// last stage the win. A fish eaten by a character that has eaten already, or while others still
// wait, brings a new fish to the stage's spawn point (1.5 below it). The first manager of a scene
// is the Instance.
#include <set>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

class Lv9_GameManager : public engine::Behaviour {
 public:
  static constexpr float kSpawnBelow = 1.5f;
  static constexpr float kNextStageDelay = 3.0f;
  static constexpr int kStageDoneSound = 27;

  static Lv9_GameManager* Instance();

  engine::Ref<engine::GameObject> fishPrefab;
  std::vector<engine::Ref<engine::Transform>> listSpawnPoint;  // per stage
  std::vector<engine::Ref<engine::GameObject>> listGame;       // per stage: its root object
  std::vector<engine::Ref<engine::GameObject>> listMokri;      // per stage: its characters' parent
  int indexGame = 0;
  int indexWin = 4;

  // The current stage's root object and characters' parent (null past the lists' ends).
  engine::GameObject* currentStage() const;
  engine::GameObject* currentCharacters() const;
  int fedCount() const { return static_cast<int>(touchedMokriSet_.size()); }
  bool isWin() const { return isWin_; }

  void OnMokriTouched(engine::GameObject& character);
  // A new fish for the current stage; returns it (null without a prefab or a spawn point).
  engine::GameObject* SpawnFish();
  void CheckWinCondition();
  void WinGame();

  void Awake() override;

 private:
  std::set<const engine::GameObject*> touchedMokriSet_;
  bool isWin_ = false;
};

}  // namespace game

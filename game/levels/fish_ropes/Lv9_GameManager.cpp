/*
 * Keeps the level's progress as one index into three parallel lists, so a stage's root, characters
 * and spawn point must share the same position. A fish reports its eater to OnMokriTouched, which
 * either spawns the next fish or, with everyone fed, schedules CheckWinCondition. That method
 * moves the index on and swaps the stage roots, or calls WinGame after the last one. SpawnFish is
 * also called by a broken fish.
 */
#include "game/levels/fish_ropes/Lv9_GameManager.h"

#include <string>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

namespace {
template <class T>
T* StageEntry(const std::vector<Ref<T>>& list, int index) {
  // An index outside the list gives null instead of a bad read, for example index 4 in a list of
  // 4, which is where indexGame stands after the last stage.
  return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)].Get() : nullptr;
}
}  // namespace

Lv9_GameManager* Lv9_GameManager::Instance() { return Instances().Get<Lv9_GameManager>(); }

void Lv9_GameManager::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
  if (listGame.size() < static_cast<size_t>(indexWin) || listMokri.size() < listGame.size() ||
      listSpawnPoint.size() < listGame.size()) {
    LogWarning(name() + ": Lv9_GameManager needs a root, a character parent and a spawn point for each of its " +
               std::to_string(indexWin) + " stages");
  }
}

GameObject* Lv9_GameManager::currentStage() const { return StageEntry(listGame, indexGame); }
GameObject* Lv9_GameManager::currentCharacters() const { return StageEntry(listMokri, indexGame); }

void Lv9_GameManager::OnMokriTouched(GameObject& character) {
  // The set counts each character once. With three characters fed in the order A, B, A, C the
  // count goes 1, 2, 2, 3: the first three meals bring a new fish and the fourth ends the stage.
  if (touchedMokriSet_.insert(&character).second) {
    const GameObject* characters = currentCharacters();
    if (characters && fedCount() >= characters->transform().childCount()) {
      // Emptied here so that the next stage starts its count from zero.
      touchedMokriSet_.clear();
      // Invoke finds the method by its name, so this string must match the one registered below.
      Invoke("CheckWinCondition", kNextStageDelay);
      return;
    }
  }
  SpawnFish();
}

GameObject* Lv9_GameManager::SpawnFish() {
  const Transform* point = StageEntry(listSpawnPoint, indexGame);
  const GameObject* prefab = fishPrefab.Get();
  if (!point || !prefab) {
    LogWarning(name() + ": no fish prefab or no spawn point for stage " + std::to_string(indexGame));
    return nullptr;
  }
  GameObject* stage = currentStage();
  return Instantiate(*prefab, point->position() + Vector3(0.0f, -kSpawnBelow, 0.0f), Quaternion::identity(),
                     stage ? &stage->transform() : nullptr);
}

void Lv9_GameManager::CheckWinCondition() {
  PlaySfx(kStageDoneSound);
  // Fetched before the index moves, because currentStage() would afterwards return the next stage.
  GameObject* finished = currentStage();
  // With indexWin at 4 the stages are 0 to 3, and finishing stage 3 makes the index 4 and wins.
  // The last stage's root stays active.
  if (++indexGame == indexWin) {
    WinGame();
    return;
  }
  if (finished) finished->SetActive(false);
  if (GameObject* next = currentStage()) next->SetActive(true);
}

void Lv9_GameManager::WinGame() {
  // A repeated call stops here, so the level is ended as won only once.
  if (isWin_) return;
  isWin_ = true;
  LogInfo("Ch\xef\xbf\xbd" "c m?ng! WIn");
  EndLevelAsWon(name());
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv9_GameManager>("Lv9_GameManager")
                                               .Base<Behaviour>()
                                               .Field("fishPrefab", &Lv9_GameManager::fishPrefab)
                                               .Field("listSpawnPoint", &Lv9_GameManager::listSpawnPoint)
                                               .Field("listGame", &Lv9_GameManager::listGame)
                                               .Field("listMokri", &Lv9_GameManager::listMokri)
                                               .Field("indexWin", &Lv9_GameManager::indexWin)
                                               .Method("CheckWinCondition", &Lv9_GameManager::CheckWinCondition);
}  // namespace

}  // namespace game

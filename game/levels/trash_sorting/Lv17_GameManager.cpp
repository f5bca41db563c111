/*
 * Keeps the level's progress: bins left to place, items done and the win. Bins lower
 * trashBinToFalse, and items report through CheckItemDone, which unlocks the broom; the broom's
 * own check then reaches CheckWin, which starts the cheer and queues Win. Update runs beside this
 * chain and hands out hints from timeCounter, which dragged items set back to zero.
 */
#include "game/levels/trash_sorting/Lv17_GameManager.h"

#include <algorithm>

#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"
#include "game/mechanics/DollsCheer.h"
#include "game/shell/ShellCalls.h"
#include "engine/scene/InstanceClaim.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

Lv17_GameManager* Lv17_GameManager::Instance() { return Instances().Get<Lv17_GameManager>(); }

void Lv17_GameManager::Awake() {
  // A manager that fails the claim leaves here, so the scene warnings below come only from the one
  // that holds the instance.
  if (!engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject})) return;
  if (Items.empty()) LogWarning(name() + ": Lv17_GameManager has no Items set in the scene");
  if (!broom) LogWarning(name() + ": Lv17_GameManager needs its broom set in the scene, so the level cannot be won");
}

void Lv17_GameManager::CheckItemDone() {
  // An empty reference counts as done, so a missing entry cannot keep the broom locked; one live
  // item with isDone still false is enough to stop here.
  if (!std::all_of(Items.begin(), Items.end(), [](const Ref<TrashItem>& item) { return !item || item->isDone; })) return;
  if (GameObject* usable = broom.Get()) {
    if (Collider2D* collider = usable->GetComponent<Collider2D>()) collider->SetEnabled(true);
  }
  if (GameObject* hand = guildHand.Get()) hand->SetActive(true);
}

void Lv17_GameManager::Update() {
  // The clock stands still while a bin is unplaced. With popupInterval at 3, the first hint
  // therefore comes about three seconds after the last bin is counted.
  if (isWin || trashBinToFalse > 0) return;
  timeCounter += Time().deltaTime;
  if (timeCounter < popupInterval) return;
  // Set to zero rather than lowered by popupInterval, so one very long frame gives a single hint
  // and not a burst of them.
  timeCounter = 0.0f;
  std::vector<TrashItem*> waiting;
  for (const Ref<TrashItem>& entry : Items) {
    if (TrashItem* item = entry.Get(); item && !item->isDone) waiting.push_back(item);
  }
  // Random needs at least one candidate to index; with every piece done there is nothing to hint
  // at.
  if (waiting.empty()) return;
  waiting[static_cast<size_t>(Random().Range(0, static_cast<int>(waiting.size())))]->ShowHintPopup();
}

void Lv17_GameManager::CheckWin() {
  if (isWin || trashBinToFalse > 0) return;
  // Set before anything is started, so a repeated call cannot queue Win or the cheer again; it
  // also ends the hints in Update.
  isWin = true;
  Invoke("Win", kWinDelaySeconds);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->timeStop = true;
  PlaySfx(kCheerSound);
  PlaySfx(kCheerSound);
  DollsCheer::Jump(dollEffectWin);
}

void Lv17_GameManager::Win() {
  EndLevelAsWon(name());
  LogInfo("win winwin");
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv17_GameManager>("Lv17_GameManager")
                                               .Base<Behaviour>()
                                               .Field("dollEffectWin", &Lv17_GameManager::dollEffectWin)
                                               .Field("Items", &Lv17_GameManager::Items)
                                               .Field("trashBinToFalse", &Lv17_GameManager::trashBinToFalse)
                                               .Field("broom", &Lv17_GameManager::broom)
                                               .Field("guildHand", &Lv17_GameManager::guildHand)
                                               .Field("popupInterval", &Lv17_GameManager::popupInterval)
                                               .Method("Win", &Lv17_GameManager::Win)
                                               .Method("CheckWin", &Lv17_GameManager::CheckWin)
                                               .Method("CheckItemDone", &Lv17_GameManager::CheckItemDone);
}  // namespace

}  // namespace game

/*
 * Holds the shared state of the toy level and decides when it is won. The walking doll asks
 * CheckMokri whether toys remain, and a final piece that lands calls CheckWin, which needs every
 * condition at once: no bin outstanding, no toy left, all final pieces placed. It then starts the
 * cheer and leaves isWin and the end of the level to the delayed Win.
 */
#include "game/levels/toy_collecting/Lv24_GameManager.h"

#include <algorithm>

#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/toy_collecting/Lv24_TouchHandler.h"
#include "game/mechanics/DollsCheer.h"
#include "game/shell/ShellCalls.h"
#include "engine/scene/InstanceClaim.h"

namespace game {

using namespace engine;

Lv24_GameManager* Lv24_GameManager::Instance() { return Instances().Get<Lv24_GameManager>(); }

void Lv24_GameManager::Awake() {
  // A second copy leaves here, so only the manager that stays warns about its scene setup.
  if (!engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject})) return;
  if (listMokri.empty()) LogWarning(name() + ": Lv24_GameManager has no toys in listMokri");
  if (!lastGameObject) LogWarning(name() + ": Lv24_GameManager needs its lastGameObject set in the scene");
}

bool Lv24_GameManager::CheckMokri() {
  // A Ref turns false once its object is destroyed, so a toy counts until then: of three listed
  // toys with one destroyed, two stay and the answer is false.
  std::erase_if(listMokri, [](const Ref<GameObject>& toy) { return !toy; });
  return listMokri.empty();
}

void Lv24_GameManager::CheckWin() {
  if (isWin || trashBinToFalse > 0 || !CheckMokri()) return;
  const bool allPlaced = std::all_of(listLastGameObject.begin(), listLastGameObject.end(), [](const Ref<GameObject>& piece) {
    // An empty entry or one without a handler counts as not placed and blocks the win; an empty
    // list passes at once.
    const Lv24_TouchHandler* handler = piece ? piece->GetComponent<Lv24_TouchHandler>() : nullptr;
    return handler && handler->isPlaced;
  });
  if (!allPlaced) return;
  DollsCheer::Jump(dollEffectWin);
  if (Skeleton* doll = mokri.Get()) doll->SetAnimation(0, kCheerAnimation, true);
  PlaySfx(kCheerSound);
  // Found by name, so Win must stay registered below.
  Invoke("Win", kWinDelaySeconds);
}

void Lv24_GameManager::Win() {
  isWin = true;
  EndLevelAsWon(name());
  LogInfo("win winwin");
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv24_GameManager>("Lv24_GameManager")
                                               .Base<Behaviour>()
                                               .Field("particle", &Lv24_GameManager::particle)
                                               .Field("dollEffectWin", &Lv24_GameManager::dollEffectWin)
                                               .Field("trashBinToFalse", &Lv24_GameManager::trashBinToFalse)
                                               .Field("listMokri", &Lv24_GameManager::listMokri)
                                               .Field("listLastGameObject", &Lv24_GameManager::listLastGameObject)
                                               .Field("mokri", &Lv24_GameManager::mokri)
                                               .Field("lastGameObject", &Lv24_GameManager::lastGameObject)
                                               .Field("sortLayer", &Lv24_GameManager::sortLayer)
                                               .Method("Win", &Lv24_GameManager::Win)
                                               .Method("CheckWin", &Lv24_GameManager::CheckWin);
}  // namespace

}  // namespace game

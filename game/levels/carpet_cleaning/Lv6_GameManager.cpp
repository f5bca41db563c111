/*
 * Holds the state the carpet tools share: they read the step flags, add to the lists and call
 * ChangeStep or TryWin when a job is done. Update prunes destroyed objects from the lists, so an
 * empty list means that nothing of that kind is left. Winning passes through TryWin to Win, which
 * ends the level once.
 */
#include "game/levels/carpet_cleaning/Lv6_GameManager.h"

#include <algorithm>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

Lv6_GameManager* Lv6_GameManager::Instance() { return Instances().Get<Lv6_GameManager>(); }

void Lv6_GameManager::Awake() {
  // A refused second copy leaves here, before the check of its scene fields.
  if (!engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject})) {
    LogWarning(name() + ": a second Lv6_GameManager removes itself; the scene needs one");
    return;
  }
  if (!heart) LogWarning(name() + ": Lv6_GameManager needs heart set in the scene");
}

void Lv6_GameManager::Update() { RemoveNullOnList(); }

void Lv6_GameManager::RemoveNullOnList() {
  for (auto* list : {&dirtSpots, &water, &botgiat, &xabong}) {
    // A Ref tests false once its object is destroyed, so tools can destroy an object without
    // finding its entry. Entries that were null from the start go too.
    std::erase_if(*list, [](const Ref<GameObject>& entry) { return !entry; });
  }
}

// Takes the flags by reference and writes them directly. It does not check that `ended` was open,
// so it shows the heart on any call.
void Lv6_GameManager::ChangeStep(bool& ended, bool& begun) {
  ended = false;
  begun = true;
  EffectCatLove();
}

void Lv6_GameManager::EffectCatLove() {
  if (GameObject* shown = heart.Get()) shown->SetActive(true);
  // Invoke finds the method by this string, which must match the name registered at the end of the
  // file.
  Invoke("HideHeart", kHeartSeconds);
}

void Lv6_GameManager::HideHeart() {
  if (GameObject* shown = heart.Get()) shown->SetActive(false);
}

void Lv6_GameManager::TryWin(float stainFade) {
  // At or below 0 passes, so a last fade step that overshoots still counts.
  if (!xabong.empty() || !dirtSpots.empty() || stainFade > 0.0f) return;
  EffectCatLove();
  Win();
}

void Lv6_GameManager::Win() {
  if (isWin) return;
  // Set before the level is ended, so a further call returns above.
  isWin = true;
  EndLevelAsWon(kLevelName);
  LogInfo("lv6 win winwin");
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv6_GameManager>("Lv6_GameManager")
                                               .Base<Behaviour>()
                                               .Field("heart", &Lv6_GameManager::heart)
                                               .Field("dirtSpots", &Lv6_GameManager::dirtSpots)
                                               .Field("step1", &Lv6_GameManager::step1)
                                               .Field("step2", &Lv6_GameManager::step2)
                                               .Field("step3", &Lv6_GameManager::step3)
                                               .Field("step4", &Lv6_GameManager::step4)
                                               .Field("step5", &Lv6_GameManager::step5)
                                               .Method("HideHeart", &Lv6_GameManager::HideHeart);
}  // namespace

}  // namespace game

/*
 * Tracks the grooming tasks and starts the finale when none is left. Tools destroy objects or set
 * flags, Update tests the whole state each frame and then drops the destroyed entries from the
 * lists, and isWin stops a second start. The tools also call the cheer and dislike effects here,
 * and cut hairs are handed in one at a time through CutHair.
 */
#include "game/levels/doll_grooming/Lv5_GameStateManager.h"

#include <algorithm>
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
void DropDestroyed(std::vector<Ref<GameObject>>& list) {
  std::erase_if(list, [](const Ref<GameObject>& entry) { return !entry; });
}
}  // namespace

Lv5_GameStateManager* Lv5_GameStateManager::Instance() { return Instances().Get<Lv5_GameStateManager>(); }

void Lv5_GameStateManager::Awake() {
  // A refused copy returns before the field checks, so it does not also warn about missing fields.
  if (!engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject})) {
    LogWarning(name() + ": a second Lv5_GameStateManager removes itself; the scene needs one");
    return;
  }
  std::string missing;
  // Joins the names with commas: heart and videoFinale unset give "heart, videoFinale".
  const auto need = [&missing](bool present, const char* field) {
    if (!present) missing += std::string(missing.empty() ? "" : ", ") + field;
  };
  need(bool(heart), "heart");
  need(bool(animatorMokri), "animatorMokri");
  need(bool(videoFinale), "videoFinale");
  if (!missing.empty()) LogWarning(name() + ": Lv5_GameStateManager needs " + missing + " set in the scene");
}

void Lv5_GameStateManager::Update() {
  // Tests before the purge, so a list emptied by RemoveNullOnList below is first seen as empty
  // here on the next Update.
  if (AllTasksCompleted() && !isWin) StartFinale();
  RemoveNullOnList();
}

bool Lv5_GameStateManager::AllTasksCompleted() const {
  // A list the scene leaves empty counts as done from the start.
  return dirtSpots.empty() && wounds.empty() && teethStains.empty() && hairs.empty() && toothpasteApplied &&
         brushingDone && necklaceWorn;
}

void Lv5_GameStateManager::RemoveNullOnList() {
  // Pointers, so the member lists themselves are trimmed and not copies.
  for (auto* list : {&dirtSpots, &wounds, &teethStains, &hairs}) DropDestroyed(*list);
}

bool Lv5_GameStateManager::CutHair(const GameObject& hair) {
  const auto listed = std::find_if(hairs.begin(), hairs.end(),
                                   [&hair](const Ref<GameObject>& entry) { return entry.Get() == &hair; });
  if (listed == hairs.end()) return false;
  hairs.erase(listed);
  // Reached just after an erase, so an unlisted hair cannot cheer again on an empty list.
  if (hairs.empty()) EffectCatLove();
  return true;
}

void Lv5_GameStateManager::EffectCatLove() {
  PlaySfx(kCheerSound);
  if (GameObject* shown = heart.Get()) shown->SetActive(true);
  if (Animator* doll = animatorMokri.Get()) doll->Play(kCheerState);
  // Invoked by name; HideHeart is registered as a method below.
  Invoke("HideHeart", kHeartSeconds);
}

void Lv5_GameStateManager::EffectDislike() {
  if (Animator* doll = animatorMokri.Get()) doll->Play(kDislikeState);
}

void Lv5_GameStateManager::HideHeart() {
  if (GameObject* shown = heart.Get()) shown->SetActive(false);
}

void Lv5_GameStateManager::StartFinale() {
  if (VideoFinale* finale = videoFinale.Get()) finale->StartFinale();
  // Set even without a videoFinale, so Update does not come back here and the sound below plays
  // once.
  isWin = true;
  PlaySfx(kTasksDoneSound);
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<Lv5_GameStateManager>("Lv5_GameStateManager")
        .Base<Behaviour>()
        .Field("heart", &Lv5_GameStateManager::heart)
        .Field("animatorMokri", &Lv5_GameStateManager::animatorMokri)
        .Field("dirtSpots", &Lv5_GameStateManager::dirtSpots)
        .Field("wounds", &Lv5_GameStateManager::wounds)
        .Field("teethStains", &Lv5_GameStateManager::teethStains)
        .Field("hairs", &Lv5_GameStateManager::hairs)
        .Field("videoFinale", &Lv5_GameStateManager::videoFinale)
        .Method("EffectCatLove", &Lv5_GameStateManager::EffectCatLove)
        .Method("HideHeart", &Lv5_GameStateManager::HideHeart)
        .Method("RemoveNullOnList", &Lv5_GameStateManager::RemoveNullOnList);
}  // namespace

}  // namespace game

/*
 * Runs two independent routines on contacts in step 3: one works up suds from the carpet, the
 * other swaps detergent for suds. Each has its own busy flag, so one can run while the other
 * waits. Both add to the manager's `xabong`, and the working-up routine decides when the step is
 * over.
 */
#include "game/levels/carpet_cleaning/Lv6_MayChaTham.h"

#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void Lv6_MayChaTham::OnTriggerStay(Collider& other) {
  const Lv6_GameManager* manager = Lv6_GameManager::Instance();
  if (!manager || !manager->step3) return;
  if (Tagged(other, tagSpawn) && !isSpawning_) StartCoroutine(SpawnWithDelay(Ref<Collider>(&other)));
  if (Tagged(other, tagDespawn) && !isDeSpawning_) StartCoroutine(DespawnWithDelay(Ref<GameObject>(&other.gameObject())));
}

Routine Lv6_MayChaTham::SpawnWithDelay(Ref<Collider> touched) {
  isSpawning_ = true;
  Lv6_GameManager* manager = Lv6_GameManager::Instance();
  // Tested before the distance check, so a machine held still on the carpet can also finish the
  // step. With 25 detergent objects turned into 25 suds, the count of 20 is met, but the step
  // waits until the last detergent entry has been pruned.
  if (manager && manager->xabong.size() >= kSudsNeeded && manager->botgiat.empty()) {
    manager->ChangeStep(manager->step3, manager->step4);
  }
  const GameObject* suds = objSpawn.Get();
  // The limit is tested before adding: 30 lying still allows one more, so working up stops at 31.
  // Swapped detergent is not limited.
  if (manager && suds && touched && MovedSinceLastSpawn(spawnDistance) && manager->xabong.size() <= kMaxWorkedUp) {
    manager->xabong.emplace_back(LayOnCarpet(*suds, *touched, offsetPosSpawn));
    MarkSpawn();
  }
  co_await WaitForSeconds(spawnInterval);
  isSpawning_ = false;
}

Routine Lv6_MayChaTham::DespawnWithDelay(Ref<GameObject> touched) {
  isDeSpawning_ = true;
  Lv6_GameManager* manager = Lv6_GameManager::Instance();
  GameObject* detergent = touched.Get();
  if (manager && detergent) {
    // Laid exactly where the detergent was, with no offset, distance test or MarkSpawn, so
    // swapping does not disturb the spacing of worked-up suds. The position is read before the
    // detergent is destroyed.
    if (const GameObject* suds = objSpawn.Get()) manager->xabong.emplace_back(LayAt(*suds, detergent->transform().position()));
    Destroy(detergent);
  }
  co_await WaitForSeconds(despawnInterval);
  isDeSpawning_ = false;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv6_MayChaTham>("Lv6_MayChaTham")
                                               .Base<Lv6_CarpetTool>()
                                               .Field("tagSpawn", &Lv6_MayChaTham::tagSpawn)
                                               .Field("tagDespawn", &Lv6_MayChaTham::tagDespawn)
                                               .Field("objSpawn", &Lv6_MayChaTham::objSpawn)
                                               .Field("spawnInterval", &Lv6_MayChaTham::spawnInterval)
                                               .Field("despawnInterval", &Lv6_MayChaTham::despawnInterval)
                                               .Field("spawnDistance", &Lv6_MayChaTham::spawnDistance)
                                               .Field("offsetPosSpawn", &Lv6_MayChaTham::offsetPosSpawn);
}  // namespace

}  // namespace game

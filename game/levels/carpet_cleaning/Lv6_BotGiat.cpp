/*
 * Lays detergent in answer to trigger contacts: an accepted contact starts a routine that tests
 * the count, may lay one object and then waits. isSpawning_ stays set through the wait, so
 * contacts in that time start nothing. The manager's step2 flag admits contacts, and the routine
 * itself closes that step.
 */
#include "game/levels/carpet_cleaning/Lv6_BotGiat.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void Lv6_BotGiat::ShowWork(bool shown) {
  if (GameObject* stream = particle.Get()) stream->SetActive(shown);
}

void Lv6_BotGiat::OnTriggerStay(Collider& other) {
  const Lv6_GameManager* manager = Lv6_GameManager::Instance();
  if (manager && manager->step2 && Tagged(other, tagContact) && !isSpawning_) {
    StartCoroutine(SpawnWithDelay(Ref<Collider>(&other)));
  }
}

Routine Lv6_BotGiat::SpawnWithDelay(Ref<Collider> touched) {
  isSpawning_ = true;
  Lv6_GameManager* manager = Lv6_GameManager::Instance();
  // Tested before laying, so the 25th object does not end the step; the next run does. With step2
  // then false no new run starts, so this change happens once.
  if (manager && countSpawn >= kDetergentNeeded) manager->ChangeStep(manager->step2, manager->step3);
  const GameObject* detergent = objSpawn.Get();
  // A run that lays nothing, for instance because the bottle has not moved far enough, still waits
  // out the interval.
  if (manager && detergent && touched && MovedSinceLastSpawn(spawnDistance)) {
    manager->botgiat.emplace_back(LayOnCarpet(*detergent, *touched, offsetPosSpawn));
    ++countSpawn;
    MarkSpawn();
  }
  co_await WaitForSeconds(spawnInterval);
  isSpawning_ = false;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv6_BotGiat>("Lv6_BotGiat")
                                               .Base<Lv6_CarpetTool>()
                                               .Field("tagContact", &Lv6_BotGiat::tagContact)
                                               .Field("objSpawn", &Lv6_BotGiat::objSpawn)
                                               .Field("particle", &Lv6_BotGiat::particle)
                                               .Field("spawnInterval", &Lv6_BotGiat::spawnInterval)
                                               .Field("spawnDistance", &Lv6_BotGiat::spawnDistance)
                                               .Field("offsetPosSpawn", &Lv6_BotGiat::offsetPosSpawn);
}  // namespace

}  // namespace game

/*
 * Serves two separate steps with one hose: in step 1 carpet contacts leave wet marks, and in step
 * 4 contacts with tagged objects remove them. Each job has its own routine and busy flag, and the
 * manager's flags choose which may start. Progress is read from the manager's lists, where `water`
 * counts the marks and `xabong` holds the suds still to rinse.
 */
#include "game/levels/carpet_cleaning/Lv6_VoiNuoc.h"

#include "engine/core/Log.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void Lv6_VoiNuoc::ShowWork(bool shown) {
  // Either jet may be unset; the other still switches.
  for (const Ref<GameObject>& jet : {particle, particle2}) {
    if (GameObject* shownJet = jet.Get()) shownJet->SetActive(shown);
  }
}

void Lv6_VoiNuoc::OnTriggerStay(Collider& other) {
  const Lv6_GameManager* manager = Lv6_GameManager::Instance();
  if (!manager) return;
  if (manager->step1 && Tagged(other, tagContact) && !isSpawning_) StartCoroutine(SpawnWithDelay());
  if (manager->step4 && (Tagged(other, tagDespawn) || Tagged(other, tagDespawn2)) && !isDeSpawning_) {
    StartCoroutine(DespawnWithDelay(Ref<GameObject>(&other.gameObject())));
  }
}

Routine Lv6_VoiNuoc::SpawnWithDelay() {
  isSpawning_ = true;
  if (Lv6_GameManager* manager = Lv6_GameManager::Instance()) {
    // Only a far enough move leaves a mark, but the step test below runs either way.
    if (MovedSinceLastSpawn(spawnDistance)) {
      // Painting is optional: without a painter the mark still counts towards the step.
      if (WaterPainter* painter = waterPainter.Get()) painter->Paint(transform().position());
      MarkSpawn();
      // The list holds object references and the manager prunes null ones, so each mark needs a
      // real object to stay counted. The painted water itself is not in the list.
      manager->water.emplace_back(GameObject::Create("DummyWater"));
      LogInfo("sit nuoc");
    }
    if (Wetted(*manager) && manager->xabong.empty()) manager->ChangeStep(manager->step1, manager->step2);
    if (manager->dirtSpots.empty() && Wetted(*manager)) manager->ChangeStep(manager->step4, manager->step5);
  }
  co_await WaitForSeconds(spawnInterval);
  isSpawning_ = false;
}

Routine Lv6_VoiNuoc::DespawnWithDelay(Ref<GameObject> touched) {
  isDeSpawning_ = true;
  // The suds' entry stays in `xabong` until the manager's next Update, so the list is read only
  // after the wait. With the default 0.3 s, the last suds are normally pruned by then and step 5
  // can open.
  if (GameObject* rinsed = touched.Get()) Destroy(rinsed);
  co_await WaitForSeconds(despawnInterval);
  isDeSpawning_ = false;
  // Fetched after the wait, since the manager may have gone meanwhile. If suds remain, step 4
  // stays open and the next contact starts another run.
  Lv6_GameManager* manager = Lv6_GameManager::Instance();
  if (manager && manager->xabong.empty() && Wetted(*manager)) manager->ChangeStep(manager->step4, manager->step5);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv6_VoiNuoc>("Lv6_VoiNuoc")
                                               .Base<Lv6_CarpetTool>()
                                               .Field("tagContact", &Lv6_VoiNuoc::tagContact)
                                               .Field("tagDespawn", &Lv6_VoiNuoc::tagDespawn)
                                               .Field("tagDespawn2", &Lv6_VoiNuoc::tagDespawn2)
                                               .Field("particle", &Lv6_VoiNuoc::particle)
                                               .Field("particle2", &Lv6_VoiNuoc::particle2)
                                               .Field("spawnInterval", &Lv6_VoiNuoc::spawnInterval)
                                               .Field("despawnInterval", &Lv6_VoiNuoc::despawnInterval)
                                               .Field("spawnDistance", &Lv6_VoiNuoc::spawnDistance)
                                               .Field("waterSpawnRequired", &Lv6_VoiNuoc::waterSpawnRequired)
                                               .Field("waterPainter", &Lv6_VoiNuoc::waterPainter);
}  // namespace

}  // namespace game

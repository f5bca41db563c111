/*
 * Turns the broom's trigger contacts in step 5 into routines that remove dirt or fade the stain.
 * Both kinds wait despawnInterval and then hand the stain's fade to the manager's TryWin, which
 * checks it together with the lists.
 */
#include "game/levels/carpet_cleaning/Lv6_Choi.h"

#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void Lv6_Choi::OnTriggerStay(Collider& other) {
  const Lv6_GameManager* manager = Lv6_GameManager::Instance();
  if (!manager || !manager->step5) return;
  if ((Tagged(other, tagContact) || Tagged(other, tagContact2)) && !isDeSpawning) {
    StartCoroutine(DespawnWithDelay(Ref<GameObject>(&other.gameObject())));
  }
  if (Tagged(other, tagDecalProject)) StartCoroutine(ReduceOpacityDecalWithDelay());
}

Routine Lv6_Choi::DespawnWithDelay(Ref<GameObject> touched) {
  isDeSpawning = true;
  // Destroying the spot does not touch the manager's lists; its Update drops the dead entry. The
  // wait below gives it time to do so before the final test counts what is left.
  if (GameObject* dirt = touched.Get()) Destroy(dirt);
  co_await WaitForSeconds(despawnInterval);
  isDeSpawning = false;
  FinalTest();
}

Routine Lv6_Choi::ReduceOpacityDecalWithDelay() {
  isDeSpawning = true;
  // From a fade of 1, steps of 0.025 take about 40 contacts to reach 0.
  if (DecalProjector* stain = decalProjector.Get()) stain->SetFadeFactor(stain->fadeFactor() - kFadeStep);
  co_await WaitForSeconds(despawnInterval);
  isDeSpawning = false;
  FinalTest();
}

void Lv6_Choi::FinalTest() const {
  const DecalProjector* stain = decalProjector.Get();
  // Without a projector the fade counts as 0, so a scene with no stain can still be won.
  if (Lv6_GameManager* manager = Lv6_GameManager::Instance()) manager->TryWin(stain ? stain->fadeFactor() : 0.0f);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv6_Choi>("Lv6_Choi")
                                               .Base<Lv6_CarpetTool>()
                                               .Field("tagContact", &Lv6_Choi::tagContact)
                                               .Field("tagContact2", &Lv6_Choi::tagContact2)
                                               .Field("tagDecalProject", &Lv6_Choi::tagDecalProject)
                                               .Field("decalProjector", &Lv6_Choi::decalProjector)
                                               .Field("despawnInterval", &Lv6_Choi::despawnInterval);
}  // namespace

}  // namespace game

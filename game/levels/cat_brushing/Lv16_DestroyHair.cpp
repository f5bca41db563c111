/*
 * Gives a fallen hair a solid collider when it enters the trigger, then hides it after a delay.
 */
#include "game/levels/cat_brushing/Lv16_DestroyHair.h"

#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void Lv16_DestroyHair::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag(kHairTag)) return;
  other.SetIsTrigger(false);
  StartCoroutine(DeactiveHair(kVanishDelay, Ref<GameObject>(&other.gameObject())));
}

Routine Lv16_DestroyHair::DeactiveHair(float delay, Ref<GameObject> hair) {
  co_await WaitForSeconds(delay);
  // The hair may be destroyed during the wait, so the Ref is tested before use.
  if (hair) hair->SetActive(false);
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<Lv16_DestroyHair>("Lv16_DestroyHair").Base<Behaviour>();
}  // namespace

}  // namespace game

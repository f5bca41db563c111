/*
 * Decides on release whether the band-aid is refused, sent back or used up, testing the dirt list
 * before looking for a wound; without a manager the dirt test is skipped.
 */
#include "game/levels/doll_grooming/Lv5_Band_Aid.h"

#include "engine/core/Log.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/doll_grooming/Lv5_GameStateManager.h"
#include "game/levels/doll_grooming/ToolReach.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

GameObject* Lv5_Band_Aid::TouchedWound() const {
  // Looks through everything touched, so a wound counts even when another collider comes first.
  for (Collider2D* touched : AllTouched(*this)) {
    if (touched->CompareTag(kWoundTag)) return &touched->gameObject();
  }
  return nullptr;
}

void Lv5_Band_Aid::InteractOnMouseUp() {
  Lv5_GameStateManager* manager = Lv5_GameStateManager::Instance();
  if (manager && !manager->dirtSpots.empty()) {
    LogInfo("Chay anim khong thich cua Meo");
    manager->EffectDislike();
    transform().SetPosition(startPosition);
    return;
  }
  GameObject* wound = TouchedWound();
  if (!wound) {
    transform().SetPosition(startPosition);
    return;
  }
  Destroy(wound);
  // The lines below still use this object's transform, so they rely on it lasting until the hook
  // returns.
  Destroy(&gameObject());
  if (manager) manager->EffectCatLove();
  PlaySfx(kApplySound);
  KillHintHighlight();
  if (ParticleSystem* sparkle = particle.Get()) {
    sparkle->transform().SetPosition(transform().position());
    sparkle->Play();
  }
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<Lv5_Band_Aid>("Lv5_Band_Aid").Base<DragAndInteract>().Field("particle", &Lv5_Band_Aid::particle);
}  // namespace

}  // namespace game

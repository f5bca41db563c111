/*
 * Removes at most one stain per drag frame, and on release checks the manager's list to give one
 * cheer.
 */
#include "game/levels/doll_grooming/Lv5_CleanTeeth.h"

#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/doll_grooming/Lv5_GameStateManager.h"
#include "game/levels/doll_grooming/ToolReach.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Lv5_CleanTeeth::InteractOnMouseMove() {
  Collider2D* stain = FirstTouched(*this);
  if (!stain) return;
  PlaySfxUnlessSounding(kScrubSound);
  Destroy(&stain->gameObject());
  KillHintHighlight();
}

void Lv5_CleanTeeth::InteractOnMouseUp() {
  Lv5_GameStateManager* manager = Lv5_GameStateManager::Instance();
  // A destroyed stain stays listed until the manager's Update drops it; a release before that
  // gives no cheer, and a later one can. With isTeethStainss set, further releases change nothing
  // here.
  if (!manager || !manager->teethStains.empty() || isTeethStainss) return;
  isTeethStainss = true;
  manager->EffectCatLove();
  if (ParticleSystem* effect = effectDone.Get()) effect->Play();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv5_CleanTeeth>("Lv5_CleanTeeth")
                                               .Base<DragAndInteract>()
                                               .Field("effectDone", &Lv5_CleanTeeth::effectDone);
}  // namespace

}  // namespace game

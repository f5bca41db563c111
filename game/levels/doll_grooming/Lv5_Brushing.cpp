/*
 * Wipes at most one dirt spot per drag frame and gives a single cheer once the manager's list has
 * emptied, while the press and release hooks switch the hand guide.
 */
#include "game/levels/doll_grooming/Lv5_Brushing.h"

#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/doll_grooming/Lv5_GameStateManager.h"
#include "game/levels/doll_grooming/ToolReach.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Lv5_Brushing::InteractOnMouseDown() { ShowHandGuide(true); }
void Lv5_Brushing::InteractOnMouseUp() { ShowHandGuide(false); }

void Lv5_Brushing::ShowHandGuide(bool shown) {
  if (GameObject* guide = handGuideInfinity.Get()) guide->SetActive(shown);
}

void Lv5_Brushing::InteractOnMouseMove() {
  if (Collider2D* spot = FirstTouched(*this)) {
    PlaySfxUnlessSounding(kWipeSound);
    Destroy(&spot->gameObject());
    KillHintHighlight();
  }
  Lv5_GameStateManager* manager = Lv5_GameStateManager::Instance();
  // A spot destroyed above is still listed until the manager's Update drops it, so the cheer for
  // the last one comes on a later drag frame; isDirtSpots keeps further frames from repeating it.
  if (manager && manager->dirtSpots.empty() && !isDirtSpots) {
    isDirtSpots = true;
    manager->EffectCatLove();
    if (ParticleSystem* effect = effectDone.Get()) effect->Play();
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv5_Brushing>("Lv5_Brushing")
                                               .Base<DragAndInteract>()
                                               .Field("effectDone", &Lv5_Brushing::effectDone)
                                               .Field("handGuideInfinity", &Lv5_Brushing::handGuideInfinity);
}  // namespace

}  // namespace game

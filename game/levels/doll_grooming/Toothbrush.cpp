/*
 * Counts brush strokes from trigger contacts rather than from the drag; the drag hooks only switch
 * the flag that lets a contact start the sound. Contacts raise a counter until the required one
 * calls FinishBrushing, which changes the picture and tells the manager. The sound is stopped
 * either at once by the release or later by the StopSound call that the end of a contact queues.
 */
#include "game/levels/doll_grooming/Toothbrush.h"

#include "engine/physics/BoxCollider2D.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/doll_grooming/Lv5_GameStateManager.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Toothbrush::InteractOnMouseMove() { isPlaySFX = true; }

void Toothbrush::InteractOnMouseUp() {
  isPlaySFX = false;
  StopSfx();
}

void Toothbrush::StopSound() { StopSfx(); }

void Toothbrush::OnTriggerEnter2D(Collider2D& other) {
  Lv5_GameStateManager* manager = Lv5_GameStateManager::Instance();
  // A missing manager drops the contact as well, so the lines below can use the pointer without
  // another test.
  if (!layerInteract.Contains(other.gameObject().layer()) || !manager || !manager->teethStains.empty()) return;
  if (!SfxSounding() && isPlaySFX) {
    // Without the cancel, a stop queued by a contact that ended less than 1 s ago would cut off
    // the sound that starts here.
    CancelInvoke("StopSound");
    PlaySfx(kBrushSound);
  }
  KillHintHighlight();
  if (const GameObject* foam = foamPrefab.Get()) Destroy(Instantiate(*foam, &other.transform()), kFoamSeconds);
  // The test for equality makes the finish run once: with 20 required, the 20th contact gives 20
  // == 20, while a 21st would give 21 and no longer match. The count is raised first, so a
  // requirement of 0 would never be met.
  if (++brushCount == requiredBrushes) FinishBrushing(*manager);
}

// Each reference is tested on its own, so one left empty skips only its own effect and the
// remaining steps still run.
void Toothbrush::FinishBrushing(Lv5_GameStateManager& manager) {
  manager.brushingDone = true;
  if (SpriteRenderer* teeth = toothYellow.Get()) teeth->sprite = toothWhite;
  if (GameObject* onTheTeeth = paste.Get()) onTheTeeth->SetActive(false);
  if (BoxCollider2D* box = GetComponent<BoxCollider2D>()) box->SetEnabled(false);
  manager.EffectCatLove();
  if (ParticleSystem* effect = effectDoneBrush.Get()) effect->Play();
}

// There is no layer test here, so the end of contact with any collider queues the stop.
void Toothbrush::OnTriggerExit2D(Collider2D&) { Invoke("StopSound", kStopSoundDelay); }

namespace {
[[maybe_unused]] const auto registration = RegisterType<Toothbrush>("Toothbrush")
                                               .Base<DragAndInteract>()
                                               .Field("foamPrefab", &Toothbrush::foamPrefab)
                                               .Field("requiredBrushes", &Toothbrush::requiredBrushes)
                                               .Field("toothYellow", &Toothbrush::toothYellow)
                                               .Field("toothWhite", &Toothbrush::toothWhite)
                                               .Field("paste", &Toothbrush::paste)
                                               .Field("effectDoneBrush", &Toothbrush::effectDoneBrush)
                                               .Method("StopSound", &Toothbrush::StopSound);
}  // namespace

}  // namespace game

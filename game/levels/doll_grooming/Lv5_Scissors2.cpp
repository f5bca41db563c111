/*
 * Turns a drag into cuts: each move hook probes for one hair around the scissors, hands it to Cut
 * and then to the level's manager, while the release hook decides where the tool comes to rest.
 * The hair's layer links the steps, because a cut hair leaves the layer the probe searches and so
 * makes room for the next one.
 */
#include "game/levels/doll_grooming/Lv5_Scissors2.h"

#include "engine/core/LayerNames.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/doll_grooming/Lv5_GameStateManager.h"
#include "game/levels/doll_grooming/ToolReach.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

namespace {
const Vector2 kFallImpulse(0.5f, -1.0f);
}  // namespace

void Lv5_Scissors2::Awake() { _animator = GetComponent<Animator>(); }

void Lv5_Scissors2::SetCutting(bool cutting) {
  if (Animator* animator = _animator.Get()) animator->SetBool(kCutParameter, cutting);
}

void Lv5_Scissors2::InteractOnMouseMove() {
  PlaySfxUnlessSounding(kSnipSound);
  SetCutting(true);
  // At most one hair is cut per call; with two in reach, the second is found by the next call,
  // provided layerInteract leaves out "Default".
  Collider2D* touched = FirstTouched(*this);
  if (!touched) return;
  GameObject& hair = touched->gameObject();
  Cut(hair);
  if (Lv5_GameStateManager* manager = Lv5_GameStateManager::Instance()) manager->CutHair(hair);
  KillHintHighlight();
}

void Lv5_Scissors2::Cut(GameObject& hair) {
  hair.SetLayer(Layers().NameToLayer("Default"));
  if (SpriteRenderer* sprite = hair.GetComponent<SpriteRenderer>()) sprite->sortingOrder = kCutHairOrder;
  Rigidbody2D* body = hair.GetComponent<Rigidbody2D>();
  // Layer and draw order are already changed here, and the caller still reports the hair to the
  // manager, so a hair with no body goes through as cut although it stays in place.
  if (!body) {
    LogWarning(hair.name() + ": a hair needs a Rigidbody2D to fall when it is cut");
    return;
  }
  // The switch to dynamic comes before the impulse, since a body that isn't dynamic does not
  // respond to forces.
  body->SetBodyType(RigidbodyType2D::Dynamic);
  body->SetDrag(kCutHairDrag);
  body->AddForce(kFallImpulse, ForceMode2D::Impulse);
}

void Lv5_Scissors2::InteractOnMouseUp() {
  // This is a fresh probe, not a memory of the drag: hairs cut on the way have changed layer, so
  // the wait applies when another hair on layerInteract is in reach at the release.
  if (FirstTouched(*this)) {
    LogInfo("chammmmmmmmmmmm");
    Invoke("BackPosStart", kRestSeconds);
    KillHintHighlight();
  } else {
    transform().SetPosition(startPosition);
    LogInfo("ko chammmmmmmmmmmm, chay anim ko thich");
  }
  SetCutting(false);
}

void Lv5_Scissors2::BackPosStart() {
  transform().SetPosition(startPosition);
  SetCutting(false);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv5_Scissors2>("Lv5_Scissors2")
                                               .Base<DragAndInteract>()
                                               .Method("BackPosStart", &Lv5_Scissors2::BackPosStart);
}  // namespace

}  // namespace game

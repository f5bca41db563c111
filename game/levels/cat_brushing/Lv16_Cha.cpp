/*
 * Takes hairs off the cat in small batches. Update calls Interact while canInteract is set;
 * Interact searches a circle around the head, sends each hair it takes to Fall or Stick, counts
 * it, and then starts the cooldown that holds the next search back. HairTaken compares the running
 * count with the manager's list and reports the win.
 */
#include "game/levels/cat_brushing/Lv16_Cha.h"

#include "engine/core/LayerNames.h"
#include "engine/core/RandomSource.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/cat_brushing/Lv16_GameManager.h"

namespace game {

using namespace engine;

namespace {
const Vector2 kFallImpulse(0.5f, -1.0f);
}  // namespace

void Lv16_Cha::Update() {
  if (canInteract) Interact();
}

void Lv16_Cha::Interact() {
  const Vector3 here = transform().position();
  int taken = 0;
  for (Collider2D* hair : Physics2D::OverlapCircleAll(Vector2(here.x, here.y), kReach, layer)) {
    // Only taken hairs use up the limit; colliders skipped by the body test below do not.
    if (taken >= maxInteractCount) break;
    const Rigidbody2D* body = hair->GetComponent<Rigidbody2D>();
    if (!body || body->bodyType() != RigidbodyType2D::Kinematic) continue;
    // A draw of 0.7 falls, while 0.3 or exactly 0.5 sticks.
    if (Random().value() > kFallChance) {
      Fall(*hair);
    } else {
      Stick(*hair);
    }
    ++taken;
    HairTaken();
  }
  StartCoroutine(InteractCooldown());
}

void Lv16_Cha::Fall(Collider2D& hair) {
  // Not tested for null, since Interact passes only hairs whose body it has found; the same holds
  // in Stick.
  Rigidbody2D* body = hair.GetComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::Dynamic);
  hair.gameObject().SetLayer(Layers().NameToLayer("Default"));
  if (SpriteRenderer* picture = hair.GetComponent<SpriteRenderer>()) picture->sortingOrder = kFallenOrder;
  hair.SetIsTrigger(true);
  body->SetDrag(kFallenDrag);
  body->AddForce(kFallImpulse, ForceMode2D::Impulse);
}

void Lv16_Cha::Stick(Collider2D& hair) {
  Rigidbody2D* body = hair.GetComponent<Rigidbody2D>();
  hair.transform().SetParent(&transform(), true);
  body->SetBodyType(RigidbodyType2D::Kinematic);
  body->SetVelocity(Vector2::zero());
  body->SetDrag(0.0f);
  // A stuck hair stays kinematic, so the body test in Interact would accept it again; with its
  // collider off the search no longer finds it and it is counted once.
  hair.SetEnabled(false);
}

void Lv16_Cha::HairTaken() {
  ++countHairDrop;
  Lv16_GameManager* manager = Lv16_GameManager::Instance();
  // With 3 hairs listed, counts 1 and 2 return here and the third goes on to the win.
  if (!manager || countHairDrop < static_cast<int>(manager->hairs.size())) return;
  manager->CheckWin();
  if (Collider2D* brush = GetComponentInParent<Collider2D>()) brush->SetEnabled(false);
}

Routine Lv16_Cha::InteractCooldown() {
  canInteract = false;
  co_await WaitForSeconds(interactCooldown);
  canInteract = true;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv16_Cha>("Lv16_Cha")
                                               .Base<Behaviour>()
                                               .Field("maxInteractCount", &Lv16_Cha::maxInteractCount)
                                               .Field("interactCooldown", &Lv16_Cha::interactCooldown)
                                               .Field("layer", &Lv16_Cha::layer);
}  // namespace

}  // namespace game

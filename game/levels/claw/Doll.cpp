/*
 * Carries a doll from its drop to either a hole or a fetch. Drop frees it from its parent and
 * starts a timed miss check; trigger contacts go to OnContact, which places the doll or asks the
 * level's pickerHand to fetch it. Once isPlacedCorrectly is set, contacts and miss checks are
 * ignored.
 */
#include "game/levels/claw/Doll.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/claw/Lv51_GameManager.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void Doll::Awake() {
  rb_ = Ref<Rigidbody2D>(GetComponent<Rigidbody2D>());
  if (Rigidbody2D* body = rb_.Get()) {
    body->SetGravityScale(0.0f);
  } else {
    LogWarning(name() + ": a Doll needs a Rigidbody2D on its object");
  }
}

void Doll::Drop() {
  Rigidbody2D* body = rb_.Get();
  if (body) body->SetAngularVelocity(0.0f);
  isFalling = true;
  transform().SetParent(nullptr);
  // Old motion is cleared before gravity is turned on, so the fall starts from rest.
  if (body) {
    body->SetVelocity(Vector2::zero());
    body->SetGravityScale(kFallGravityScale);
  }
  // A check from an earlier drop is removed first, so the full time counts from this one.
  CancelInvoke("CheckTimeMissDoll");
  Invoke("CheckTimeMissDoll", kMissSeconds);
}

void Doll::OnFetched() {
  isGround = false;
  CancelInvoke("CheckTimeMissDoll");
}

void Doll::OnContact(const Collider2D& other) {
  if (isPlacedCorrectly) return;
  Lv51_GameManager* level = Lv51_GameManager::Instance();
  // Set at once, so stay events during the settling time cannot schedule OnStaticRB again.
  if (other.CompareTag(kHoleTag)) {
    isPlacedCorrectly = true;
    CancelInvoke("CheckTimeMissDoll");
    Invoke("OnStaticRB", kSettleSeconds);
  } else if (other.CompareTag(kGroundTag) && !isGround) {
    // Stay events repeat on the ground; isGround lets only the first through until OnFetched
    // clears it.
    PlaySfx(kGroundSound);
    isGround = true;
    if (level && level->pickerHand) level->pickerHand->PickUpDoll(*this);
  }
}

void Doll::CheckTimeMissDoll() {
  if (isPlacedCorrectly) return;
  Lv51_GameManager* level = Lv51_GameManager::Instance();
  if (level && level->pickerHand) level->pickerHand->PickUpDoll(*this);
}

void Doll::OnStaticRB() {
  if (Lv51_GameManager* level = Lv51_GameManager::Instance()) level->OnDollPlacedCorrectly(*this);
  if (Rigidbody2D* body = rb_.Get()) body->SetBodyType(RigidbodyType2D::Static);
  PlaySfx(kPlacedSound);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Doll>("Doll")
                                               .Base<Behaviour>()
                                               .Method("CheckTimeMissDoll", &Doll::CheckTimeMissDoll)
                                               .Method("OnStaticRB", &Doll::OnStaticRB);
}  // namespace

}  // namespace game

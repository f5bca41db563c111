/*
 * Takes one fish from hook to hook until it is eaten or breaks. AttachToHook makes the joint and
 * the rope, Update lengthens the joint, and CutRope removes both, whether a swipe, Eaten or
 * BreakAndRespawn calls it. The flags isCut, isBreaking, hasBreak and isDone decide which contacts
 * still count. A ground hit runs two routines in turn: StartBreakDelay, which CancelBreak can
 * stop, then BreakAndRespawn, which it no longer reaches. Eaten and BreakAndRespawn both end by
 * turning to Lv9_GameManager for what comes next.
 */
#include "game/levels/fish_ropes/FishController.h"

#include <cmath>

#include "engine/anim/Skeleton.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"
#include "game/levels/fish_ropes/Lv9_GameManager.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

namespace {
// The stage's characters cry once, then stand idle again.
void MakeCry(const GameObject& characters) {
  for (Transform* child : characters.transform().children()) {
    Skeleton* skeleton = child->GetComponentInChildren<Skeleton>();
    if (!skeleton) continue;
    LogInfo(child->name() + " tear");
    if (const auto tear = skeleton->SetAnimation(0, "tear", false)) {
      // The callback holds a Ref, not the raw pointer, because the skeleton may be gone by the
      // time the cry ends.
      tear->OnComplete([crying = Ref<Skeleton>(skeleton)] {
        if (Skeleton* again = crying.Get()) again->SetAnimation(0, "idle", true);
      });
    }
  }
}
}  // namespace

void FishController::Awake() {
  col_ = Ref<Collider2D>(GetComponent<Collider2D>());
  sr_ = Ref<SpriteRenderer>(GetComponent<SpriteRenderer>());
  if (!col_ || !GetComponent<Rigidbody2D>()) LogWarning(name() + ": a fish needs a Rigidbody2D and a Collider2D");
}

void FishController::AttachToHook(GameObject& hook) {
  if (joint_) return;
  currentHook_ = Ref<GameObject>(&hook);
  const Vector3 hookAt = hook.transform().position();
  const Vector3 away = transform().position() - hookAt;
  // A fish exactly on its hook has no direction to normalize, so it gets zero and is placed on the
  // hook itself rather than 0.1 away.
  const Vector3 direction = away.magnitude() > 0.00001f ? away.normalized() : Vector3::zero();
  const Vector3 placed = hookAt + direction * kHookGap;
  transform().SetPosition(Vector3(placed.x, placed.y, 0.0f));

  DistanceJoint2D* tie = gameObject().AddComponent<DistanceJoint2D>();
  Rigidbody2D* hookBody = hook.GetComponent<Rigidbody2D>();
  if (!hookBody) LogWarning(hook.name() + ": a hook needs a Rigidbody2D for a fish to hang from it");
  tie->connectedBody = Ref<Rigidbody2D>(hookBody);
  // Turned off before the distance is set, so that the joint keeps the 0 given here as the start
  // of the growth in Update.
  tie->SetAutoConfigureDistance(false);
  tie->SetDistance(0.0f);
  tie->SetEnableCollision(false);
  joint_ = Ref<DistanceJoint2D>(tie);

  const GameObject* prefab = ropePrefab.Get();
  if (!prefab) {
    LogWarning(name() + ": no rope prefab, so the fish hangs by no rope that can be cut");
    return;
  }
  const Lv9_GameManager* level = Lv9_GameManager::Instance();
  GameObject* stage = level ? level->currentStage() : nullptr;
  // Made under the stage's root, the rope disappears with the stage when the manager switches it
  // off; without a manager or stage it gets no parent.
  GameObject* made = Instantiate(*prefab, stage ? &stage->transform() : nullptr, true);
  Rope* rope = made ? made->GetComponent<Rope>() : nullptr;
  if (!rope) {
    LogWarning(name() + ": the rope prefab has no Rope");
    return;
  }
  rope->Tie(*this, hook.transform());
  rope_ = Ref<Rope>(rope);
}

void FishController::Update() {
  DistanceJoint2D* tie = joint_.Get();
  const GameObject* hook = currentHook_.Get();
  if (!tie || !hook) return;
  // At 60 frames a second each step is 3 / 60 = 0.05, so a rope of 2 units is fully out after
  // about 40 frames. MoveTowards stops exactly at targetDistance.
  tie->SetDistance(Mathf::MoveTowards(tie->distance(), targetDistance, kRopeGrowth * Time().deltaTime));
  const Vector3 toHook = hook->transform().position() - transform().position();
  // atan2 measures from the x axis, while the fish points with its up side, hence the 90 degrees
  // taken off: a hook straight above gives 90 - 90 = 0, no turn.
  transform().SetEulerAngles(Vector3(0.0f, 0.0f, std::atan2(toHook.y, toHook.x) * Mathf::Rad2Deg - 90.0f));
}

void FishController::CutRope() {
  // Eaten and BreakAndRespawn call this without asking whether the fish hangs, so a free fish must
  // pass through unchanged.
  if (!joint_) return;
  // Disabled first, so the joint stops holding the fish now, whenever Destroy takes effect.
  joint_->SetEnabled(false);
  Destroy(joint_.Get());
  if (Rope* rope = rope_.Get()) Destroy(&rope->gameObject());
  // An empty joint_ is what lets OnTriggerEnter2D and AttachToHook accept the next hook.
  joint_ = {};
  rope_ = {};
  isCut = true;
  if (Collider2D* collider = col_.Get()) collider->SetIsTrigger(false);
}

void FishController::OnTriggerEnter2D(Collider2D& other) {
  if (hasBreak) return;
  if (other.CompareTag(kHookTag) && !joint_) {
    CancelBreak();
    PlaySfx(kCaughtSound);
    AttachToHook(other.gameObject());
    // Ground contacts count only with isCut set, so clearing it keeps a hanging fish from starting
    // a break.
    isCut = false;
    if (Collider2D* collider = col_.Get()) collider->SetIsTrigger(true);
  } else if (other.CompareTag(kMokriTag) && !isDone) {
    Eaten(other.gameObject());
  }
}

void FishController::Eaten(GameObject& character) {
  // Set before anything else, so touching a second character cannot feed the same fish twice.
  isDone = true;
  CancelBreak();
  CutRope();
  gameObject().SetActive(false);
  if (Skeleton* skeleton = character.GetComponent<Skeleton>()) skeleton->SetAnimation(0, "eat", false);
  PlaySfx(kEatenSound);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->EffectCorrect(character.transform(), kCorrectEffectLayer, kCorrectEffectScale);
  }
  for (Transform* child : character.transform().children()) {
    if (SpriteRenderer* sprite = child->GetComponent<SpriteRenderer>()) sprite->SetEnabled(true);
  }
  if (Lv9_GameManager* level = Lv9_GameManager::Instance()) level->OnMokriTouched(character);
}

void FishController::OnCollisionEnter2D(Collision2D& collision) {
  // isCut starts false, so a fish whose rope was never cut does not break on the ground;
  // isBreaking keeps a bounce from starting a second delay.
  if (!collision.gameObject().CompareTag(kGroundTag) || !isCut || isBreaking) return;
  PlaySfx(kGroundSound);
  breakDelay_ = StartCoroutine(StartBreakDelay());
}

void FishController::CancelBreak() {
  // The handle is filled only during the first 0.5 s. A catch 0.3 s after landing stops the
  // routine and clears isBreaking; one at 0.7 s finds the handle empty and changes nothing.
  if (!breakDelay_) return;
  StopCoroutine(breakDelay_);
  breakDelay_ = {};
  isBreaking = false;
}

Routine FishController::StartBreakDelay() {
  isBreaking = true;
  co_await WaitForSeconds(kBreakDelay);
  // Emptying the handle is the point of no return, since CancelBreak does nothing without it.
  breakDelay_ = {};
  // From here on the break goes on whatever the fish meets.
  if (isBreaking) StartCoroutine(BreakAndRespawn());
}

Routine FishController::BreakAndRespawn() {
  co_await WaitForSeconds(kBreakSeconds);
  if (SpriteRenderer* sprite = sr_.Get(); sprite && brokenSprite) sprite->sprite = brokenSprite;
  hasBreak = true;
  // A hook can still catch the fish in the second before it shows broken, so a rope gained then is
  // cut here.
  CutRope();
  co_await WaitForSeconds(kRespawnSeconds);
  if (Lv9_GameManager* level = Lv9_GameManager::Instance()) {
    level->SpawnFish();
    if (const GameObject* characters = level->currentCharacters()) MakeCry(*characters);
  }
  // Comes last because the routine belongs to this fish and still needs it for the steps above.
  Destroy(&gameObject());
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<FishController>("FishController")
                                               .Base<Behaviour>()
                                               .Field("brokenSprite", &FishController::brokenSprite)
                                               .Field("ropePrefab", &FishController::ropePrefab)
                                               .Field("targetDistance", &FishController::targetDistance);
}  // namespace

}  // namespace game

/*
 * Animates the hands as coroutines built from Progress, a frame-by-frame interpolation, with
 * pauses between movements. Collecting a doll records where its upper body stood and puts the body
 * at the front of a list; ReturnUpperBodies later walks that list and uses the recorded positions
 * to put the bodies back. A sequence that runs through hands control on: to SpawnNextDoll, to the
 * paw, or to ShowWinScreen.
 */
#include "game/levels/claw/Lv51_PickerHand.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"
#include "game/levels/claw/Lv51_GameManager.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

namespace {
// Calls `step(t)` once a frame, t growing by `rate` × the frame's time from 0 and held at 1 on the
// last call; the routine ends the frame after t reaches 1.
template <class Step>
Routine Progress(float rate, Step step) {
  // A rate of 2 takes about 0.5 s, and 4.5 about 0.22 s. t grows before the first step, so the
  // first call is already past 0 unless the frame's time is 0.
  float t = 0.0f;
  while (t < 1.0f) {
    t += rate * Time().deltaTime;
    step(std::min(t, 1.0f));
    co_await NextFrame();
  }
}

void SetSortingOrder(Transform& body, int order) {
  if (SpriteRenderer* sprite = body.GetComponent<SpriteRenderer>()) sprite->sortingOrder = order;
}
}  // namespace

void Lv51_PickerHand::Start() {
  if (Doll* first = firstDoll.Get()) {
    StartCoroutine(MoveDollToCollect(*first));
  } else {
    LogWarning(name() + ": Lv51_PickerHand needs its firstDoll set in the scene");
  }
}

Routine Lv51_PickerHand::MoveDollToCollect(Doll& doll) {
  Transform* body = nullptr;
  const std::vector<Transform*> children = doll.transform().children();  // a copy: the loop unparents
  for (Transform* child : children) {
    // A substring match, so a name such as "UpperBody_2" counts too. Every match is detached; the
    // last one is carried.
    if (child->name().find(kUpperBodyName) == std::string::npos) continue;
    child->SetParent(nullptr);
    if (Collider2D* collider = child->GetComponent<Collider2D>()) collider->SetEnabled(false);
    body = child;
  }
  Transform* hand = leftHand.Get();
  const Transform* pile = collectPosition.Get();
  // Ending here also skips SpawnNextDoll, so no next doll is asked for.
  if (!body || !hand || !pile) co_return;
  const Vector3 home = hand->position();
  const Vector3 pickUp = body->position() + Vector3(0.0f, 0.5f, 0.0f);
  const Vector3 pileAt = pile->position();
  // Recorded before any movement, as the finale needs the place on the doll. try_emplace keeps the
  // first record if the body is already known.
  upperBodyStartPositions_.try_emplace(body, body->position());

  co_await Progress(kCollectRate, [hand, home, pickUp](float t) { hand->SetPosition(Vector3::Lerp(home, pickUp, t)); });
  co_await WaitForSeconds(0.2f);
  // The body starts from its current position each frame, so it runs ahead of a plain Lerp, and
  // the hand covers part of the gap still left. With 0.4 to go at t 0.5 the body moves 0.2 and the
  // hand sits 0.1 further on; at t 1 both are on pickUp.
  co_await Progress(kCollectRate, [hand, body, pickUp](float t) {
    body->SetPosition(Vector3::Lerp(body->position(), pickUp, t));
    hand->SetPosition(Vector3::Lerp(body->position(), pickUp, t));
  });
  co_await WaitForSeconds(0.2f);
  co_await Progress(kCollectRate, [hand, body, pickUp, pileAt](float t) {
    body->SetPosition(Vector3::Lerp(pickUp, pileAt, t));
    hand->SetPosition(Vector3::Lerp(pickUp, pileAt, t));
  });
  SetSortingOrder(*body, orderInlayerUpperBody_++);
  co_await WaitForSeconds(0.5f);
  // Listed before SpawnNextDoll is called, so this body is on the pile before that call brings the
  // next doll.
  collectedUpperBodies_.insert(collectedUpperBodies_.begin(), Ref<Transform>(body));
  co_await Progress(kCollectRate, [hand, home, pileAt](float t) { hand->SetPosition(Vector3::Lerp(pileAt, home, t)); });
  if (Lv51_GameManager* level = Lv51_GameManager::Instance()) level->SpawnNextDoll();
}

void Lv51_PickerHand::PickUpDoll(Doll& doll) {
  if (isPickingUp_) return;
  Transform* hand = (doll.transform().position().x > 0.0f ? leftHand : rightHand).Get();
  if (!hand) return;
  // Set after the hand check, so a missing hand does not block later requests.
  isPickingUp_ = true;
  doll.OnFetched();
  StartCoroutine(PickUpAnimation(doll, *hand));
}

Routine Lv51_PickerHand::PickUpAnimation(Doll& doll, Transform& hand) {
  Transform* handAt = &hand;
  Transform* dollAt = &doll.transform();
  const Vector3 start = hand.position();
  const Vector3 end = dollAt->position();
  co_await Progress(pickUpSpeed, [handAt, start, end](float t) { handAt->SetPosition(Vector3::Lerp(start, end, t)); });
  co_await WaitForSeconds(0.5f);
  co_await Progress(pickUpSpeed, [handAt, dollAt, start, end](float t) {
    handAt->SetPosition(Vector3::Lerp(end, start, t));
    // Closes t/2 of the remaining gap each frame: with 4 left at t 0.5 it moves 1. Even at t 1
    // half of what is left stays, so the doll nears `start` without being set exactly on it.
    dollAt->SetPosition(Vector3::Lerp(dollAt->position(), start, t * 0.5f));
  });
  co_await WaitForSeconds(0.5f);
  if (Lv51_GameManager* level = Lv51_GameManager::Instance(); level && level->catHand) level->catHand->PickUpDoll(doll);
  isPickingUp_ = false;
}

void Lv51_PickerHand::CollectAllDolls() {
  // Lowers the next order to hand out: after five collected bodies (7 to 11) it goes from 12 to 9.
  orderInlayerUpperBody_ -= 3;
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->timeStop = true;
  StartCoroutine(ReturnUpperBodies());
}

Routine Lv51_PickerHand::ReturnUpperBodies() {
  Transform* hand = leftHand.Get();
  // The loop stays suspended inside the vector across each co_await, so nothing may insert into or
  // erase from it until the clear below.
  for (const Ref<Transform>& entry : collectedUpperBodies_) {
    Transform* body = entry.Get();
    const auto start = body ? upperBodyStartPositions_.find(body) : upperBodyStartPositions_.end();
    // A destroyed or unrecorded body is skipped; without a hand all are, and the win screen still
    // follows.
    if (!hand || start == upperBodyStartPositions_.end()) continue;
    const Vector3 home = start->second;
    // The route goes up, across and down: with the body at y 1 on the pile and home at y -2, lift
    // is y 4 and above is y 0.
    const Vector3 lift = body->position() + Vector3(0.0f, 3.0f, 0.0f);
    const Vector3 above = home + Vector3(0.0f, 2.0f, 0.0f);
    const Vector3 handFrom = hand->position();
    co_await Progress(kReturnRate, [hand, handFrom, lift](float t) { hand->SetPosition(Vector3::Lerp(handFrom, lift, t)); });
    co_await WaitForSeconds(kReturnPause);
    co_await Progress(kReturnRate, [hand, body, lift](float t) {
      body->SetPosition(Vector3::Lerp(body->position(), lift, t));
      hand->SetPosition(Vector3::Lerp(body->position(), lift, t));
    });
    SetSortingOrder(*body, orderInlayerUpperBody_++);
    co_await WaitForSeconds(kReturnPause);
    co_await Progress(kReturnRate, [hand, body, lift, above](float t) {
      body->SetPosition(Vector3::Lerp(lift, above, t));
      hand->SetPosition(Vector3::Lerp(lift, above, t));
    });
    co_await WaitForSeconds(kReturnPause);
    co_await Progress(kReturnRate, [hand, body, above, home](float t) {
      body->SetPosition(Vector3::Lerp(above, home, t));
      hand->SetPosition(Vector3::Lerp(above, home, t));
    });
    co_await WaitForSeconds(kReturnPause);
  }
  collectedUpperBodies_.clear();
  if (Lv51_GameManager* level = Lv51_GameManager::Instance()) level->ShowWinScreen();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv51_PickerHand>("Lv51_PickerHand")
                                               .Base<Behaviour>()
                                               .Field("leftHand", &Lv51_PickerHand::leftHand)
                                               .Field("rightHand", &Lv51_PickerHand::rightHand)
                                               .Field("collectPosition", &Lv51_PickerHand::collectPosition)
                                               .Field("pickUpSpeed", &Lv51_PickerHand::pickUpSpeed)
                                               .Field("firstDoll", &Lv51_PickerHand::firstDoll);
}  // namespace

}  // namespace game

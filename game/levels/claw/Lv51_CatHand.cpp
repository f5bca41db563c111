/*
 * Sweeps a held doll between two limits and lets it go on request. PickUpDoll attaches the doll
 * and starts the move to carrying height; DropDoll releases it and starts the move out of the way.
 * Both moves share one coroutine, and only the pick-up one ends by scheduling CanDrop, which sets
 * the level's canDropDoll flag. Update sweeps only while isHoldingDoll_ is set.
 */
#include "game/levels/claw/Lv51_CatHand.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/time/TimeState.h"
#include "game/levels/claw/Lv51_GameManager.h"

namespace game {

using namespace engine;

void Lv51_CatHand::Update() {
  if (isHoldingDoll_) MoveHand();
}

void Lv51_CatHand::MoveHand() {
  const Transform* limit = (movingRight_ ? rightLimit : leftLimit).Get();
  if (!limit) return;
  const Vector2 at(transform().position().x, transform().position().y);
  const Vector2 toward(limit->position().x, limit->position().y);
  const Vector2 step = toward - at;
  const float reach = moveSpeed * Time().deltaTime;
  // Stops on the limit instead of passing it: at speed 2 and a 0.1 s frame the reach is 0.2, so
  // with 0.15 left the hand lands exactly on it.
  const Vector2 next = step.magnitude() <= reach ? toward : at + step.normalized() * reach;
  transform().SetPosition(Vector3(next.x, next.y, 0.0f));
  if ((toward - next).magnitude() < kTurnDistance) movingRight_ = !movingRight_;
  if (Doll* doll = currentDoll.Get()) {
    // Set after the hand has moved, so the doll hangs at this frame's position; this replaces the
    // zero offset given at pick-up.
    doll->transform().SetPosition(transform().position() + Vector3(0.0f, -kDollBelow, 0.0f));
    doll->transform().SetRotation(transform().rotation());
  }
}

void Lv51_CatHand::PickUpDoll(Doll& doll) {
  isHoldingDoll_ = true;
  const Vector3 at = transform().position();
  StartCoroutine(MoveDownSmoothly(kMoveDownSeconds, at, Vector3(at.x, kCarryHeight, 0.0f), true));
  currentDoll = Ref<Doll>(&doll);
  doll.transform().SetParent(&transform());
  doll.transform().SetLocalPosition(Vector3::zero());
}

void Lv51_CatHand::DropDoll() {
  if (!isHoldingDoll_) return;
  isHoldingDoll_ = false;
  // Drop takes the doll out of the hand's hierarchy, so the hand's move away does not carry it
  // along.
  if (Doll* doll = currentDoll.Get()) doll->Drop();
  currentDoll = {};
  const Vector3 at = transform().position();
  StartCoroutine(MoveDownSmoothly(kMoveDownSeconds, at, Vector3(at.x, kOutOfTheWayHeight, 0.0f), false));
}

Routine Lv51_CatHand::MoveDownSmoothly(float duration, Vector3 startPos, Vector3 endPos, bool canDrop) {
  float t = 0.0f;
  while (t < duration) {
    t += Time().deltaTime;
    // Time is added before the blend, so t can pass the duration on the last step; the clamp keeps
    // the hand from overshooting.
    transform().SetPosition(Vector3::Lerp(startPos, endPos, std::clamp(t / duration, 0.0f, 1.0f)));
    co_await NextFrame();
  }
  transform().SetPosition(endPos);
  if (canDrop) Invoke("CanDrop", kCanDropDelay);
}

void Lv51_CatHand::CanDrop() {
  if (Lv51_GameManager* level = Lv51_GameManager::Instance()) level->canDropDoll = true;
  LogInfo("candrop Doll");
}

namespace {
// MoveDownSmoothly invokes CanDrop by name, so the registered name must stay the same as that
// string.
[[maybe_unused]] const auto registration = RegisterType<Lv51_CatHand>("Lv51_CatHand")
                                               .Base<Behaviour>()
                                               .Field("leftLimit", &Lv51_CatHand::leftLimit)
                                               .Field("rightLimit", &Lv51_CatHand::rightLimit)
                                               .Field("moveSpeed", &Lv51_CatHand::moveSpeed)
                                               .Method("CanDrop", &Lv51_CatHand::CanDrop);
}  // namespace

}  // namespace game

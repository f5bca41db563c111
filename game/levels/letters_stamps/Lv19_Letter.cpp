/*
 * Adds the letter's side of a pick-up and a drop to Lv19_Item. Whether it is stamped is read from
 * the stamp's own isDone each time, so there is no second flag to keep in step. A good drop ends
 * by telling the manager, which moves the turn on.
 */
#include "game/levels/letters_stamps/Lv19_Letter.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/letters_stamps/Lv19_GameManagere.h"
#include "game/levels/letters_stamps/Lv19_Stamp.h"
#include "game/levels/letters_stamps/PostingRule.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

void Lv19_Letter::Start() {
  // The base Start records angleDefault, which a refused drop turns back to.
  Lv19_Item::Start();
  if (!Stamp()) LogError(name() + ": Lv19_Letter has no stamp (spriteStamp with a Lv19_Stamp), so it can never be posted");
}

Lv19_Stamp* Lv19_Letter::Stamp() const { return spriteStamp ? spriteStamp->GetComponent<Lv19_Stamp>() : nullptr; }

bool Lv19_Letter::IsStamped() const {
  const Lv19_Stamp* stamp = Stamp();
  return stamp && stamp->isDone;
}

void Lv19_Letter::OnPickedUp() {
  // The base has just given the letter its new order. A stamp not yet stuck keeps its own.
  if (IsStamped() && spriteRenderer()) SetStampOrder(spriteRenderer()->sortingOrder + 1);
  TurnTo(0.0f);
}

void Lv19_Letter::OnDropped() {
  Lv19_GameManagere* manager = Lv19_GameManagere::Instance();
  // NearPlace is false without a targetSlot, so the lines below may use it. Letter 2 let go on its
  // place while the turn is 1 is refused.
  if (!NearPlace() || !manager || !MayPost(indexToBox, manager->currentIndexToBox, IsStamped())) {
    PlaySfx(kMissSound);
    TurnTo(angleDefault);
    return;
  }
  PlaySfx(kStickSound);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->EffectCorrect(transform(), kEffectOrder, kEffectScale);
  TurnTo(0.0f);
  Tween::Move(transform(), targetSlot->position(), kPostSeconds).SetEase(Ease::OutQuad);
  Settle(*targetSlot);
  // Replaces the pick-up order: letter 1 gets 4 and its stamp 5, letter 2 gets 6 and 7.
  SetSortingOrder(2 * indexToBox + 2);
  SetStampOrder(2 * indexToBox + 3);
  // Comes after Settle, because the manager counts this letter by its isDone.
  manager->CheckWinCondition();
}

void Lv19_Letter::SetStampOrder(int order) {
  if (spriteStamp) spriteStamp->sortingOrder = order;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv19_Letter>("Lv19_Letter")
                                               .Base<Lv19_Item>()
                                               .Field("indexToBox", &Lv19_Letter::indexToBox)
                                               .Field("spriteStamp", &Lv19_Letter::spriteStamp);
}  // namespace

}  // namespace game

/*
 * Gives a stamp its pick-up and drop: a hit fixes it to its letter and reports to the manager, a
 * miss only turns it back.
 */
#include "game/levels/letters_stamps/Lv19_Stamp.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/letters_stamps/Lv19_GameManagere.h"
#include "game/shell/ShellCalls.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

void Lv19_Stamp::OnPickedUp() { TurnTo(angleDrag); }

void Lv19_Stamp::OnDropped() {
  if (!NearPlace()) {
    PlaySfx(kMissSound);
    TurnTo(angleDefault);
    return;
  }
  PlaySfx(kStickSound);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->EffectCorrect(transform(), kEffectOrder, kEffectScale);
  transform().SetPosition(targetSlot->position());
  // Sets isDone, which CheckStamp below reads; called later, the last stamp would not count.
  Settle(*targetSlot);
  TurnTo(angleDrag);
  const SpriteRenderer* letter = targetSlot->GetComponentInParent<SpriteRenderer>();
  // One above the letter's order at this moment, so 13 on a letter at 12; the letter raises it
  // again at its next pick-up.
  SetSortingOrder(letter ? letter->sortingOrder + 1 : 1);
  if (Lv19_GameManagere* manager = Lv19_GameManagere::Instance()) manager->CheckStamp();
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<Lv19_Stamp>("Lv19_Stamp").Base<Lv19_Item>().Field("angleDrag", &Lv19_Stamp::angleDrag);
}  // namespace

}  // namespace game

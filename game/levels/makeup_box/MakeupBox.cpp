/*
 * Runs the level as a chain of delayed steps: a tap opens the box, the items come out, and once
 * all are stuck the box closes and the level is won. Two objects stand for the box, the closed
 * animated one and the open one, and the steps swap which is active. MakeupBoxListItem owns the
 * question of whether every item is stuck; this class acts on the answer.
 */
#include "game/levels/makeup_box/MakeupBox.h"

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/makeup_box/MakeupBoxListItem.h"
#include "game/mechanics/NamedSound.h"
#include "game/mechanics/SFXController.h"
#include "engine/scene/InstanceClaim.h"
#include "game/shell/GameStateChecker.h"

namespace game {

using namespace engine;

MakeupBox* MakeupBox::Instance() { return Instances().Get<MakeupBox>(); }

void MakeupBox::Awake() {
  // A second copy leaves here before it touches the box objects, which the first one may already
  // be using.
  if (!engine::ClaimInstance(*this, {engine::SecondCopy::RemovesItsObject})) return;
  if (GameObject* open = _makeupBoxObject.Get()) open->SetActive(false);
  SkeletonGraphic* closed = _makeupBoxSpine.Get();
  if (!closed) {
    LogWarning(name() + ": the makeup box has no _makeupBoxSpine, so it cannot be opened");
    return;
  }
  _makeupBoxButton = closed->GetComponent<Button>();
  if (!_makeupBoxButton) LogWarning(name() + ": the closed box has no Button, so it cannot be tapped");
  closed->gameObject().SetActive(true);
  // The opening animation is loaded and frozen at once, so the closed box holds still until the
  // tap lets it run.
  closed->SetAnimation(0, kOpenAnimation, false);
  closed->freeze = true;
}

void MakeupBox::Start() {
  // Awake found the button; without one there is nothing to listen to, and Awake has already
  // logged why.
  if (Button* button = _makeupBoxButton.Get()) {
    button->onClick.AddListener(Ref<Object>(this), [this] { OnMakeupBoxButtonClick(); });
  }
}

void MakeupBox::OnMakeupBoxButtonClick() {
  // Nothing here clears the flag again, so the box opens once. Without it, a second tap would
  // restart the sound and queue ShowMakeupBox again.
  if (isOpening_) return;
  isOpening_ = true;
  if (SkeletonGraphic* closed = _makeupBoxSpine.Get()) closed->freeze = false;
  // The wait is a fixed time, not the animation's end, so a change to the length of the opening
  // animation calls for a look at kShowBoxDelay too.
  Invoke("ShowMakeupBox", kShowBoxDelay);
  PlayNamedSound(kOpenSound);
}

void MakeupBox::ShowMakeupBox() {
  if (SkeletonGraphic* closed = _makeupBoxSpine.Get()) closed->gameObject().SetActive(false);
  if (GameObject* open = _makeupBoxObject.Get()) open->SetActive(true);
  Invoke("ShowAllItems", kShowItemsDelay);
}

void MakeupBox::ShowAllItems() {
  if (MakeupBoxListItem* list = MakeupBoxListItem::Instance()) {
    list->ShowAllItems();
  } else {
    LogWarning(name() + ": the scene has no MakeupBoxListItem, so no item comes out");
  }
}

void MakeupBox::CheckAllItemsStuck() {
  const MakeupBoxListItem* list = MakeupBoxListItem::Instance();
  // A missing list counts as not finished, so the level goes on without a win.
  if (!list || !list->AllItemsStuck()) return;
  LogInfo("All items stuck");
  // Both delays count from this moment, so the effect and the closing do not wait for each other.
  Invoke("PlayWinParticles", kWinEffectDelay);
  Invoke("PlayAnimationOnWin", kCloseDelay);
}

void MakeupBox::PlayWinParticles() {
  if (SFXController* effect = SFXController::Instance()) {
    effect->PlayWinParticles();
  } else {
    LogWarning(name() + ": the scene has no SFXController, so the win shows no effect");
  }
}

void MakeupBox::PlayAnimationOnWin() {
  // Undoes the swap made in ShowMakeupBox, so that the closing animation plays on the animated
  // box.
  if (GameObject* open = _makeupBoxObject.Get()) open->SetActive(false);
  if (SkeletonGraphic* closed = _makeupBoxSpine.Get()) {
    closed->gameObject().SetActive(true);
    closed->SetAnimation(0, kCloseAnimation, false);
    closed->freeze = false;
  }
  // Called as the closing animation starts, not when it ends; kWinDelay is the time left for it
  // before the win.
  CallGameWin();
}

void MakeupBox::CallGameWin() {
  GameStateChecker* keeper = GameStateChecker::Instance();
  if (!keeper) {
    LogWarning("MakeupBox: no GameStateChecker is loaded, so the level cannot be won");
    return;
  }
  // Both flags go up before the wait, so the level is already held while the box closes. With no
  // keeper the method has returned above and no win is queued.
  keeper->timeStop = true;
  keeper->isPause = true;
  Invoke("Win", kWinDelay);
}

void MakeupBox::Win() {
  // Looked up again, since the keeper seen before the delay may no longer be there.
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->GameWin();
}

namespace {
// The steps started through Invoke are found by these names, so renaming one means changing its
// string here and at the call.
[[maybe_unused]] const auto registration = RegisterType<MakeupBox>("MakeupBox")
                                               .Base<Behaviour>()
                                               .Field("_makeupBoxObject", &MakeupBox::_makeupBoxObject)
                                               .Field("_makeupBoxSpine", &MakeupBox::_makeupBoxSpine)
                                               .Method("OnMakeupBoxButtonClick", &MakeupBox::OnMakeupBoxButtonClick)
                                               .Method("ShowMakeupBox", &MakeupBox::ShowMakeupBox)
                                               .Method("ShowAllItems", &MakeupBox::ShowAllItems)
                                               .Method("CheckAllItemsStuck", &MakeupBox::CheckAllItemsStuck)
                                               .Method("PlayWinParticles", &MakeupBox::PlayWinParticles)
                                               .Method("PlayAnimationOnWin", &MakeupBox::PlayAnimationOnWin)
                                               .Method("CallGameWin", &MakeupBox::CallGameWin)
                                               .Method("Win", &MakeupBox::Win);
}  // namespace

}  // namespace game

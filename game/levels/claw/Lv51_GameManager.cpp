/*
 * Runs the level as a relay between the paw and the picker hands: a tap makes the paw drop its
 * doll, a placed doll reports back, and the picker carries its upper body away and asks for the
 * next doll through SpawnNextDoll. Two counters drive this, one for the reports and one for the
 * next entry of `dolls`. Both the picker's finale and a spawn past the end of the list lead to
 * ShowWinScreen.
 */
#include "game/levels/claw/Lv51_GameManager.h"

#include <string>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/ShellCalls.h"
#include "game/mechanics/PausableDrag.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

Lv51_GameManager* Lv51_GameManager::Instance() { return Instances().Get<Lv51_GameManager>(); }

void Lv51_GameManager::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
  if (!catHand || !pickerHand) LogWarning(name() + ": Lv51_GameManager needs its catHand and pickerHand set in the scene");
}

void Lv51_GameManager::Update() {
  // A press on the shell's interface (the pause or hint button, the consent form) is not a tap
  // on the machine.
  if (IsLevelPaused() || !canDropDoll || !PlayerTouchesLevel()) return;
  if (Lv51_CatHand* paw = catHand.Get()) paw->DropDoll();
  // Cleared even when no paw is set, so further taps do nothing until the flag is raised again.
  canDropDoll = false;
}

void Lv51_GameManager::OnDollPlacedCorrectly(Doll& doll) {
  if (++completedDolls_ == kReportsBeforeGuideGoes) {
    if (GameObject* guide = handGuide.Get()) guide->SetActive(false);
  }
  LogInfo("Comple Dolls: " + std::to_string(completedDolls_));
  if (ParticleSystem* burst = effectCorrect.Get()) burst->Play();
  Lv51_PickerHand* picker = pickerHand.Get();
  if (!picker) return;
  // `dolls` leaves out the first doll, hence the + 1: with 5 entries the sixth report starts the
  // finale.
  if (completedDolls_ == static_cast<int>(dolls.size()) + 1) {
    picker->CollectAllDolls();
  } else {
    StartCoroutine(picker->MoveDollToCollect(doll));
  }
}

void Lv51_GameManager::SpawnNextDoll() {
  if (currentDollIndex_ >= static_cast<int>(dolls.size())) {
    ShowWinScreen();
    return;
  }
  Doll* next = dolls[static_cast<size_t>(currentDollIndex_)].Get();
  if (next && catHand) {
    next->gameObject().SetActive(true);
    catHand->PickUpDoll(*next);
  }
  // Advances even when the entry is null or no paw is set. With 3 entries, calls one to three use
  // indexes 0 to 2 and a fourth shows the win screen.
  ++currentDollIndex_;
  LogInfo("Count Dolls: " + std::to_string(dolls.size()));
}

void Lv51_GameManager::ShowWinScreen() {
  if (ParticleSystem* effect = winEffect.Get()) effect->Play();
  Invoke("WinGame", kWinDelaySeconds);
}

void Lv51_GameManager::WinGame() {
  // ShowWinScreen can be reached by two routes, and each call queues a WinGame; the flag lets the
  // level end once.
  if (isWin_) return;
  isWin_ = true;
  LogInfo("?? Win Game! ??");
  EndLevelAsWon(name());
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv51_GameManager>("Lv51_GameManager")
                                               .Base<Behaviour>()
                                               .Field("catHand", &Lv51_GameManager::catHand)
                                               .Field("pickerHand", &Lv51_GameManager::pickerHand)
                                               .Field("dolls", &Lv51_GameManager::dolls)
                                               .Field("effectCorrect", &Lv51_GameManager::effectCorrect)
                                               .Field("handGuide", &Lv51_GameManager::handGuide)
                                               .Field("winEffect", &Lv51_GameManager::winEffect)
                                               .Method("WinGame", &Lv51_GameManager::WinGame);
}  // namespace

}  // namespace game

#pragma once
// Lv51_GameManager: the claw level. A tap (a press, or any finger on the screen) drops the paw's
// doll once the paw may let it go; not while paused, and not by a press on the shell's
// interface (the HUD's buttons, the consent form). Each doll that counts is reported here:
// the correct-placement burst, the tutorial hand gone at the player's first, and the upper body
// off to the pile and the next doll on the paw, or at the last one (the dolls plus `firstDoll`)
// the picker's finale; then the win effect and GameStateChecker's GameWin 2 s later, once.
// The first manager of a scene is the Instance.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "game/levels/claw/Doll.h"
#include "game/levels/claw/Lv51_CatHand.h"
#include "game/levels/claw/Lv51_PickerHand.h"

namespace game {

class Lv51_GameManager : public engine::Behaviour {
 public:
  static constexpr float kWinDelaySeconds = 2.0f;
  static constexpr int kReportsBeforeGuideGoes = 2;

  static Lv51_GameManager* Instance();

  engine::Ref<Lv51_CatHand> catHand;
  engine::Ref<Lv51_PickerHand> pickerHand;
  std::vector<engine::Ref<Doll>> dolls;  // to drop, in order, without the first doll
  engine::Ref<engine::ParticleSystem> effectCorrect;
  bool canDropDoll = true;
  engine::Ref<engine::GameObject> handGuide;
  engine::Ref<engine::ParticleSystem> winEffect;

  int completedDolls() const { return completedDolls_; }
  bool isWin() const { return isWin_; }

  void OnDollPlacedCorrectly(Doll& doll);
  void SpawnNextDoll();
  void ShowWinScreen();
  void WinGame();

  void Awake() override;
  void Update() override;

 private:
  int currentDollIndex_ = 0;
  int completedDolls_ = 0;
  bool isWin_ = false;
};

}  // namespace game

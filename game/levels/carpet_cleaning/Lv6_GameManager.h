#pragma once
// Lv6_GameManager: the carpet cleaning level's step flags and the lists of what lies on the
// carpet. One a scene, reached through Instance(); a second one destroys its own object on
// creation while the first still exists. The four tools read and write its fields directly.
//
// The jobs run one after another: step1 wetting (the hose), step2 detergent (the bottle), step3
// scrubbing (the machine), step4 rinsing (the hose), step5 sweeping and fading the stain (the
// broom). Every step change shows the heart for 1 s. Destroyed entries leave the lists at the
// manager's next frame.
//
// The win (TryWin, the broom's final test): no suds, no dirt spots and the stain faded to 0. The
// wet marks in `water` stay: they are the carpet's wet mask, which no tool takes away, and the
// steps that open sweeping already needed them all.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Ref.h"

namespace game {

class Lv6_GameManager : public engine::Behaviour {
 public:
  static constexpr float kHeartSeconds = 1.0f;
  static constexpr const char* kLevelName = "Lv6";

  // The scene's manager, or null (none, or its scene was unloaded).
  static Lv6_GameManager* Instance();

  engine::Ref<engine::GameObject> heart;  // shown for 1 s after each step
  bool isWin = false;
  std::vector<engine::Ref<engine::GameObject>> dirtSpots;  // filled in the scene
  std::vector<engine::Ref<engine::GameObject>> water;      // one a wet mark of the hose
  std::vector<engine::Ref<engine::GameObject>> botgiat;    // detergent on the carpet
  std::vector<engine::Ref<engine::GameObject>> xabong;     // suds on the carpet
  bool step1 = true;
  bool step2 = false;
  bool step3 = false;
  bool step4 = false;
  bool step5 = false;

  void Awake() override;
  void Update() override;

  // Ends the step whose flag is `ended`, opens `begun`'s and shows the heart.
  void ChangeStep(bool& ended, bool& begun);
  void EffectCatLove();
  void HideHeart();
  // The final test: no suds, no dirt and the stain gone (`stainFade` at or below 0) wins.
  void TryWin(float stainFade);
  // Once only: GameStateChecker's GameWin.
  void Win();
  void RemoveNullOnList();
};

}  // namespace game

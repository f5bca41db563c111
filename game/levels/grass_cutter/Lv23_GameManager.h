#pragma once
// Lv23_GameManager: the grass cutter level. The blades in `glass` must all be cut; each cut blade
// goes 3 s after its cut, when the cutter's win test for that cut comes (CheckWinCondition). With
// no blade left: `isWin`, input off (timeStop and isPause), the win particles, the running object
// (its 2D collider off) drives 15 units along its up side in 1.5 s, the doll under the grass
// fades in after 1 s (ShowMokriUnderGrass) and the level is won after 3 s (Win).
//
// A blade counts as gone once the win test of its own cut has come, whether its delayed destroy
// has run yet or not: the two are due in the same frame, and the frame runs calls by name before
// deferred destroys, so the last blade's own test used to find it still there and no later test
// came. The cuts are settled in the order they were made, since every test comes the same 3 s
// after its cut. The first manager of a scene is the Instance; a second removes its own object.
#include <deque>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

class Lv23_GameManager : public engine::Behaviour {
 public:
  static constexpr float kShowMokriDelay = 1.0f;
  static constexpr float kWinDelay = 3.0f;
  static constexpr float kMokriFadeSeconds = 1.0f;
  static constexpr float kRunDistance = 15.0f;
  static constexpr float kRunSeconds = 1.5f;

  static Lv23_GameManager* Instance();

  std::vector<engine::Ref<engine::GameObject>> glass;  // the blades that must be cut
  bool isWin = false;
  engine::Ref<engine::ParticleSystem> particle;   // the cut burst
  engine::Ref<engine::ParticleSystem> effectWin;
  engine::Ref<engine::GameObject> runningObject;  // drives off at the win
  engine::Ref<engine::SpriteRenderer> spriteMokriEnd;  // the doll under the grass (disabled)

  // The burst at the cutter's position and rotation.
  void EffectCutGlass(engine::Transform& cutter);
  // A blade was just cut; its win test comes 3 s later.
  void BladeCut(engine::GameObject& blade);
  // The win test of the oldest cut not yet tested.
  void CheckWinCondition();
  void StartRunningObject();
  void ShowMokriUnderGrass();
  void Win();

  void Awake() override;

 private:
  std::deque<engine::Ref<engine::GameObject>> cutsAwaitingTest_;
};

}  // namespace game

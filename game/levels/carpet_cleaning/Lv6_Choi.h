#pragma once
// Lv6_Choi: the broom. In step 5 it sweeps away a dirt spot it touches (tagContact or
// tagContact2) when it is not busy, and fades the stain (decalProjector) by kFadeStep on every
// physics step it touches the stain's collider (tagDecalProject), busy or not; each of these
// keeps it busy for despawnInterval and then runs the manager's final test. Its sound (17) plays
// while dragged.
#include <string>

#include "engine/core/Ref.h"
#include "engine/render/DecalProjector.h"
#include "engine/time/Routine.h"
#include "game/levels/carpet_cleaning/Lv6_CarpetTool.h"

namespace game {

class Lv6_Choi : public Lv6_CarpetTool {
 public:
  static constexpr int kLoopSound = 17;
  static constexpr float kFadeStep = 0.025f;

  std::string tagContact;
  std::string tagContact2;
  std::string tagDecalProject;
  engine::Ref<engine::DecalProjector> decalProjector;
  float despawnInterval = 0.3f;
  bool isDeSpawning = false;  // shared by both routines

  Lv6_Choi() : Lv6_CarpetTool(kLoopSound) {}

  void OnTriggerStay(engine::Collider& other) override;

 private:
  engine::Routine DespawnWithDelay(engine::Ref<engine::GameObject> touched);
  engine::Routine ReduceOpacityDecalWithDelay();
  void FinalTest() const;
};

}  // namespace game

#pragma once
// Lv16_GameManager: the cat brushing level's manager. `hairs` lists the cat's loose hairs (only
// how many counts); CheckWin, once every hair has been taken, stops input at once (timeStop and
// isPause), plays the win particles and wins 2.5 s later (Win, by name). The first manager of a
// scene is the Instance; a second removes its own object.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace game {

class Lv16_GameManager : public engine::Behaviour {
 public:
  static constexpr float kWinDelay = 2.5f;

  static Lv16_GameManager* Instance();

  bool isWin = false;
  std::vector<engine::Ref<engine::GameObject>> hairs;
  engine::Ref<engine::ParticleSystem> effectWin;

  void CheckWin();
  void Win();

  void Awake() override;
};

}  // namespace game

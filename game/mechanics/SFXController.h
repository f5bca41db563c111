#pragma once
// SFXController: the scene's one win effect, a particle system with the audio source on its
// object, reached through Instance(). PlayWinParticles plays both (the sound from its start).
// The first controller of a scene stays registered; a second one removes its own object at
// creation. It lives and dies with its scene.
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"

namespace game {

class SFXController : public engine::Behaviour {
 public:
  // The registered controller, or null.
  static SFXController* Instance();

  engine::Ref<engine::ParticleSystem> winParticles;
  engine::Ref<engine::AudioSource> winSound;  // taken at creation from winParticles' object

  void Awake() override;
  void PlayWinParticles();
};

}  // namespace game

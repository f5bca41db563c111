#include "game/mechanics/SFXController.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/core/InstanceRegistry.h"

namespace game {

using namespace engine;

SFXController* SFXController::Instance() { return Instances().Get<SFXController>(); }

void SFXController::Awake() {
  if (SFXController* earlier = Instance(); earlier && earlier != this) {
    Destroy(&gameObject());
    return;
  }
  Instances().Set<SFXController>(this);
  if (ParticleSystem* particles = winParticles.Get()) winSound = particles->GetComponent<AudioSource>();
  if (!winParticles) LogWarning(name() + ": SFXController has no winParticles, so the win effect shows nothing");
}

void SFXController::PlayWinParticles() {
  if (ParticleSystem* particles = winParticles.Get()) particles->Play();
  if (AudioSource* sound = winSound.Get()) sound->Play();
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<SFXController>("SFXController")
                                               .Base<Behaviour>()
                                               .Field("winParticles", &SFXController::winParticles)
                                               .Method("PlayWinParticles", &SFXController::PlayWinParticles);
}  // namespace

}  // namespace game

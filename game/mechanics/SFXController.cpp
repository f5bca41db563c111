/*
 * Registers one controller per scene at Awake, looks up its sound there once, and plays particles
 * and sound together on request.
 */
#include "game/mechanics/SFXController.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"

namespace game {

using namespace engine;

SFXController* SFXController::Instance() { return Instances().Get<SFXController>(); }

void SFXController::Awake() {
  // A refused copy stops here, so it neither looks up a sound nor logs the warning below.
  if (!ClaimInstance(*this, {SecondCopy::RemovesItsObject})) return;
  if (ParticleSystem* particles = winParticles.Get()) winSound = particles->GetComponent<AudioSource>();
  if (!winParticles) LogWarning(name() + ": SFXController has no winParticles, so the win effect shows nothing");
}

// Each reference is tested by itself, so an object without an audio source still shows its
// particles. With no controller registered, Instance() is null and callers must test it.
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

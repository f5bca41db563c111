// The scene's win effect: one controller registered, a second removing its own object, and the
// effect playing its particles and its sound.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Objects.h"
#include "game/mechanics/SFXController.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {
namespace {

using namespace engine;

// Returns an active controller with its particles wired. `winSound` is left unset here, which lets
// the first test check that the controller finds the AudioSource on its own object.
SFXController* MakeController(const std::string& name) {
  GameObject* object = GameObject::Create(name);
  object->SetActive(false);
  auto* particles = object->AddComponent<ParticleSystem>();
  // With either component playing on awake, the checks on running particles and played sounds
  // could pass without PlayWinParticles.
  particles->playOnAwake = false;
  auto* sound = object->AddComponent<AudioSource>();
  sound->playOnAwake = false;
  sound->clip = AudioClip::Create("sparkle", 1, std::vector<float>(4410, 0.0f));
  auto* controller = object->AddComponent<SFXController>();
  controller->winParticles = particles;
  object->SetActive(true);
  return controller;
}

TEST(SFXControllerTest, TheFirstControllerStaysAndASecondRemovesItsOwnObject) {
  engine::testing::TestRuntime test;
  SFXController* first = MakeController("Effects");
  SFXController* second = MakeController("MoreEffects");
  // The second object is gone after this frame, so `second` must not be dereferenced from here on;
  // the lookup by name is used instead.
  test.Step();
  EXPECT_EQ(SFXController::Instance(), first);
  EXPECT_EQ(Find("MoreEffects"), nullptr);
  (void)second;
  EXPECT_EQ(first->winSound.Get(), first->GetComponent<AudioSource>());
}

TEST(SFXControllerTest, PlayingTheWinEffectStartsItsParticlesAndItsSound) {
  engine::testing::TestRuntime test;
  SFXController* controller = MakeController("Effects");
  test.Step();
  controller->PlayWinParticles();
  EXPECT_TRUE(controller->winParticles->isPlaying());
  EXPECT_THAT(test.soundsPlayed(), ::testing::ElementsAre("sparkle"));
  // Each call plays the sound again, even straight after the last one: two calls give two entries.
  controller->PlayWinParticles();
  EXPECT_EQ(test.soundsPlayed().size(), 2u);
}

}  // namespace
}  // namespace game::testing

#pragma once
// The doll grooming level as a player meets it: the real loading scene (its long-lived keeper,
// sound player and sticker counter, the services scripted to be ready at once), then the real
// "Lv1" scene, played with finger 0 through the real input path, one frame a step.
//
// The shipped catalogue lists only the levels built so far, so the keeper gets a catalogue of
// "Lv1" and "Lv2" here: a win must unlock the level that follows.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "engine/sdk/ServicesSettings.h"
#include "game/levels/doll_grooming/Lv5_GameStateManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/LevelDatabase.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {

class DollGroomingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    test.runtime().FindModule<engine::SdkModule>()->settings() = engine::ParseServicesSettings(
        R"({"analytics": {"remoteValues": {}}, "consent": {"formRequired": false}})", "grooming test services");
    ASSERT_TRUE(test.LoadScene("Loading"));
    test.StepSeconds(0.5);
    keeper = GameStateChecker::Instance();
    ASSERT_NE(keeper, nullptr);
    ASSERT_NE(AudioManager::Instance(), nullptr);
    auto catalogue = std::make_shared<LevelDatabase>();
    catalogue->levels = {LevelData{.levelName = "Lv1"}, LevelData{.levelName = "Lv2"}};
    keeper->levelDatabase = catalogue;
    ASSERT_TRUE(test.LoadScene("Lv1"));
    test.Step();
    manager = Lv5_GameStateManager::Instance();
    ASSERT_NE(manager, nullptr);
    test.ClearLog();
  }

  static engine::GameObject& Object(const std::string& name) {
    engine::GameObject* found = engine::Find(name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
  }
  static engine::Vector3 At(const std::string& name) {
    const engine::GameObject* found = engine::Find(name);
    if (!found) ADD_FAILURE() << name << " is gone";
    return found ? found->transform().position() : engine::Vector3(100, 100, 0);
  }
  template <class T>
  static T& Tool(const std::string& name) {
    return *Object(name).GetComponent<T>();
  }

  // The name of effect `index` of the sound player, and how often a clip of that name started.
  static std::string Sfx(int index) {
    return AudioManager::Instance()->sfxSounds.at(static_cast<size_t>(index))->name();
  }
  int Played(int sfxIndex) const {
    int count = 0;
    for (const std::string& clip : test.soundsPlayed()) count += clip == Sfx(sfxIndex) ? 1 : 0;
    return count;
  }
  int Cheers() const { return Played(Lv5_GameStateManager::kCheerSound); }

  // The runtime's gestures, at world points.
  void Press(engine::Vector3 world) { test.Press(world); }
  void MoveTo(engine::Vector3 world) { test.MoveTo(world); }
  void Release() { test.Release(); }
  void Glide(engine::Vector3 to, int frames = 6) { test.Glide(to, frames); }
  // Grabs the tool at its position plus `grab` (so the tool's own point stays `grab` away from
  // the finger), brings the tool's point through `stops`, lingers `linger` frames, lets go.
  void Carry(const std::string& tool, const std::vector<engine::Vector3>& stops, int linger = 3,
             engine::Vector3 grab = engine::Vector3::zero()) {
    Press(At(tool) + grab);
    for (const engine::Vector3& stop : stops) Glide(stop + grab);
    test.StepFrames(linger);
    Release();
  }

  static std::vector<engine::Vector3> Positions(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    std::vector<engine::Vector3> points;
    for (const auto& object : objects) {
      if (object) points.push_back(object->transform().position());
    }
    return points;
  }
  // The middle of a hair's collider (a hair's pivot is its root).
  static engine::Vector3 HairMiddle(const engine::GameObject& hair) {
    return hair.transform().TransformPoint(engine::Vector3(0, 0.8f, 0));
  }

  // The tasks, done as a player does them.
  void WipeTheDirt() { Carry("Sponge", Positions(manager->dirtSpots)); }
  void PutOnPlaster(const std::string& plaster, const std::string& wound) { Carry(plaster, {At(wound)}); }
  void ScrubTheStains() { Carry("Scrubber", Positions(manager->teethStains)); }
  void SqueezeThePaste() {
    Press(At("Toothpaste"));
    Release();                 // the tube moves to the mouth
    test.StepSeconds(0.8);
    Press(At("Toothpaste"));
    test.StepSeconds(2.2);     // "Tooth_Apply" runs 2 s
    Release();
  }
  // Six strokes up and down across the teeth, each one touching the four teeth.
  void BrushTheTeeth() {
    const engine::Vector3 below = At("Teeth") + engine::Vector3(0, -1, 0), above = At("Teeth") + engine::Vector3(0, 1, 0);
    Carry("Toothbrush", {below, above, below, above, below, above, below});
  }
  void CutTheHairs() {
    std::vector<engine::Vector3> stops;
    for (const auto& hair : manager->hairs) stops.push_back(HairMiddle(*hair));
    Carry("Scissors", stops);
  }
  void PutOnTheNecklace() {
    Carry("Necklace", {At("NecklacePlace")});
    test.StepSeconds(0.3);
  }

  engine::testing::TestRuntime test;
  GameStateChecker* keeper = nullptr;
  Lv5_GameStateManager* manager = nullptr;
};

}  // namespace game::testing

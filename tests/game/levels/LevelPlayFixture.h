#pragma once
// A level as a player meets it: the real loading scene (its long-lived keeper, sound player and
// sticker counter, the services scripted to be ready at once), then the level's real scene,
// played with finger 0 through the real input path, one frame a step. Points are world points,
// turned into the screen through the main camera as it is at that moment.
//
// The keeper gets a catalogue of the level and the one after it, so a win must unlock that one.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/core/Vector3.h"
#include "game/shell/GameStateChecker.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {

class LevelPlayTest : public ::testing::Test {
 protected:
  static constexpr int kWinSound = 1;  // what GameWin plays

  // Loads the loading scene, then `level` with `next` after it in the catalogue, and steps one
  // frame so the level's objects have started.
  void OpenLevel(const std::string& level, const std::string& next);

  // The object at `path` ("Tube1/Mouth"); a missing one ends the test as failed.
  static engine::GameObject& Object(const std::string& path);
  template <class T>
  static T& Part(const std::string& path) {
    T* part = Object(path).GetComponent<T>();
    EXPECT_NE(part, nullptr) << path;
    return *part;
  }
  static engine::Vector3 At(const std::string& path) { return Object(path).transform().position(); }

  // How often effect `sfxIndex` of the sound player started.
  int Played(int sfxIndex) const;
  // The analytics events sent so far, by name.
  std::vector<std::string> Events();

  // The runtime's gestures, at world points.
  void Press(engine::Vector3 world) { test.Press(world); }
  void MoveTo(engine::Vector3 world) { test.MoveTo(world); }
  void Release() { test.Release(); }
  void Tap(engine::Vector3 world, int settle = 0) { test.Tap(world, settle); }
  void Glide(engine::Vector3 to, int frames = 6) { test.Glide(to, frames); }

  // Expects the level's end as GameWin makes it: paused, the win sound once, three stars for
  // `level`, `next` unlocked and "level_complete" sent once.
  void ExpectOneSavedWin(const std::string& level, const std::string& next);

  engine::testing::TestRuntime test;
  GameStateChecker* keeper = nullptr;
};

}  // namespace game::testing

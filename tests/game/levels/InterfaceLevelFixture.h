#pragma once
// The interface levels (repairs, makeup box) as a player meets them: the real loading scene
// (its long-lived keeper and sound player, the services scripted to be ready at once), then the
// real level scene, played with finger 0 through the real input path, one frame a step. The
// canvas is seen through the scene's camera, so points are taken from the objects' world
// positions through it.
//
// The shipped catalogue may not list the level yet, so the keeper gets a catalogue of the level
// and the one after it here: a win must unlock the level that follows.
//
// Drawing a mask (its MaskBlend composite: a few milliseconds whenever a whole mask changes, as
// in each completion fade, see bench/cleaning_bench.cpp; it makes these tests 2.5 times slower)
// has no part in what a level does, so unless drawMasks is set the surfaces' images draw with a
// plain material: painting, counting, read-backs and completion are untouched.
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/render/Camera.h"
#include "game/shell/GameStateChecker.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {

class InterfaceLevelTest : public ::testing::Test {
 protected:
  // Loads the loading scene, then `level`, and steps one frame; `next` is the catalogue's next.
  void LoadLevel(const std::string& level, const std::string& next);

  static engine::GameObject& Object(const std::string& path);
  template <class T>
  static T& Part(const std::string& path) {
    T* part = Object(path).GetComponent<T>();
    EXPECT_NE(part, nullptr) << path;
    return *part;
  }
  // Where an object's pivot is on the screen.
  static engine::Vector2 ScreenOf(const engine::Transform& transform);
  static engine::Vector2 ScreenOf(const std::string& path) { return ScreenOf(Object(path).transform()); }

  // The runtime's gestures, at screen points.
  void Press(engine::Vector2 at) { test.Press(at); }
  void MoveTo(engine::Vector2 at) { test.MoveTo(at); }
  void Release() { test.Release(); }
  void Glide(engine::Vector2 to, int frames = 8) { test.Glide(to, frames); }
  // A press and a release where the object is.
  void Tap(const std::string& path);
  // Carries an item from where it lies to `to` and lets go.
  void Carry(const std::string& item, const std::string& to);

  // Presses `tool` and brings its tip over `surface`, then rubs to and fro across the surface
  // until it is clean (false after `maxFrames`). The finger stays down.
  bool Scrub(const std::string& tool, const std::string& surface, int maxFrames = 600);

  double Now() { return test.runtime().time.time; }
  // Steps until the game clock reads `seconds` after `since`.
  void StepUntil(double since, double seconds);
  void StepUntilEnabled(const engine::Behaviour& behaviour);
  // The win and what it saves: both flags, time stopped, the stars, the next level unlocked,
  // one "level_complete" event.
  void ExpectWonAndSaved(const std::string& level, const std::string& next);

  bool drawMasks = false;
  engine::testing::TestRuntime test;
  GameStateChecker* keeper = nullptr;
};

}  // namespace game::testing

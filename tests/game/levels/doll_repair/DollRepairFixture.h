#pragma once
// The doll repair level as a player meets it: the real loading scene (its long-lived keeper and
// sound player, the services scripted to be ready at once), then the real "Lv25" scene, played
// with finger 0 through the real input path, one frame a step. The canvas is seen through the
// scene's camera, so points are taken from the objects' world positions through it.
//
// The shipped catalogue lists only the levels built so far, so the keeper gets a catalogue of
// "Lv25" and "Lv26" here: a win must unlock the level that follows.
//
// Drawing a mask (its MaskBlend composite: a few milliseconds whenever a whole mask changes, as
// in each completion fade, see bench/cleaning_bench.cpp; it makes these tests 2.5 times slower)
// has no part in what the level does, so unless drawMasks is set the
// surfaces' images draw with a plain material: painting, counting, read-backs and completion
// are untouched.
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "game/levels/doll_repair/Mokri25.h"
#include "game/levels/doll_repair/MokriFinal25.h"
#include "game/mechanics/CleaningTool.h"
#include "game/mechanics/SurfaceCleaner.h"
#include "game/shell/GameStateChecker.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {

class DollRepairTest : public ::testing::Test {
 protected:
  void SetUp() override;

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

  void Press(engine::Vector2 at);
  void MoveTo(engine::Vector2 at);
  void Release();
  void Glide(engine::Vector2 to, int frames = 8);

  // Presses `tool` and brings its tip over `surface`, then rubs to and fro across the surface
  // until it is clean (false after `maxFrames`). The finger stays down.
  bool Scrub(const std::string& tool, const std::string& surface, int maxFrames = 600);
  // Carries a peg from where it lies to `spot` and lets go.
  void Clip(const std::string& peg, const std::string& spot);
  // The three jobs, as a player does them.
  void CleanAllSteps();
  void SewAllSeams();
  void ClipBothPegs();

  double Now() { return test.runtime().time.time; }
  // Steps until the game clock reads `seconds` after `since`.
  void StepUntil(double since, double seconds);
  void StepUntilEnabled(const engine::Behaviour& behaviour);

  bool drawMasks = false;
  engine::testing::TestRuntime test;
  GameStateChecker* keeper = nullptr;
  Mokri25* steps = nullptr;
  MokriFinal25* gate = nullptr;

 private:
  engine::Vector2 finger_;
};

}  // namespace game::testing

#pragma once
// NextLevel: where the win panel's next-level buttons and the level skip go from the running
// level: the level after the active scene in the catalogue (GameStateChecker's levelDatabase),
// or "Home" from the catalogue's last level, from a scene it does not hold, or without a
// catalogue. Opening a next level marks it unlocked and the newest (it shakes in the menu); the
// level left behind keeps its keys.
#include <string>

namespace game {

class NextLevel {
 public:
  struct Target {
    std::string scene;     // the next level's name, or "Home"
    bool isLevel = false;  // false: "Home", since there is no next level
  };

  // The target from the active scene.
  static Target Find();
  // Asks the scene transition for `target`. Only an accepted request writes: a level is then
  // stored unlocked and the newest, committed at once. Returns whether it was accepted; a
  // missing transition (warned) and a change already under way (a double tap) are refused and
  // write nothing, so a caller that pays for the change pays only on true.
  static bool Open(const Target& target);
  // The request alone, for the handlers that change scenes without unlocking anything.
  // The same refusals and result as Open.
  static bool Load(const std::string& scene);
};

}  // namespace game

#pragma once
// The ball sort tubes level "Lv29" on its real scene (see LevelPlayTest). Tubes are counted from
// the left, from 0; a tube's contents are written bottom first, one letter a ball: P(ink),
// B(lue), Y(ellow), G(reen).
#include <string>
#include <vector>

#include "game/levels/ball_tubes/Lv33_GameManager.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {

class BallTubesTest : public LevelPlayTest {
 protected:
  static constexpr int kTubes = 6;
  // Long enough for any ball move to land.
  static constexpr int kMoveFrames = 40;

  void SetUp() override;

  Tube& TubeAt(int index) const { return *manager->tubes.at(static_cast<size_t>(index)); }
  // Lays the scene's balls out as `layout` says, at their resting places; balls it leaves out
  // are switched off. The scene holds four balls of each colour.
  void Arrange(const std::vector<std::string>& layout);
  // Every tube's contents, and the lifted ball ("" when none).
  std::vector<std::string> Layout() const;
  std::string Lifted() const;
  // A tap in the middle of tube `index`; `settle` frames follow.
  void TapTube(int index, int settle = kMoveFrames);

  Lv33_GameManager* manager = nullptr;
};

}  // namespace game::testing

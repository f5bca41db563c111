/*
 * Translates between the tubes on the scene and short strings of colour letters, so a test can set
 * up a position, tap, and compare the result as text. Arrange writes such a layout into the tubes,
 * while Layout and Lifted read the state back through the same Letter mapping. SetUp has to find
 * the manager first, as every tube is reached through it.
 */
#include "tests/game/levels/ball_tubes/BallTubesFixture.h"

#include <map>

#include "engine/scene/Objects.h"

namespace game::testing {

using namespace engine;

namespace {
char Letter(const Ball& ball) { return ball.ballColor.empty() ? '?' : static_cast<char>(std::toupper(ball.ballColor[0])); }
}  // namespace

void BallTubesTest::SetUp() {
  OpenLevel("Lv29", "Lv30");
  manager = FindObjectOfType<Lv33_GameManager>();
  ASSERT_NE(manager, nullptr);
  ASSERT_EQ(manager->tubes.size(), static_cast<size_t>(kTubes));
}

void BallTubesTest::Arrange(const std::vector<std::string>& layout) {
  std::map<char, std::vector<Ball*>> spare;
  // Balls that an earlier Arrange switched off must be found here too, or a later layout would run
  // out of them.
  for (Ball* ball : FindObjectsOfType<Ball>(true)) spare[Letter(*ball)].push_back(ball);
  for (int index = 0; index < kTubes; ++index) {
    Tube& tube = TubeAt(index);
    tube.balls.clear();
    // Tubes past the end of the layout are emptied: {"PB"} leaves tubes 1 to 5 bare.
    const std::string contents = index < static_cast<int>(layout.size()) ? layout[static_cast<size_t>(index)] : "";
    for (char letter : contents) {
      ASSERT_FALSE(spare[letter].empty()) << "the scene has no more " << letter << " balls";
      Ball& ball = *spare[letter].back();
      spare[letter].pop_back();
      ball.gameObject().SetActive(true);
      // The size before AddBall is the new ball's place from the bottom: for "PB", P goes to 0 and
      // B to 1.
      ball.transform().SetPosition(tube.BallPosition(tube.balls.size()));
      tube.AddBall(ball);
    }
  }
  for (auto& [letter, balls] : spare) {
    for (Ball* ball : balls) ball->gameObject().SetActive(false);
  }
}

std::vector<std::string> BallTubesTest::Layout() const {
  std::vector<std::string> layout;
  for (int index = 0; index < kTubes; ++index) {
    std::string contents;
    for (const Ref<Ball>& ball : TubeAt(index).balls) contents += Letter(*ball);
    layout.push_back(contents);
  }
  return layout;
}

std::string BallTubesTest::Lifted() const {
  const Ball* ball = manager->floatingBall.Get();
  return ball ? std::string(1, Letter(*ball)) : "";
}

void BallTubesTest::TapTube(int index, int settle) { Tap(TubeAt(index).transform().position(), settle); }

}  // namespace game::testing

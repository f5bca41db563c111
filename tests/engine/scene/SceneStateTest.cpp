// What a level keeps across its objects (the next sorting order, a count of picks) lives in its
// scene: one value a scene, made on first use; a second play of the level loads a new scene and
// starts from a new value, however the first play ended.
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// Shared by every piece of one play, as a level's counters are.
struct PickOrder {
  int next = 10;  // sorting order of the next picked-up piece
  int picks = 0;
};

class Piece : public Behaviour {
 public:
  int order = 0;
  void Pick() {
    PickOrder& shared = gameObject().scene()->State<PickOrder>();
    ++shared.picks;
    order = shared.next++;
  }
};

TEST(SceneStateTest, EveryPlayOfALevelStartsItsSharedCountersAfresh) {
  TestRuntime test(TestAssets());
  for (int play = 1; play <= 2; ++play) {
    SCOPED_TRACE(play);
    ASSERT_TRUE(test.LoadScene("Empty"));
    std::vector<int> orders;
    for (int i = 0; i < 3; ++i) {
      Piece* piece = GameObject::Create("Piece")->AddComponent<Piece>();
      piece->Pick();
      orders.push_back(piece->order);
    }
    EXPECT_EQ(orders, (std::vector<int>{10, 11, 12}));
    EXPECT_EQ(Scenes().GetActiveScene().State<PickOrder>().picks, 3);
  }
}

TEST(SceneStateTest, EachSceneKeepsItsOwnValueOfEachType) {
  TestRuntime test(TestAssets());
  ASSERT_TRUE(test.LoadScene("Empty"));
  Scene& level = Scenes().GetActiveScene();
  level.State<PickOrder>().next = 50;
  EXPECT_EQ(level.State<PickOrder>().next, 50) << "the same value on every use";
  EXPECT_EQ(Scenes().persistentScene().State<PickOrder>().next, 10) << "the long-lived scene has its own";
  EXPECT_EQ(level.State<int>(), 0) << "another type is another value, zero at first";
}

}  // namespace
}  // namespace engine::testing

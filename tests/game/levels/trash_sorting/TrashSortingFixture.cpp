/*
 * Loads the level and stops a test at once if its manager is missing, then builds every drag from
 * press, glide, release and a wait for flights to end.
 */
#include "tests/game/levels/trash_sorting/TrashSortingFixture.h"

namespace game::testing {

using engine::Vector3;

void TrashSortingTest::SetUp() {
  OpenLevel("Lv17", "Lv21");
  manager = Lv17_GameManager::Instance();
  ASSERT_NE(manager, nullptr);
}

void TrashSortingTest::Drag(const std::string& path, Vector3 to, int settle) {
  Press(At(path));
  Glide(to);
  Release();
  test.StepFrames(settle);
}

void TrashSortingTest::PlaceBins() {
  Drag("Bins/BinPaper", At("Spots/SpotLeft"));
  Drag("Bins/BinPlastic", At("Spots/SpotRight"));
}

}  // namespace game::testing

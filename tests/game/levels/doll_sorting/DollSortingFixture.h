#pragma once
// The doll sorting level "Lv20" on its real scene: the chocolate fed, the key brought to the lock
// and turned, and the stacks sorted as a player would, with real drags of finger 0.
#include <map>
#include <string>
#include <vector>

#include "engine/scene/Transform.h"
#include "game/levels/doll_sorting/Lv20_DollType.h"
#include "game/levels/doll_sorting/Lv20_GameManagere.h"
#include "game/levels/doll_sorting/Lv20_Move.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {

class DollSortingTest : public LevelPlayTest {
 protected:
  static constexpr int kSettleFrames = 12;  // the 0.15 s shrink after a drop

  void SetUp() override;

  // Drags from `from` to `to` and lets the drop settle.
  void Drag(engine::Vector3 from, engine::Vector3 to, int settle = kSettleFrames);
  void FeedChocolate();
  // The chocolate fed, the key shown, put in the lock and turned; the door open.
  void OpenDoor();

  engine::Transform& SlotAt(int slot) const { return *manager->slotPositions.at(static_cast<size_t>(slot)); }
  Lv20_DollType& Stack(int slot) const { return *manager->allTiles.at(static_cast<size_t>(slot)); }
  // The kinds on a slot now, bottom first.
  std::vector<DollType> KindsOn(int slot) const;
  Lv20_Move& Top(int slot) const;

  // Lifts the top doll of `slot` onto the next free spot of the floor.
  void Park(int slot);
  // Moves `doll` onto `slot`.
  void PutOn(Lv20_Move& doll, int slot);
  // Sorts `slot`, keeping the kind of its bottom doll (an empty slot takes the kind of a doll on
  // the floor): what lies above the bottom run of that kind goes to the floor, then the other
  // dolls of the kind are fetched, from the floor first, else from the stack where the fewest
  // dolls lie on them (never from an earlier slot).
  void SortSlot(int slot);

  Lv20_GameManagere* manager = nullptr;

 private:
  DollType KindOfALooseDoll() const;

  std::vector<engine::Vector3> freeSpots_;
  std::map<const Lv20_Move*, engine::Vector3> parked_;
};

}  // namespace game::testing

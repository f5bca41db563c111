/*
 * Plays Lv20 through finger drags and decides its moves from what the scene holds at that moment,
 * not from a fixed script. SetUp fills a list of free floor spots; Park takes the first one and
 * remembers it by doll, and PutOn hands it back once the doll sits on a slot. SortSlot is built
 * from those two, and reads a slot's children in order, the last child being the top doll.
 * OpenDoor has to run before any doll is moved, because dolls do not lift behind the closed door.
 */
#include "tests/game/levels/doll_sorting/DollSortingFixture.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "game/levels/doll_sorting/Lv20_Socola.h"

namespace game::testing {

using engine::Transform;
using engine::Vector3;

void DollSortingTest::SetUp() {
  OpenLevel("Lv20", "Lv21");
  manager = Lv20_GameManagere::Instance();
  ASSERT_NE(manager, nullptr);
  // The floor below the wardrobe, clear of the lock.
  for (float y : {-4.0f, -5.8f, -7.6f}) {
    for (int column = 0; column < 8; ++column) {
      const Vector3 spot(-4.2f + 1.2f * static_cast<float>(column), y, 0.0f);
      // Only the top row, y = -4.0, is thinned: its columns at x = -0.6 and 0.6 are dropped, which
      // leaves 6 + 8 + 8 = 22 spots.
      if (y > -4.5f && std::abs(spot.x) < 0.9f) continue;
      freeSpots_.push_back(spot);
    }
  }
}

void DollSortingTest::Drag(Vector3 from, Vector3 to, int settle) {
  Press(from);
  Glide(to);
  Release();
  test.StepFrames(settle);
}

void DollSortingTest::FeedChocolate() { Drag(At("Chocolate"), At("Key")); }

void DollSortingTest::OpenDoor() {
  FeedChocolate();
  test.StepSeconds(Lv20_Socola::kKeyDelaySeconds);
  Drag(At("Key"), At("Lock"));
  Tap(At("Lock"), 40);  // the door's 0.6 s swing
  ASSERT_TRUE(manager->isDoorOpen);
}

std::vector<DollType> DollSortingTest::KindsOn(int slot) const {
  std::vector<DollType> kinds;
  for (const Transform* child : SlotAt(slot).children()) kinds.push_back(child->GetComponent<Lv20_Move>()->dolltype);
  return kinds;
}

Lv20_Move& DollSortingTest::Top(int slot) const {
  const Transform& at = SlotAt(slot);
  // The slot must hold a doll: with no children the index would be -1.
  return *at.GetChild(at.childCount() - 1)->GetComponent<Lv20_Move>();
}

void DollSortingTest::Park(int slot) {
  ASSERT_FALSE(freeSpots_.empty());
  Lv20_Move& doll = Top(slot);
  const Vector3 spot = freeSpots_.front();
  freeSpots_.erase(freeSpots_.begin());
  Drag(doll.transform().position(), spot);
  ASSERT_EQ(doll.transform().parent(), nullptr) << "parked on the floor";
  parked_[&doll] = spot;
}

void DollSortingTest::PutOn(Lv20_Move& doll, int slot) {
  Drag(doll.transform().position(), SlotAt(slot).position());
  ASSERT_EQ(doll.transform().parent(), &SlotAt(slot));
  if (auto spot = parked_.find(&doll); spot != parked_.end()) {
    // Goes back to the front, so the next Park uses this spot first.
    freeSpots_.insert(freeSpots_.begin(), spot->second);
    parked_.erase(spot);
  }
}

DollType DollSortingTest::KindOfALooseDoll() const {
  const auto loose = std::ranges::find_if(
      manager->mokriPrefabs, [](const auto& doll) { return doll->transform().parent() == nullptr; });
  return loose == manager->mokriPrefabs.end() ? DollType::Defautl : (*loose)->GetComponent<Lv20_Move>()->dolltype;
}

void DollSortingTest::SortSlot(int slot) {
  // Fixed before anything is parked. A stack A, B, A loses its top A and then B, and the parked A
  // is fetched again below.
  const DollType kind = SlotAt(slot).childCount() > 0 ? KindsOn(slot).front() : KindOfALooseDoll();
  while (std::ranges::any_of(KindsOn(slot), [kind](DollType k) { return k != kind; })) Park(slot);
  while (SlotAt(slot).childCount() < static_cast<int>(kDollsPerStack)) {
    Lv20_Move* next = nullptr;
    int fewestAbove = std::numeric_limits<int>::max();
    for (const auto& dollObject : manager->mokriPrefabs) {
      Lv20_Move* doll = dollObject->GetComponent<Lv20_Move>();
      const Transform* parent = doll->transform().parent();
      if (doll->dolltype != kind || parent == &SlotAt(slot)) continue;
      // A loose doll scores -1, a top doll 0 and the bottom of three 2, so the floor wins over
      // each stack; on a tie the first one listed is kept.
      const int above = parent ? parent->childCount() - 1 - doll->transform().GetSiblingIndex() : -1;
      if (above < fewestAbove) {
        fewestAbove = above;
        next = doll;
      }
    }
    ASSERT_NE(next, nullptr);
    if (Transform* from = next->transform().parent()) {
      const int fromSlot = static_cast<int>(
          std::ranges::find_if(manager->slotPositions, [from](const auto& s) { return s.Get() == from; }) -
          manager->slotPositions.begin());
      while (&Top(fromSlot) != next) Park(fromSlot);
    }
    PutOn(*next, slot);
  }
}

}  // namespace game::testing

// The cat brushing level "Lv16" on its real scene, played with real drags: the cat dragged onto
// its cushion (and back home from a miss), shrinking back to its own size once placed; the brush,
// unusable until then, scrubbed over the cat so its head takes every loose hair, whether it falls
// to the floor or sticks to the brush; one saved win 2.5 s after the last hair.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "engine/core/LayerNames.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "game/levels/cat_brushing/Lv16_Cat.h"
#include "game/levels/cat_brushing/Lv16_CayCha.h"
#include "game/levels/cat_brushing/Lv16_Cha.h"
#include "game/levels/cat_brushing/Lv16_DestroyHair.h"
#include "game/levels/cat_brushing/Lv16_GameManager.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using ::testing::IsEmpty;

constexpr int kSettleFrames = 40;  // the 0.35 s glide onto the spot, or the 0.25 s slide home

class CatBrushingTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv16", "Lv17");
    manager = Lv16_GameManager::Instance();
    ASSERT_NE(manager, nullptr);
    cat = &Part<Lv16_Cat>("Cat");
    head = &Part<Lv16_Cha>("Brush/Head");
    hairs = manager->hairs;
    ASSERT_EQ(hairs.size(), 12u);
  }

  void DragCatTo(Vector3 to) {
    Press(cat->transform().position());
    Glide(to, 10);
    Release();
    test.StepFrames(kSettleFrames);
  }
  // Presses the brush's grip and waits for its tilt; returns where the head is from the finger.
  Vector3 PickUpBrush() {
    const Vector3 grip = At("Brush") + Vector3(0.0f, -0.5f, 0.0f);
    Press(grip);
    test.StepFrames(15);
    return head->transform().position() - grip;
  }
  // Moves the brush so that its head passes over `heads` (world points), then lets go.
  void Scrub(const std::vector<Vector3>& heads, int framesPerLeg = 12) {
    const Vector3 headFromFinger = PickUpBrush();
    for (const Vector3& point : heads) Glide(point - headFromFinger, framesPerLeg);
    Release();
  }
  // The head over every hair still on the cat, row by row.
  void ScrubTheWholeCat() {
    const Vector3 c = cat->transform().position();
    std::vector<Vector3> path;
    for (int row = 0; row < 5; ++row) {
      const float y = c.y + 1.25f - 0.7f * static_cast<float>(row);
      path.push_back(c + Vector3(row % 2 ? 2.0f : -2.0f, y - c.y, 0.0f));
      path.push_back(c + Vector3(row % 2 ? -2.0f : 2.0f, y - c.y, 0.0f));
    }
    Scrub(path);
  }
  int HairsOnTheCat() const {
    int count = 0;
    for (const Ref<GameObject>& hair : hairs) count += hair && hair->layer() == engine::Layers().NameToLayer("Hair") &&
                                                     hair->GetComponent<engine::Collider2D>()->enabled();
    return count;
  }

  Lv16_GameManager* manager = nullptr;
  Lv16_Cat* cat = nullptr;
  Lv16_Cha* head = nullptr;
  std::vector<Ref<GameObject>> hairs;
};

TEST_F(CatBrushingTest, TheCatPlacedAndBrushedCleanWinsOnce) {
  const Vector3 catScale = cat->transform().localScale();
  auto& brushCollider = Part<engine::Collider2D>("Brush");
  EXPECT_FALSE(brushCollider.enabled()) << "the brush waits for the cat";

  DragCatTo(At("CatSpot") + Vector3(0.4f, -0.3f, 0.0f));
  EXPECT_TRUE(cat->isPlacedCorrectly);
  EXPECT_LT(Vector3::Distance(cat->transform().position(), At("CatSpot")), 1e-3f);
  EXPECT_EQ(cat->transform().localScale(), catScale) << "back to its own size on its spot";
  EXPECT_EQ(cat->sprite->sortingOrder, Lv16_Cat::kPlacedOrder);
  EXPECT_EQ(Played(Lv16_Cat::kPlacedSound), 1);
  EXPECT_TRUE(brushCollider.enabled());
  EXPECT_TRUE(Object("CleanGuide").activeSelf()) << "the brushing guide shows";
  EXPECT_FALSE(Part<engine::Collider2D>("Cat").enabled()) << "placed for good";

  ScrubTheWholeCat();
  EXPECT_EQ(HairsOnTheCat(), 0);
  EXPECT_EQ(head->countHairDrop, 12);
  EXPECT_GE(Played(Lv16_CayCha::kScrubSound), 1) << "scrubbing the cat sounds";
  EXPECT_TRUE(manager->isWin);
  EXPECT_TRUE(keeper->timeStop);
  EXPECT_TRUE(keeper->isPause);
  EXPECT_FALSE(brushCollider.enabled()) << "the brush is put away";
  EXPECT_TRUE(Part<engine::ParticleSystem>("WinConfetti").isPlaying());
  int fallen = 0, stuck = 0;
  for (const Ref<GameObject>& hair : hairs) {
    if (!hair) continue;
    if (hair->transform().parent() == &head->transform()) ++stuck;
    if (hair->GetComponent<engine::Rigidbody2D>()->bodyType() == engine::RigidbodyType2D::Dynamic) ++fallen;
  }
  EXPECT_EQ(fallen + stuck, 12) << "every hair either fell or stuck to the brush";
  EXPECT_GT(fallen, 0);
  EXPECT_GT(stuck, 0);

  test.StepSeconds(Lv16_GameManager::kWinDelay + 0.1);
  EXPECT_TRUE(test.Logged("win winwin"));
  ExpectOneSavedWin("Lv16", "Lv17");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(CatBrushingTest, HeldStillOverHairsTheHeadTakesTwoACheckAndFallenHairsVanishOnTheFloor) {
  DragCatTo(At("CatSpot"));
  const Vector3 tuft = cat->transform().position() + Vector3(0.0f, 1.2f, 0.0f);
  for (size_t i = 0; i < 6; ++i) hairs[i]->transform().SetPosition(tuft + Vector3(0.05f * static_cast<float>(i), 0.0f, 0.0f));
  MoveTo(tuft - PickUpBrush());  // the head onto the tuft, held still there
  // The frames in which hairs were taken, and how many.
  std::vector<std::pair<int, int>> takes;
  for (int frame = 0, before = head->countHairDrop; frame < 30; ++frame, before = head->countHairDrop) {
    test.Step();
    if (head->countHairDrop > before) takes.emplace_back(frame, head->countHairDrop - before);
  }
  Release();
  EXPECT_GE(head->countHairDrop, 6) << "held still over hairs it keeps taking them";
  ASSERT_GE(takes.size(), 2u);
  for (size_t i = 0; i < takes.size(); ++i) {
    EXPECT_LE(takes[i].second, 2) << "at most two a check";
    if (i > 0) {
      EXPECT_GE(takes[i].first - takes[i - 1].first, 6) << "the head rests 0.1 s after a check";
    }
  }

  std::vector<Ref<GameObject>> fallen;
  for (size_t i = 0; i < 6; ++i) {
    if (hairs[i]->GetComponent<engine::Rigidbody2D>()->bodyType() == engine::RigidbodyType2D::Dynamic) fallen.push_back(hairs[i]);
  }
  ASSERT_FALSE(fallen.empty());
  test.StepSeconds(3.0);
  for (const Ref<GameObject>& hair : fallen) {
    EXPECT_FALSE(hair->GetComponent<engine::Collider2D>()->isTrigger()) << hair->name() << " turned solid on the floor";
    EXPECT_TRUE(hair->activeSelf());
  }
  test.StepSeconds(Lv16_DestroyHair::kVanishDelay);
  for (const Ref<GameObject>& hair : fallen) EXPECT_FALSE(hair->activeSelf()) << hair->name() << " vanished";
  EXPECT_EQ(HairsOnTheCat(), 6) << "the others stay on the cat";
}

TEST_F(CatBrushingTest, ACatDroppedFarFromItsSpotTiltsAndSlidesHome) {
  const Vector3 home = cat->transform().position();
  DragCatTo(At("CatSpot") + Vector3(0.0f, -0.8f, 0.0f));  // beyond the 0.75 that places it
  EXPECT_FALSE(cat->isPlacedCorrectly);
  EXPECT_LT(Vector3::Distance(cat->transform().position(), home), 1e-3f);
  EXPECT_NEAR(cat->transform().eulerAngles().z, Lv16_Cat::kMissTilt, 1e-3f);
  EXPECT_EQ(cat->sprite->sortingOrder, Lv16_Cat::kMissedOrder);
  EXPECT_FALSE(Part<engine::Collider2D>("Brush").enabled());
  // The brush cannot be picked up yet: pressing it moves nothing.
  const Vector3 brushHome = At("Brush");
  Press(brushHome);
  Glide(brushHome + Vector3(-2.0f, 3.0f, 0.0f));
  Release();
  EXPECT_EQ(At("Brush"), brushHome);
}

// A brush let go during the pause goes home as it lay there: untilted and at its size, though the
// drag had tilted it (the release that tilts it back is work the pause holds back).
TEST_F(CatBrushingTest, ABrushLetGoDuringThePauseGoesHomeAsItLay) {
  DragCatTo(At("CatSpot"));
  ASSERT_TRUE(cat->isPlacedCorrectly);
  engine::Transform& brush = Part<Lv16_CayCha>("Brush").transform();
  const Vector3 home = brush.position();
  const float rest = brush.eulerAngles().z;
  const Vector3 size = brush.localScale();
  const Vector3 headFromFinger = PickUpBrush();
  Glide(cat->transform().position() + Vector3(0.0f, 3.0f, 0.0f) - headFromFinger, 8);  // above the cat, clear of its hairs
  test.StepFrames(15);
  ASSERT_GT(std::abs(engine::Mathf::DeltaAngle(brush.eulerAngles().z, rest)), 10.0f) << "tilted while dragged";
  keeper->isPause = true;
  Release();
  test.StepSeconds(0.5);
  keeper->isPause = false;
  test.StepSeconds(0.5);
  EXPECT_LT(Vector3::Distance(brush.position(), home), 1e-3f);
  EXPECT_NEAR(engine::Mathf::DeltaAngle(brush.eulerAngles().z, rest), 0.0f, 0.01f) << "untilted";
  EXPECT_NEAR(brush.localScale().x, size.x, 1e-3f);
}

}  // namespace
}  // namespace game::testing

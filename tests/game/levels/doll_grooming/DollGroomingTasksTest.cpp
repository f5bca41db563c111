// The doll grooming tasks one by one on the real scene, through the real input path: the gates,
// the sponge's late cheer, the toothpaste's progress between holds, the brushing count, the
// haircut, where a plaster is used up, a release during a pause, and the manager's own rules.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/levels/doll_grooming/Lv5_Band_Aid.h"
#include "game/levels/doll_grooming/Lv5_Brushing.h"
#include "game/levels/doll_grooming/Lv5_Necklace.h"
#include "game/levels/doll_grooming/Toothbrush.h"
#include "game/levels/doll_grooming/Toothpaste.h"
#include "tests/game/levels/doll_grooming/DollGroomingFixture.h"
#include "engine/core/LayerNames.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::Vector3;
using ::testing::IsEmpty;

bool Near(const Vector3& a, const Vector3& b, float tolerance = 1e-3f) { return Vector3::Distance(a, b) <= tolerance; }

// The gate opens on the dirt alone: one spot left of four blocks both tools, and later the
// necklace is accepted although a wound is still open.
TEST_F(DollGroomingTest, ThePlasterAndTheNecklaceAreRefusedWhileAnyDirtRemains) {
  // The positions are copied before any wiping because a wiped spot leaves the list; the fourth
  // one is still needed near the end of the test.
  std::vector<Vector3> spots = Positions(manager->dirtSpots);
  Carry("Sponge", {spots[0], spots[1], spots[2]});
  ASSERT_EQ(manager->dirtSpots.size(), 1u);

  const Vector3 plasterStart = At("BandAid1");
  Press(plasterStart);
  Glide(At("WoundLeft"));
  Release();
  // Compared straight after the release, so a plaster that glided home would fail here. The
  // necklace below is expected to glide, and gets 0.35 s for it.
  EXPECT_TRUE(Near(At("BandAid1"), plasterStart)) << "back on its start at once";
  EXPECT_TRUE(test.Logged("Chay anim khong thich cua Meo"));
  EXPECT_EQ(manager->wounds.size(), 2u);
  // The doll says "not yet": she shakes her head with her eyes squeezed shut, then settles.
  const auto dislikes = [&] { return manager->animatorMokri->GetCurrentAnimatorStateInfo().IsName("Dislike"); };
  test.StepFrames(3);
  EXPECT_TRUE(dislikes());
  EXPECT_EQ(Object("Eyes").GetComponent<engine::SpriteRenderer>()->sprite->path(),
            "sprites/doll_grooming/doll_eyes_upset.svg");
  // Long enough for the head shake to end. The necklace's own refusal is checked after only 0.35
  // s, while its shake is still running.
  test.StepSeconds(1.2);
  EXPECT_FALSE(dislikes());
  EXPECT_NEAR(Object("Doll").transform().position().x, 0.0f, 1e-4f) << "back where she stands";

  const Vector3 necklaceStart = At("Necklace");
  Press(necklaceStart);
  Glide(At("NecklacePlace"));
  Release();
  EXPECT_FALSE(Near(At("Necklace"), necklaceStart)) << "it glides back";
  test.StepSeconds(0.35);
  EXPECT_TRUE(Near(At("Necklace"), necklaceStart));
  EXPECT_FALSE(manager->necklaceWorn);
  EXPECT_EQ(Cheers(), 0);
  EXPECT_TRUE(dislikes()) << "the necklace too";

  // Carry lingers three frames over the last spot before it lets go, which gives the sponge the
  // further drag frame its cheer needs. That cheer is the first of the three counted below.
  Carry("Sponge", {spots[3]});
  PutOnPlaster("BandAid1", "WoundLeft");
  PutOnTheNecklace();
  EXPECT_EQ(manager->wounds.size(), 1u);
  EXPECT_TRUE(manager->necklaceWorn);
  EXPECT_TRUE(Near(At("Necklace"), At("NecklacePlace")));
  EXPECT_FALSE(Object("Necklace").GetComponent<engine::BoxCollider2D>()->enabled()) << "worn for good";
  EXPECT_EQ(Cheers(), 3);  // the clean doll, the plaster, the necklace
}

// Wiping the last spot only empties the list; the cheer comes from a later drag frame of the
// sponge. A player who lets go at once therefore gets it on the next drag, even with nothing left
// to wipe.
TEST_F(DollGroomingTest, TheCleanDollCheersOnTheSpongesNextDragFrameAfterTheLastSpotLeftTheList) {
  std::vector<Vector3> spots = Positions(manager->dirtSpots);
  Press(At("Sponge"));
  for (int i = 0; i < 3; ++i) Glide(spots[static_cast<size_t>(i)]);
  // Passing 1.95 above the spot keeps it unwiped until the single MoveTo below, so that the wipe
  // and the release follow each other with no drag frame between them.
  Glide(spots[3] + Vector3(0, 1.95f, 0));  // around the last spot, out of its reach
  MoveTo(spots[3]);                 // wiped in this frame
  Release();                        // let go at once
  test.StepFrames(3);
  EXPECT_TRUE(manager->dirtSpots.empty());
  EXPECT_EQ(Cheers(), 0);
  EXPECT_FALSE(Tool<Lv5_Brushing>("Sponge").isDirtSpots);

  // The next press aims at the sponge's current position, so the sponge has to be at rest first.
  test.StepSeconds(0.4);  // the sponge is home again
  Press(At("Sponge"));
  EXPECT_EQ(Cheers(), 0) << "a press is not a drag frame";
  test.Step();
  EXPECT_EQ(Cheers(), 1);
  EXPECT_TRUE(manager->heart->activeSelf());
  test.StepFrames(2);
  Release();
  EXPECT_EQ(Cheers(), 1) << "once";
  // With the two frames stepped before the release this goes past the heart's 1 s.
  test.StepSeconds(1.1);
  EXPECT_FALSE(manager->heart->activeSelf()) << "the heart shows for 1 s";
}

// A contact is one tooth touched in one stroke. The count has to reach 20 exactly, so the strokes
// below are measured: 16 across all four teeth, then 3 and 1 on a single tooth.
TEST_F(DollGroomingTest, BrushingCountsOnlyOnceTheStainsAreGoneAndTheTwentiethContactFinishesIt) {
  Toothbrush& brush = Tool<Toothbrush>("Toothbrush");
  // Six strokes over four teeth would be 24 contacts, more than enough to finish, so a count of 0
  // shows that the stains block the counting itself.
  BrushTheTeeth();
  EXPECT_EQ(brush.brushCount, 0) << "stains are still on the teeth";
  EXPECT_FALSE(manager->brushingDone);

  ScrubTheStains();
  ASSERT_TRUE(manager->teethStains.empty());
  EXPECT_EQ(Cheers(), 1) << "the clean teeth, at the scrubber's release";
  test.StepSeconds(0.4);
  const Vector3 below = At("Teeth") + Vector3(0, -1, 0), above = At("Teeth") + Vector3(0, 1, 0);
  // Five stops make four strokes, since the way to the first stop is only the approach: 4 strokes
  // x 4 teeth = 16.
  Carry("Toothbrush", {below, above, below, above, below});  // four strokes over four teeth
  EXPECT_EQ(brush.brushCount, 16);
  EXPECT_FALSE(manager->brushingDone);
  EXPECT_GT(Object("Tooth1").transform().childCount(), 0) << "foam on the touched tooth";
  test.StepSeconds(0.6);
  EXPECT_EQ(Object("Tooth1").transform().childCount(), 0) << "the foam is gone after 0.5 s";

  const Vector3 left(-2.2f, 0, 0);  // the brush's end reaches one tooth from there
  const Vector3 leftBelow = below + left, leftAbove = above + left;
  // Three strokes over one tooth: 16 + 3 = 19, one short of the finish.
  Carry("Toothbrush", {leftBelow, leftAbove, leftBelow, leftAbove});
  EXPECT_EQ(brush.brushCount, 19);
  EXPECT_FALSE(manager->brushingDone);
  // One stroke more gives 19 + 1 = 20. The count is kept between carries; if each grab began at 0,
  // this would end at 1.
  Carry("Toothbrush", {leftBelow, leftAbove});
  EXPECT_EQ(brush.brushCount, 20);
  EXPECT_TRUE(manager->brushingDone);
  EXPECT_EQ(Object("Teeth").GetComponent<engine::SpriteRenderer>()->sprite, brush.toothWhite);
  EXPECT_FALSE(brush.GetComponent<engine::BoxCollider2D>()->enabled());
  EXPECT_EQ(Cheers(), 2);

  test.StepSeconds(0.4);
  // The earlier carries have already played this sound, so the press is judged by the count not
  // rising rather than by a count of 0.
  const int pickUps = Played(DragAndInteract::kPickUpSound);
  Press(At("Toothbrush"));
  Release();
  EXPECT_EQ(Played(DragAndInteract::kPickUpSound), pickUps) << "the brush can no longer be pressed";
}

// The first press and release only bring the tube to the mouth; squeezing needs a second press
// there. The saved progress is a share of the 2 s animation, not a number of seconds.
TEST_F(DollGroomingTest, TheToothpasteKeepsItsProgressBetweenHolds) {
  Toothpaste& tube = Tool<Toothpaste>("Toothpaste");
  const Vector3 tray = At("Toothpaste");
  Press(tray);
  test.StepSeconds(0.5);
  Release();  // only now does the tube move into place
  EXPECT_FLOAT_EQ(tube.savedTime, 0.0f);
  test.StepSeconds(0.8);
  const Vector3 atMouth = At("Toothpaste");
  EXPECT_GT(atMouth.y, At("Teeth").y - 0.5f);

  Press(atMouth);
  test.StepSeconds(1.0);
  Release();
  // 1 s of the 2 s animation is about 0.5; the bounds leave room for the frames around the press
  // and the release.
  EXPECT_GT(tube.savedTime, 0.4f);
  EXPECT_LT(tube.savedTime, 0.6f);
  EXPECT_FALSE(manager->toothpasteApplied);
  EXPECT_FALSE(tube.paste->activeSelf());
  const Vector3 frozen = At("Toothpaste");
  test.StepSeconds(0.5);
  EXPECT_TRUE(Near(At("Toothpaste"), frozen)) << "released, the squeeze stands still";

  Press(frozen);
  // 0.95 s adds about 0.475 to the kept 0.5, which makes 0.975 and passes 0.95. A squeeze begun
  // again from 0 would reach only 0.475 and leave the task open.
  test.StepSeconds(0.95);  // from the kept half to past 95 %; from the start it would not do
  EXPECT_TRUE(manager->toothpasteApplied);
  EXPECT_TRUE(tube.isToothDone);
  EXPECT_TRUE(tube.paste->activeSelf());
  // The paste counts while the finger is still down, but the tube is looked for on the tray only
  // after this release and one more step.
  Release();
  test.Step();
  EXPECT_FALSE(tube.animator->enabled()) << "idle and switched off";
  EXPECT_TRUE(Near(At("Toothpaste"), tray, 0.01f)) << "back on the tray";
  EXPECT_EQ(Cheers(), 0) << "the toothpaste gives no cheer";

  Press(At("Toothpaste"));
  test.Step();
  Glide(Vector3(0, 0, 0));
  EXPECT_TRUE(Near(At("Toothpaste"), tray, 0.01f)) << "the tube never follows the finger";
  Release();
}

// Completion depends on the manager's list, not on how many hairs were cut: a hair outside the
// list can be cut too, but must not bring a second cheer.
TEST_F(DollGroomingTest, TheHairTaskCompletesWhenEveryHairIsCutAndExtraCutsChangeNothing) {
  // A tenth hair on the scissors' layer that the manager does not list.
  GameObject& hair1 = *manager->hairs.front();
  // The copy keeps the layer of hair1, so the scissors can cut it, yet it is absent from the
  // manager's list. It is made before any cut, while hair1 is still whole.
  GameObject* extra = engine::Instantiate(hair1);
  extra->transform().SetPosition(Vector3(4.3f, 6.5f, 0));
  std::vector<Vector3> listed;
  for (const auto& hair : manager->hairs) listed.push_back(HairMiddle(*hair));

  // All but the last listed hair. The middles were collected beforehand because cut hairs leave
  // the list, and the last one is held back to show that the cheer waits for it.
  Carry("Scissors", std::vector<Vector3>(listed.begin(), listed.end() - 1));
  EXPECT_EQ(manager->hairs.size(), 1u);
  EXPECT_EQ(Cheers(), 0);
  Carry("Scissors", {listed.back()});
  EXPECT_TRUE(manager->hairs.empty());
  EXPECT_EQ(Cheers(), 1);

  Carry("Scissors", {HairMiddle(*extra), listed[4], listed[0]});  // the extra one, then where cut ones were
  // The changed layer is the sign of a cut here, since the manager's list cannot show one for a
  // hair it never held.
  EXPECT_EQ(extra->layer(), engine::Layers().NameToLayer("Default")) << "it was cut all the same";
  EXPECT_TRUE(manager->hairs.empty());
  EXPECT_EQ(Cheers(), 1) << "no second cheer";

  const float cutAt = hair1.transform().position().y;
  test.StepSeconds(1.0);
  EXPECT_LT(hair1.transform().position().y, cutAt - 1.0f) << "a cut hair falls away";
  EXPECT_EQ(hair1.GetComponent<engine::SpriteRenderer>()->sortingOrder, 5);
  // It falls behind the counter and its tool tray, and the tools stay in front of both.
  const int tray = Tool<engine::SpriteRenderer>("ToolTray").sortingOrder;
  // The order from back to front is cut hair at 5, then the tray, then the tools; a tray at 5 or
  // below would let falling hair show in front of it.
  EXPECT_GT(tray, 5);
  for (const char* tool : {"Sponge", "BandAid1", "Scrubber", "Toothpaste", "Toothbrush", "Scissors", "Necklace"}) {
    EXPECT_GT(Tool<engine::SpriteRenderer>(tool).sortingOrder, tray) << tool;
  }
}

TEST_F(DollGroomingTest, APlasterIsUsedUpOnlyWhenItLandsOnAWound) {
  WipeTheDirt();
  // Something else on the plasters' layer, beside the doll: not a wound.
  GameObject* notAWound = GameObject::Create("Sticker");
  // Sharing the wounds' layer makes this a target that a check by layer alone would accept; the
  // plaster must still come back.
  notAWound->SetLayer(Object("WoundLeft").layer());
  notAWound->transform().SetPosition(Vector3(3.5f, -2.5f, 0));
  notAWound->AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
  const int cheersBefore = Cheers();
  const Vector3 start = At("BandAid1");

  // Two kinds of miss: a collider on the right layer that is no wound, and the doll's head. The
  // same plaster is used for both and then for the real wound, so a miss must leave it usable.
  for (const Vector3& drop : {Vector3(3.5f, -2.5f, 0), At("Head")}) {
    Carry("BandAid1", {drop});
    EXPECT_TRUE(Near(At("BandAid1"), start)) << "back on its start";
  }
  EXPECT_EQ(Cheers(), cheersBefore);

  Carry("BandAid1", {At("WoundLeft")});
  test.Step();
  EXPECT_EQ(engine::Find("BandAid1"), nullptr) << "used up";
  EXPECT_EQ(engine::Find("WoundLeft"), nullptr);
  EXPECT_EQ(manager->wounds.size(), 1u);
  EXPECT_EQ(Cheers(), cheersBefore + 1);
  EXPECT_EQ(Played(Lv5_Band_Aid::kApplySound), 1);
}

// The pause withholds only the effect of the drop. The return home still has to run while the game
// is paused, or the plaster would stay hanging over the wound.
TEST_F(DollGroomingTest, AReleaseDuringAPauseAppliesNothingAndTheToolGoesHome) {
  WipeTheDirt();
  const Vector3 start = At("BandAid2");
  Press(start);
  Glide(At("WoundRight"));
  keeper->isPause = true;  // a panel opened while the finger holds the plaster
  Release();
  test.StepSeconds(0.4);
  EXPECT_TRUE(Near(At("BandAid2"), start));
  EXPECT_EQ(manager->wounds.size(), 2u);
  EXPECT_NEAR(Object("BandAid2").transform().localScale().x, 1.0f, 1e-4f);

  keeper->isPause = false;
  // The same plaster on the same wound now succeeds, so the paused release used up neither of
  // them.
  PutOnPlaster("BandAid2", "WoundRight");
  test.Step();
  EXPECT_EQ(manager->wounds.size(), 1u);
}

TEST_F(DollGroomingTest, ASecondManagerRemovesItselfAndTheFirstStaysInCharge) {
  // A Ref turns false once its object is destroyed, so the copy can be asked about after it has
  // removed itself.
  const engine::Ref<GameObject> copy(engine::Instantiate(manager->gameObject()));
  test.Step();
  EXPECT_FALSE(copy) << "the copy removed its own object";
  EXPECT_EQ(Lv5_GameStateManager::Instance(), manager);
  EXPECT_TRUE(manager->gameObject().activeInHierarchy());
  EXPECT_THAT(test.Errors(), IsEmpty());
}

// A second play of the level, in the same run, starts from the scene: every task to do again,
// no count carried over, the cheers given anew.
TEST_F(DollGroomingTest, ASecondPlayStartsFromTheSceneWithNothingOfTheFirst) {
  WipeTheDirt();
  ScrubTheStains();
  BrushTheTeeth();
  ASSERT_TRUE(manager->brushingDone);
  // The sounds played are counted over the whole run and loading the scene does not reset them, so
  // the second play is measured from this number: 3 cheers so far (doll, teeth, brushing), 4 after
  // the next wipe.
  const int cheers = Cheers();

  ASSERT_TRUE(test.LoadScene("Lv1"));
  test.Step();
  // The fixture's pointer still refers to the first scene's manager, and WipeTheDirt reads its
  // list of spots through it, so it has to be fetched again.
  manager = Lv5_GameStateManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_FALSE(manager->dirtSpots.empty());
  EXPECT_FALSE(manager->teethStains.empty());
  EXPECT_FALSE(manager->brushingDone || manager->isWin);
  EXPECT_EQ(Tool<Toothbrush>("Toothbrush").brushCount, 0);
  EXPECT_FALSE(Tool<Lv5_Brushing>("Sponge").isDirtSpots);
  WipeTheDirt();
  EXPECT_EQ(Cheers(), cheers + 1) << "the clean doll cheers again";
  EXPECT_THAT(test.Errors(), IsEmpty());
}

// A plain test without the fixture, because the fixture loads the loading scene and with it the
// keeper whose absence is tested here.
TEST(DollGroomingAloneTest, WithoutTheShellTheFinaleRunsAndEndsWithoutAWin) {
  engine::testing::TestRuntime test;
  ASSERT_TRUE(test.LoadScene("Lv1"));
  test.Step();
  Lv5_GameStateManager& manager = *Lv5_GameStateManager::Instance();
  // Emptying the lists and setting the three flags meets every condition of the win without
  // playing; the manager notices on its next step.
  for (auto* list : {&manager.dirtSpots, &manager.wounds, &manager.teethStains, &manager.hairs}) list->clear();
  manager.toothpasteApplied = manager.brushingDone = manager.necklaceWorn = true;
  test.Step();
  EXPECT_TRUE(manager.isWin);
  // 9 s goes beyond the 8.5 s after which GameWin comes when the keeper is present, so the finale
  // has reached its end. The missing keeper must be logged as a message, not as an error.
  test.StepSeconds(9.0, 0.1f);
  EXPECT_TRUE(test.Logged("VideoFinale: no GameStateChecker (start from the loading scene), so no win panel"));
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing

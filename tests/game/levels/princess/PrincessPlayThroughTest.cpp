// The princess level "Lv32" on its real scene, from the loading scene to the saved win, in one
// run: the chest opened and the room furnished piece by piece (the chest holding back until the
// first three are in), the zoom-out and the mode button; then the wear box giving the clothes
// group by group, each carried onto the doll (one dropped wrong first), the lights, the video,
// the room back with the dressed princess, and exactly one GameWin.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/scene/Objects.h"
#include "game/levels/princess/ChangeMode.h"
#include "game/mechanics/PictureFinishedLog.h"
#include "tests/game/levels/princess/PrincessFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using ::testing::IsEmpty;

TEST_F(PrincessTest, TheRoomFurnishedThenThePrincessDressedThenTheVideoAndOneSavedWin) {
  engine::Skeleton& lid = *room->skeletonAnimationBox;
  engine::GameObject& chest = *room->chest;
  engine::GameObject& modeCloth = wear->transform().parent()->gameObject();
  engine::GameObject& modeRoom = *wear->modeRoom;
  ChangeMode* modeButton = engine::FindObjectOfType<ChangeMode>();
  ASSERT_NE(modeButton, nullptr);
  EXPECT_FALSE(modeCloth.activeSelf()) << "the dressing waits for the mode button";
  for (const auto& piece : room->puzzlePieces) EXPECT_EQ(piece->transform().localScale().x, 0.0f) << "in the chest";

  // The room: the first tap opens the chest, the next three give the first three pieces.
  TapChest();
  EXPECT_EQ(lid.CurrentAnimationName(0), Room_Manager::kUnbox);
  EXPECT_EQ(room->currentPieceIndex, 0) << "the first tap gives nothing";
  TapChest();
  EXPECT_TRUE(room->handGuildFade->activeSelf()) << "the hand shows where the pieces go";
  test.StepSeconds(2.1);
  EXPECT_FALSE(room->handGuildFade->activeSelf()) << "and fades away";
  TapChest();
  EXPECT_TRUE(room->handGuildFade->activeSelf()) << "again with every piece";
  TapChest();
  EXPECT_EQ(room->currentPieceIndex, 3);
  EXPECT_EQ(lid.CurrentAnimationName(0), Room_Manager::kUnboxPress);
  test.StepSeconds(kFlightSeconds);
  EXPECT_NEAR(Piece("Window").transform().localScale().x, 1.0f, 1e-4f);

  TapChest();  // held back until the window, the bed and the rug are in
  EXPECT_EQ(room->currentPieceIndex, 3);
  EXPECT_TRUE(test.Logged(Room_Manager::kGateLog));
  EXPECT_EQ(lid.CurrentAnimationName(0), Room_Manager::kUnboxDisappear);
  test.StepSeconds(0.6);
  EXPECT_NEAR(lid.transform().localScale().x, 0.0f, 1e-4f) << "the lid is gone";
  EXPECT_NEAR(chest.GetComponent<engine::SpriteRenderer>()->color.a, 0.5f, 1e-3f) << "the trunk faded";

  CarryHome("Window");
  CarryHome("Bed");
  EXPECT_NEAR(lid.transform().localScale().x, 0.0f, 1e-4f) << "not yet: the rug is still out";
  CarryHome("Rug");
  test.StepSeconds(0.6);
  EXPECT_NEAR(lid.transform().localScale().x, 1.0f, 1e-4f) << "the lid is back";
  EXPECT_EQ(lid.CurrentAnimationName(0), Room_Manager::kUnbox);
  test.StepSeconds(0.5);
  EXPECT_NEAR(chest.GetComponent<engine::SpriteRenderer>()->color.a, 1.0f, 1e-3f);

  for (int i = 3; i < 9; ++i) TapChest();
  EXPECT_EQ(room->currentPieceIndex, 9);
  test.StepSeconds(kFlightSeconds);
  EXPECT_FALSE(chest.activeSelf()) << "gone after the last piece";
  EXPECT_EQ(Played(Room_Manager::kReleaseSound), 1 + 9 + 3) << "the opening, every release and every pick-up so far";
  CarryHome("Vanity");
  Swipe(4.0f, -4.0f);
  Swipe(4.0f, -4.0f);
  EXPECT_NEAR(CameraX(), 2.4f, 1e-3f) << "the right of the room";
  Lv15_PuzzlePiece& plant = Piece("Plant");
  Press(plant.transform().position());
  Glide(At("ModeRoom/Slots/WardrobeSlot"), 20);  // the wardrobe's place: a miss
  Release();
  test.StepSeconds(0.5);
  EXPECT_FALSE(plant.isPlacedCorrectly);
  EXPECT_EQ(Played(Lv15_PuzzlePiece::kMissSound), 1);
  for (const char* name : {"Plant", "Wardrobe", "Shelf"}) CarryHome(name);
  Swipe(-4.0f, 4.0f);
  Swipe(-4.0f, 4.0f);
  EXPECT_NEAR(CameraX(), -2.4f, 1e-3f);
  CarryHome("Lamp");
  EXPECT_FALSE(room->isWin);
  EXPECT_FALSE(room->handGuild->activeSelf());
  CarryHome("Painting");

  EXPECT_TRUE(room->isWin);
  EXPECT_TRUE(test.Logged(kPictureFinishedLog));
  EXPECT_TRUE(room->handGuild->activeSelf()) << "the hand points at the mode button";
  EXPECT_FALSE(keeper->timeStop) << "the level goes on";
  Tap(At("ModeRoom/ModeButton"), 10);  // too early: the button is armed 2 s after the room is done
  test.StepSeconds(1.6);
  EXPECT_NEAR(engine::Camera::main()->orthographicSize, Room_Manager::kZoomedOutSize, 1e-3f);
  EXPECT_NEAR(CameraX(), 0.0f, 1e-3f);
  EXPECT_NEAR(modeRoom.transform().localScale().x, 1.0f, 1e-3f) << "the early tap did nothing";
  EXPECT_TRUE(room->handGuild->activeSelf());

  // The mode change.
  Tap(At("ModeRoom/ModeButton"), 10);
  EXPECT_FALSE(room->handGuild->activeSelf());
  EXPECT_FALSE(modeButton->col->enabled()) << "the button takes one tap only";
  test.StepSeconds(1.6);
  EXPECT_NEAR(modeRoom.transform().localScale().x, 2.0f, 1e-3f) << "zoomed into the room";
  EXPECT_TRUE(modeButton->imageChangeMode->activeSelf());
  test.StepSeconds(2.4);
  EXPECT_FALSE(modeRoom.activeSelf());
  EXPECT_TRUE(modeCloth.activeSelf());
  test.StepSeconds(0.6);
  EXPECT_NEAR(modeCloth.transform().localScale().x, 1.0f, 1e-3f);
  EXPECT_EQ(DollWears(), PuzzleWearManager::kUndressed);
  EXPECT_FALSE(BoxOpen()) << "the box opens 2 s after it shows";
  test.StepSeconds(1.5);
  EXPECT_TRUE(BoxOpen());
  EXPECT_TRUE(wear->shaking());

  // The dress first: it holds the box shut until it is on.
  TapBox();
  EXPECT_FALSE(BoxOpen());
  EXPECT_FALSE(wear->shaking());
  test.StepSeconds(kArcSeconds);
  PuzzleWear& dress = Item("Dress");
  EXPECT_NEAR(dress.transform().localScale().x, PuzzleWearManager::kFlyScale, 1e-3f);
  EXPECT_LT(Vector3::Distance(dress.transform().position(), wear->originalPositions[0]), 1e-3f) << "landed at its place";
  TapBox();
  EXPECT_EQ(wear->currentIndex, 1) << "shut: the tap gives nothing";
  DragItemTo("Dress", dress.correctPosition->position() + Vector3(3.0f, 0.0f, 0.0f));  // beside the doll
  EXPECT_FALSE(dress.isPlacedCorrectly);
  EXPECT_EQ(Played(PuzzleWear::kMissSound), 2) << "the plant's and the dress's";
  PutOn("Dress");
  EXPECT_TRUE(dress.isPlacedCorrectly);
  EXPECT_FALSE(dress.sprite->enabled()) << "the doll wears it now";
  EXPECT_EQ(DollWears(), "2(dress)");
  EXPECT_TRUE(BoxOpen());

  // The shoes: the second one shuts the box until both are on.
  TapBox();
  EXPECT_TRUE(BoxOpen());
  TapBox();
  EXPECT_FALSE(BoxOpen());
  test.StepSeconds(kArcSeconds);
  PutOn("ShoeRight");
  EXPECT_EQ(DollWears(), "4(shoe_right)");
  EXPECT_FALSE(BoxOpen());
  PutOn("ShoeLeft");
  EXPECT_EQ(DollWears(), "5(shoes)");
  EXPECT_TRUE(BoxOpen());

  // The jewels, then the crown and the wand: the box empties.
  TapBox();
  TapBox();
  test.StepSeconds(kArcSeconds);
  PutOn("Necklace");
  PutOn("Earrings");
  EXPECT_EQ(DollWears(), "8(jewels)");
  TapBox();
  TapBox();
  EXPECT_FALSE(wear->effectIsSpawn->activeSelf());
  test.StepSeconds(kArcSeconds + 0.1);
  EXPECT_FALSE(wear->wearBox->activeSelf()) << "the empty box is gone";
  PutOn("Crown");
  EXPECT_FALSE(wear->isWin);
  PutOn("Wand");
  EXPECT_FALSE(wear->effectIsSpawn->activeSelf()) << "no glow without the box";

  // The finale.
  EXPECT_TRUE(wear->isWin);
  EXPECT_EQ(DollWears(), PuzzleWearManager::kDressed);
  EXPECT_TRUE(wear->lights->activeSelf());
  EXPECT_TRUE(keeper->timeStop);
  test.StepSeconds(0.5);
  EXPECT_GT(wear->mokri->transform().localScale().x, wear->minScale + 0.05f) << "growing";
  test.StepSeconds(0.6);
  EXPECT_FALSE(wear->isScalingUp) << "grown; pulsing from now on";
  test.StepSeconds(3.0);
  EXPECT_TRUE(Part<engine::VideoPlayer>("FinaleCanvas/FinaleVideo").isPlaying()) << "from 4 s";
  test.StepSeconds(8.5);
  EXPECT_FALSE(modeCloth.activeSelf()) << "the dressing has shrunk away";
  EXPECT_TRUE(modeRoom.activeSelf());
  EXPECT_NEAR(modeRoom.transform().localScale().x, 1.0f, 1e-3f);
  EXPECT_TRUE(wear->nextLv->activeSelf());
  EXPECT_EQ(wear->skeletonControllerOnRoom->CurrentAnimationName(1), PuzzleWearManager::kDressed);
  EXPECT_FALSE(keeper->isPause) << "the princess flies in first";
  test.StepSeconds(3.0);
  ExpectOneSavedWin("Lv32", "Lv1");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

}  // namespace
}  // namespace game::testing

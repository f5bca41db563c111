#include "tests/game/levels/princess/PrincessFixture.h"

#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"

namespace game::testing {

using engine::Vector3;

void PrincessTest::SetUp() {
  OpenLevel("Lv32", "Lv1");
  room = engine::FindObjectOfType<Room_Manager>();
  ASSERT_NE(room, nullptr);
  wear = engine::FindObjectOfType<PuzzleWearManager>(true);
  ASSERT_NE(wear, nullptr);
}

Lv15_PuzzlePiece& PrincessTest::Piece(const std::string& name) {
  for (const engine::Ref<Lv15_PuzzlePiece>& piece : room->puzzlePieces) {
    if (piece && piece->name() == name) return *piece;
  }
  ADD_FAILURE() << "no room piece " << name;
  return *room->puzzlePieces.front();
}

void PrincessTest::TapChest(int settle) { Tap(Vector3(0.0f, -7.0f, 0.0f), settle); }

float PrincessTest::CameraX() const { return engine::Camera::main()->transform().position().x; }

void PrincessTest::Swipe(float fromX, float toX) {
  const float cameraX = CameraX();
  Press(Vector3(cameraX + fromX, 1.5f, 0.0f));
  Glide(Vector3(cameraX + toX, 1.5f, 0.0f), 30);
  Release();
}

void PrincessTest::CarryHome(const std::string& name) {
  Lv15_PuzzlePiece& piece = Piece(name);
  Press(piece.transform().position());
  Glide(piece.correctPosition->position() + Vector3(0.2f, 0.2f, 0.0f), 20);
  Release();
  test.StepSeconds(0.5);
}

void PrincessTest::FurnishTheRoom() {
  TapChest();
  for (int i = 0; i < 3; ++i) TapChest();
  test.StepSeconds(kFlightSeconds);
  for (const char* name : {"Window", "Bed", "Rug"}) CarryHome(name);
  test.StepSeconds(0.6);  // the lid is back
  for (int i = 3; i < 9; ++i) TapChest();
  test.StepSeconds(kFlightSeconds);
  CarryHome("Vanity");
  Swipe(4.0f, -4.0f);
  Swipe(4.0f, -4.0f);
  for (const char* name : {"Plant", "Wardrobe", "Shelf"}) CarryHome(name);
  Swipe(-4.0f, 4.0f);
  Swipe(-4.0f, 4.0f);
  for (const char* name : {"Lamp", "Painting"}) CarryHome(name);
}

void PrincessTest::OpenTheDressing() {
  test.StepSeconds(2.1);  // the zoom-out, then the button is armed
  Tap(At("ModeRoom/ModeButton"), 10);
  test.StepSeconds(1.5 + 2.3 + 0.6);
}

PuzzleWear& PrincessTest::Item(const std::string& name) {
  for (const engine::Ref<PuzzleWear>& item : wear->puzzlePieces) {
    if (item && item->name() == name) return *item;
  }
  ADD_FAILURE() << "no clothing item " << name;
  return *wear->puzzlePieces.front();
}

void PrincessTest::TapBox(int settle) { Tap(At("ModeCloth/WearManager/WearBox"), settle); }

void PrincessTest::DragItemTo(const std::string& name, Vector3 to) {
  PuzzleWear& item = Item(name);
  Press(item.transform().position());
  Glide(to - item.clickOffset, 20);
  Release();
  test.StepSeconds(0.6);
}

void PrincessTest::PutOn(const std::string& name) { DragItemTo(name, Item(name).correctPosition->position()); }

bool PrincessTest::BoxOpen() const {
  const engine::GameObject* glow = wear->effectIsSpawn.Get();
  return wear->isSpawn && glow && glow->activeSelf();
}

std::string PrincessTest::DollWears() const { return wear->skeletonController->CurrentAnimationName(1); }

}  // namespace game::testing

/*
 * Opens the princess level and turns the tests' wishes into finger input on it. SetUp finds the
 * room and dressing managers, and the other helpers read positions from their lists or the scene,
 * press, glide and release there, and step time until the result has settled. ShowTheDressing has
 * to come before the box and clothing helpers, unless a test reaches that mode through the button.
 */
#include "tests/game/levels/princess/PrincessFixture.h"

#include "engine/render/Camera.h"
#include "engine/scene/Objects.h"
#include "game/levels/princess/ChangeMode.h"

namespace game::testing {

using engine::Vector3;

void PrincessTest::SetUp() {
  OpenLevel("Lv32", "Lv1");
  room = engine::FindObjectOfType<Room_Manager>();
  ASSERT_NE(room, nullptr);
  // The flag includes inactive objects: the dressing is hidden when the level opens.
  wear = engine::FindObjectOfType<PuzzleWearManager>(true);
  ASSERT_NE(wear, nullptr);
}

Lv15_PuzzlePiece& PrincessTest::Piece(const std::string& name) {
  for (const engine::Ref<Lv15_PuzzlePiece>& piece : room->puzzlePieces) {
    if (piece && piece->name() == name) return *piece;
  }
  ADD_FAILURE() << "no room piece " << name;
  // A reference has to be returned even after the failure, so the first piece stands in for the
  // unknown one.
  return *room->puzzlePieces.front();
}

void PrincessTest::TapChest(int settle) { Tap(Vector3(0.0f, -7.0f, 0.0f), settle); }

float PrincessTest::CameraX() const { return engine::Camera::main()->transform().position().x; }

void PrincessTest::Swipe(float fromX, float toX) {
  // Read once, because the glide itself pans the camera and both ends must refer to the same
  // start.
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

void PrincessTest::ShowTheDressing() {
  ChangeMode* modeButton = engine::FindObjectOfType<ChangeMode>();
  ASSERT_NE(modeButton, nullptr);
  modeButton->ShowPrincess();
  test.StepSeconds(PuzzleWearManager::kInitialShakeDelay + 0.1);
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
  // A held item sits at the finger plus its clickOffset, so the offset is taken off: to bring it
  // to y 3 with an offset of 1, the finger goes to y 2.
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

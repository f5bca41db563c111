/*
 * Routes the pointer of the torn picture level to its pieces and ends the level once they are all
 * done. Update gives a press to the front piece, which records itself as the scene's active piece,
 * and gives the release to that recorded piece. A piece that comes upright calls
 * CheckWinCondition, which starts the finale and leaves the win itself to the delayed WinGame.
 */
#include "game/levels/torn_picture/Lv12_GameManagere.h"

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/input/InputState.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/FrontMostSprite.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "game/mechanics/DragAndInteract.h"
#include "game/shell/ShellCalls.h"
#include "game/mechanics/PausableDrag.h"
#include "game/shell/GameStateChecker.h"
#include "game/mechanics/PictureFinishedLog.h"
#include "game/shell/PressOnLevel.h"

namespace game {

using namespace engine;

Lv12_GameManagere* Lv12_GameManagere::Instance() { return Instances().Get<Lv12_GameManagere>(); }

void Lv12_GameManagere::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
}

void Lv12_GameManagere::Update() {
  if (gameWon) return;
  const InputState& input = Input();
  if (PointerPressedOnLevel() && !IsLevelPaused()) {
    const Vector3 pointer = PointerWorldPosition(transform());
    // A front sprite that is no piece takes the press and nothing happens, so a piece beneath it
    // is not picked up.
    if (const Collider2D* front = FrontMostSpriteAt(Vector2(pointer.x, pointer.y))) {
      if (Lv12_PicturePiece* piece = front->GetComponent<Lv12_PicturePiece>()) piece->OnCustomMouseDown();
    }
  }
  if (input.GetMouseButtonUp(0)) {
    if (Lv12_PicturePiece* piece = Lv12_PicturePiece::activePiece(*gameObject().scene())) piece->OnCustomMouseUp();
  }
}

void Lv12_GameManagere::CheckWinCondition() {
  for (const Ref<Lv12_PicturePiece>& piece : allTiles) {
    // One empty or unfinished entry in allTiles is enough to hold the finale back.
    if (!piece || !piece->isDone) return;
  }
  if (GameStateChecker* keeper = GameStateChecker::Instance()) {
    keeper->timeStop = true;
    keeper->isPause = true;
  }
  PlaySfx(kFinishedSound);
  // The call goes by name, so it depends on the WinGame entry in the registration below. The shake
  // takes 1.2 s of these 2 s, which leaves 0.8 s of still picture.
  Invoke("WinGame", kWinDelaySeconds);
  ShakeAllTiles();
}

void Lv12_GameManagere::ShakeAllTiles() {
  for (const Ref<Lv12_PicturePiece>& piece : allTiles) {
    if (piece) Tween::ShakePosition(piece->transform(), kShakeSeconds, Vector3(0.15f, 0.15f, 0.0f), 7, 90.0f, true);
  }
}

void Lv12_GameManagere::WinGame() {
  LogInfo(kPictureFinishedLog);
  gameWon = true;
  EndLevelAsWon("Lv12");
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv12_GameManagere>("Lv12_GameManagere")
                                               .Base<Behaviour>()
                                               .Field("allTiles", &Lv12_GameManagere::allTiles)
                                               .Method("WinGame", &Lv12_GameManagere::WinGame);
}  // namespace

}  // namespace game

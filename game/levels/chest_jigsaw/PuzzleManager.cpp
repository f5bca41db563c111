/*
 * Runs the chest level from the first tap to the finale. Start records where the pieces wait and
 * shrinks them to nothing; each tap then uses one index to start a chest squash and a piece's
 * flight, both as coroutines that run across frames. Update watches the pieces' placed flags and
 * starts the finale once. The piece list and the recorded positions share their indices, so Start
 * must have run before a tap is handled.
 */
#include "game/levels/chest_jigsaw/PuzzleManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/runtime/Runtime.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"
#include "game/mechanics/PictureFinishedLog.h"

namespace game {

using namespace engine;


void PuzzleManager::Awake() {
  if (puzzlePieces.empty()) LogWarning(name() + ": PuzzleManager has no puzzlePieces set in the scene, so it cannot be won");
  for (size_t i = 0; i < puzzlePieces.size(); ++i) {
    if (!puzzlePieces[i]) LogWarning(name() + ": puzzle piece " + std::to_string(i) + " is missing; the level is won without it");
  }
  if (!chest) LogWarning(name() + ": PuzzleManager has no chest set in the scene, so no piece comes out");
  // Kept before any squash changes the scale, so repeated taps scale from the authored size and do
  // not shrink the chest further each time.
  if (chest) chestScale_ = chest->transform().localScale();
}

void PuzzleManager::Start() {
  originalPositions.clear();
  for (const Ref<Lv15_PuzzlePiece>& entry : puzzlePieces) {
    Lv15_PuzzlePiece* piece = entry.Get();
    // A missing piece still gets an entry, which keeps the positions in step with puzzlePieces.
    originalPositions.push_back(piece ? piece->transform().localPosition() : Vector3::zero());
    if (piece) piece->transform().SetLocalScale(Vector3::zero());
  }
}

void PuzzleManager::OnMouseDown() {
  if (const GameStateChecker* keeper = GameStateChecker::Instance(); keeper && keeper->isPause) return;
  if (!chest || currentPieceIndex >= static_cast<int>(puzzlePieces.size())) return;
  if (GameObject* hand = handGuild.Get()) hand->SetActive(true);
  // Otherwise the delayed step of the previous squash could cut into the new one.
  if (squash_) StopCoroutine(squash_);
  squash_ = StartCoroutine(Squash());
  const size_t index = static_cast<size_t>(currentPieceIndex);
  // A missing piece still uses up its tap: the chest squashes, but nothing flies and no sound
  // plays.
  if (Lv15_PuzzlePiece* piece = puzzlePieces[index].Get()) {
    piece->transform().SetLocalScale(Vector3::zero());
    if (AudioManager* audio = AudioManager::Instance()) audio->PlaySFX(kPickUpSound);
    StartCoroutine(ReleaseFlight(puzzlePieces[index], originalPositions.at(index)));
  }
  ++currentPieceIndex;
  if (currentPieceIndex >= static_cast<int>(puzzlePieces.size())) chest->SetActive(false);
}

Routine PuzzleManager::Squash() {
  chest->transform().SetLocalScale(chestScale_ * kSquashAtOnce);
  co_await WaitForSeconds(kSquashSeconds);
  // The chest is looked up again because it may be destroyed during the wait.
  if (GameObject* box = chest.Get()) box->transform().SetLocalScale(chestScale_ * kSquashAfter);
}

// Moves one piece in two timed halves, up to the peak and down to its waiting place. With a
// duration of 0 or less both loops are skipped, so nothing is divided by it and the piece lands at
// once.
Routine PuzzleManager::ReleaseFlight(Ref<Lv15_PuzzlePiece> piece, Vector3 waitingPlace) {
  Ref<GameObject> box = chest;
  Vector3 from = box->transform().position();
  // The peak is fixed at take-off, while the starting point below keeps following the chest.
  const Vector3 peak = from + flyOffset;
  SetCollidersEnabled(piece->gameObject(), false);
  SpriteRenderer* sprite = piece->GetComponent<SpriteRenderer>();
  const int order = sprite ? sprite->sortingOrder : 0;
  if (sprite) sprite->sortingOrder = kFlightOrder;

  for (float timer = 0.0f; timer < animationDuration; timer += Time().deltaTime) {
    const float t = Mathf::Clamp01(timer / animationDuration);
    if (box) from = box->transform().position();
    // With a duration of 0.5, a timer of 0.25 gives t = 0.5: half size, and 1 unit above the chest
    // for an offset of 2.
    piece->transform().SetLocalScale(Vector3(t, t, t));
    piece->transform().SetPosition(Vector3::Lerp(from, peak, t));
    co_await NextFrame();
    // The piece may be destroyed between frames, so it is tested after each wait before it is
    // touched again.
    if (!piece) co_return;
  }
  // The last pass of the loop usually has t below 1, so full size and the exact peak are set here.
  piece->transform().SetLocalScale(Vector3::one());
  piece->transform().SetPosition(peak);

  // Worked out anew at each call, so the piece still lands in the right place when its parent
  // moves during the flight.
  const auto home = [&piece, waitingPlace] {
    const Transform* parent = piece->transform().parent();
    return parent ? parent->TransformPoint(waitingPlace) : waitingPlace;
  };
  for (float timer = 0.0f; timer < animationDuration; timer += Time().deltaTime) {
    piece->transform().SetPosition(Vector3::Lerp(peak, home(), Mathf::Clamp01(timer / animationDuration)));
    co_await NextFrame();
    if (!piece) co_return;
  }
  piece->transform().SetPosition(home());
  SetCollidersEnabled(piece->gameObject(), true);
  if (SpriteRenderer* own = piece->GetComponent<SpriteRenderer>()) own->sortingOrder = order;
}

// Missing pieces are skipped, and the result is true only if at least one existing piece was seen;
// an empty list or one with only missing pieces is never complete.
bool PuzzleManager::IsPuzzleComplete() const {
  bool any = false;
  for (const Ref<Lv15_PuzzlePiece>& entry : puzzlePieces) {
    const Lv15_PuzzlePiece* piece = entry.Get();
    if (!piece) continue;
    if (!piece->isPlacedCorrectly) return false;
    any = true;
  }
  return any;
}

void PuzzleManager::Update() {
  if (!puzzlePieces.empty()) {
    const Lv15_PuzzlePiece* first = puzzlePieces.front().Get();
    GameObject* hand = handGuild.Get();
    // Repeated each frame after the first piece is placed, so a hand shown again by a later tap is
    // hidden by the next Update.
    if (first && first->isPlacedCorrectly && hand) hand->SetActive(false);
  }
  // isWin is set below, so the finale starts once.
  if (isWin || !IsPuzzleComplete()) return;
  LogInfo(kPictureFinishedLog);
  isWin = true;
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->timeStop = true;
  PlayFinale();
}

void PuzzleManager::PlayFinale() {
  if (VideoFinale* finale = videoFinale.Get()) {
    finale->StartFinale();
  } else {
    LogWarning(name() + ": PuzzleManager has no videoFinale set in the scene, so the level ends without its video and win");
  }
  // The zoom does not depend on the video: it runs even when no finale is set.
  if (Camera* camera = Camera::main()) {
    Tween::OrthoSize(*camera, kZoomedOutSize, kZoomSeconds).SetEase(Ease::InOutSine);
    Tween::Move(camera->transform(), Vector3(0.0f, 0.0f, -10.0f), kZoomSeconds).SetEase(Ease::InOutSine);
  }
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<PuzzleManager>("PuzzleManager")
                                               .Base<Behaviour>()
                                               .Field("puzzlePieces", &PuzzleManager::puzzlePieces)
                                               .Field("chest", &PuzzleManager::chest)
                                               .Field("animationDuration", &PuzzleManager::animationDuration)
                                               .Field("flyOffset", &PuzzleManager::flyOffset)
                                               .Field("videoFinale", &PuzzleManager::videoFinale)
                                               .Field("handGuild", &PuzzleManager::handGuild);
}  // namespace

}  // namespace game

/*
 * Drives the room assembly from three directions: taps come in through OnMouseDown, snaps through
 * CheckCorrectPiecesBeforeContinue, and Update polls for the finished room. Awake must take the
 * authored scales and Start the authored places before anything shrinks or moves, since later
 * steps compute from these saved values and not from the current ones. A tap opens the lid, holds
 * at the gate or calls Release, which advances currentPieceIndex and starts the squash and flight
 * coroutines. The two lists, puzzlePieces and originalPositions, share that index. isWin makes the
 * completion run once and ends the polling.
 */
#include "game/levels/princess/Room_Manager.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/TransformTweens.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/ShellCalls.h"
#include "game/mechanics/PictureFinishedLog.h"

namespace game {

using namespace engine;

namespace {

constexpr float kBoxSeconds = 0.5f;
constexpr float kChestGoneSeconds = 0.3f;
constexpr float kHeldChestAlpha = 0.5f;
constexpr float kRestoreChestSeconds = 1.0f;

}  // namespace

void Room_Manager::Awake() {
  if (puzzlePieces.empty()) LogWarning(name() + ": Room_Manager has no puzzlePieces set in the scene, so the room is done at once");
  for (size_t i = 0; i < puzzlePieces.size(); ++i) {
    if (!puzzlePieces[i]) LogWarning(name() + ": room piece " + std::to_string(i) + " is missing; the room is done without it");
  }
  // The authored scale is saved before any squash, because both squash steps multiply it.
  if (chest) {
    chestScale_ = chest->transform().localScale();
  } else {
    LogWarning(name() + ": Room_Manager has no chest set in the scene, so no piece comes out");
  }
  if (Skeleton* box = skeletonAnimationBox.Get()) boxScale_ = box->transform().localScale();
}

void Room_Manager::Start() {
  originalPositions.clear();
  for (const Ref<Lv15_PuzzlePiece>& entry : puzzlePieces) {
    Lv15_PuzzlePiece* piece = entry.Get();
    // A missing piece still gets an entry, a zero vector, so that index i means the same piece in
    // both lists.
    originalPositions.push_back(piece ? piece->transform().localPosition() : Vector3::zero());
    if (piece) piece->transform().SetLocalScale(Vector3::zero());
  }
  // The method is found by name, so the string has to match the one registered at the end. With 4
  // and 5 seconds the nudges come at 4, 9, 14 and so on.
  InvokeRepeating("EffectHintToPressBox", kHintFirstSeconds, kHintEverySeconds);
}

void Room_Manager::EffectHintToPressBox() {
  const Skeleton* box = skeletonAnimationBox.Get();
  if (!box) return;
  // The nudge plays only over one of these three animations. A lid that is playing its
  // disappearance is not in the list, so the hint can't bring it back.
  const std::string current = box->CurrentAnimationName(0);
  if (current == kUnbox || current == kUnboxHint || current == kUnboxPress) PlayBox(kUnboxHint);
}

void Room_Manager::OnMouseDown() {
  if (const GameStateChecker* keeper = GameStateChecker::Instance(); keeper && keeper->isPause) return;
  if (!isChestOpen) {
    isChestOpen = true;
    PlayBox(kUnbox);
    PlaySfx(kReleaseSound);
    return;
  }
  if (!chest || currentPieceIndex >= static_cast<int>(puzzlePieces.size())) return;
  // With 3 required, the first tap opens the lid, the next three release pieces 0 to 2, and the
  // fifth finds the index at 3 and is held unless those three are placed. The index doesn't move
  // while held, so the same piece is next afterwards.
  if (currentPieceIndex >= requiredCorrectPiecesBeforeContinue && !FirstPiecesPlaced()) {
    HoldAtGate();
    return;
  }
  Release();
  // Release has already advanced the index, so this is true right after the last piece of the list
  // was handled.
  if (currentPieceIndex >= static_cast<int>(puzzlePieces.size())) CloseAfterLastPiece();
}

void Room_Manager::HoldAtGate() {
  PlayBox(kUnboxDisappear);
  ScaleBox(0.0f);
  FadeChest(kHeldChestAlpha, kBoxSeconds);
  LogInfo(kGateLog);
}

void Room_Manager::Release() {
  if (GameObject* hand = handGuildFade.Get()) hand->SetActive(true);
  PlayBox(kUnboxPress);
  // Without the stop, the delayed second step of an earlier tap would cut into the new squash.
  if (squash_) StopCoroutine(squash_);
  squash_ = StartCoroutine(Squash());
  const size_t index = static_cast<size_t>(currentPieceIndex);
  // A missing piece uses up its tap: the box animates and the index advances, but there is no
  // sound and no flight.
  if (Lv15_PuzzlePiece* piece = puzzlePieces[index].Get()) {
    piece->transform().SetLocalScale(Vector3::zero());
    PlaySfx(kReleaseSound);
    StartCoroutine(ReleaseFlight(puzzlePieces[index], originalPositions.at(index)));
  }
  ++currentPieceIndex;
}

void Room_Manager::CloseAfterLastPiece() {
  // The callback holds its own reference to the trunk and looks it up again, since the object may
  // be gone when the tween ends.
  Tween::Scale(chest->transform(), 0.0f, kChestGoneSeconds).SetEase(Ease::InBack).OnComplete([box = chest] {
    if (GameObject* trunk = box.Get()) trunk->SetActive(false);
  });
  PlayBox(kUnboxDisappear);
  ScaleBox(0.0f);
}

void Room_Manager::CheckCorrectPiecesBeforeContinue() {
  // Cheap exit for snaps that change nothing: the gate was lifted before, too few pieces are out,
  // or one of the first is still loose.
  if (isCheckCorrectPiecesBeforeContinue || currentPieceIndex < requiredCorrectPiecesBeforeContinue || !FirstPiecesPlaced()) return;
  FadeChest(1.0f, kRestoreChestSeconds);
  if (Skeleton* box = skeletonAnimationBox.Get()) {
    Tween::Scale(box->transform(), boxScale_, kBoxSeconds).SetEase(Ease::InBack).OnComplete([self = Ref<Room_Manager>(this)] {
      if (self) self->PlayBox(kUnbox);
    });
  }
  isCheckCorrectPiecesBeforeContinue = true;
}

bool Room_Manager::FirstPiecesPlaced() const {
  // The count is kept between 0 and the list size: a requirement of 3 with two pieces checks two,
  // and a negative one checks none and gives true.
  const size_t count = std::min(puzzlePieces.size(), static_cast<size_t>(std::max(requiredCorrectPiecesBeforeContinue, 0)));
  for (size_t i = 0; i < count; ++i) {
    if (const Lv15_PuzzlePiece* piece = puzzlePieces[i].Get(); piece && !piece->isPlacedCorrectly) return false;
  }
  return true;
}

// Missing pieces are passed over, so an empty list counts as complete.
bool Room_Manager::IsRoomComplete() const {
  for (const Ref<Lv15_PuzzlePiece>& entry : puzzlePieces) {
    if (const Lv15_PuzzlePiece* piece = entry.Get(); piece && !piece->isPlacedCorrectly) return false;
  }
  return true;
}

void Room_Manager::PlayBox(const char* animation) {
  if (Skeleton* box = skeletonAnimationBox.Get()) box->SetAnimation(0, animation, false);
}

void Room_Manager::ScaleBox(float factor) {
  if (Skeleton* box = skeletonAnimationBox.Get()) {
    // The factor applies to the authored scale, not the current one, so repeated calls don't add
    // up.
    Tween::Scale(box->transform(), boxScale_ * factor, kBoxSeconds).SetEase(Ease::InBack);
  }
}

void Room_Manager::FadeChest(float alpha, float seconds) {
  if (GameObject* trunk = chest.Get()) {
    if (SpriteRenderer* sprite = trunk->GetComponent<SpriteRenderer>()) Tween::Fade(*sprite, alpha, seconds);
  }
}

Routine Room_Manager::Squash() {
  // Both steps start from the authored scale, so quick taps never shrink the trunk further: at
  // scale 1 it goes to 0.9, then 0.77, however often it is tapped.
  chest->transform().SetLocalScale(chestScale_ * kSquashAtOnce);
  co_await WaitForSeconds(kSquashSeconds);
  if (GameObject* trunk = chest.Get()) trunk->transform().SetLocalScale(chestScale_ * kSquashAfter);
}

Routine Room_Manager::ReleaseFlight(Ref<Lv15_PuzzlePiece> piece, Vector3 waitingPlace) {
  const Vector3 from = chest->transform().position();
  const Transform* parent = piece->transform().parent();
  // The saved place is local to the piece's parent, while the flight runs in world space. Without
  // a parent the two are the same.
  const Vector3 to = parent ? parent->TransformPoint(waitingPlace) : waitingPlace;
  const Vector3 control = (from + to) * 0.5f + Vector3(0.0f, kFlightRise, 0.0f);
  // The collider stays off during the flight so that the piece can't be picked up before it lands.
  SetCollidersEnabled(piece->gameObject(), false);
  SpriteRenderer* sprite = piece->GetComponent<SpriteRenderer>();
  const int order = sprite ? sprite->sortingOrder : 0;
  if (sprite) sprite->sortingOrder = kFlightOrder;

  // A duration of zero or less skips the loop, so there is no division by zero and the piece lands
  // at once.
  for (float timer = 0.0f; timer < animationDuration; timer += Time().deltaTime) {
    const float t = timer / animationDuration;
    const float u = 1.0f - t;
    // Quadratic Bezier weights. Halfway, t = 0.5 gives 0.25, 0.5 and 0.25: from (0, 0) to (4, 0)
    // with the control point at (2, 2) the piece is at (2, 1), so the arc peaks at half of
    // kFlightRise.
    piece->transform().SetPosition(from * (u * u) + control * (2.0f * u * t) + to * (t * t));
    const float scale = Mathf::Clamp01(t);
    piece->transform().SetLocalScale(Vector3(scale, scale, scale));
    co_await NextFrame();
    // The piece may have been destroyed while the coroutine waited, so it is checked before the
    // next use.
    if (!piece) co_return;
  }
  // The loop ends without reaching t = 1, so the exact place and full size are set here.
  piece->transform().SetPosition(to);
  piece->transform().SetLocalScale(Vector3::one());
  SetCollidersEnabled(piece->gameObject(), true);
  if (SpriteRenderer* own = piece->GetComponent<SpriteRenderer>()) own->sortingOrder = order;
}

void Room_Manager::Update() {
  if (isWin || !IsRoomComplete()) return;
  CompleteRoom();
}

void Room_Manager::CompleteRoom() {
  LogInfo(kPictureFinishedLog);
  // Set before the rest so that Update doesn't come back here on the next frame.
  isWin = true;
  if (Camera* camera = Camera::main()) {
    Tween::OrthoSize(*camera, kZoomedOutSize, kZoomSeconds).SetEase(Ease::InOutSine);
    Tween::Move(camera->transform(), Vector3(0.0f, 0.0f, -10.0f), kZoomSeconds).SetEase(Ease::InOutSine);
  }
  if (GameObject* hand = handGuild.Get()) hand->SetActive(true);
  // The 2 second delay outlasts the 1.5 second zoom, so the mode button takes taps only once the
  // camera has settled.
  Invoke("ChangeModeClothes", kModeButtonDelay);
  if (Drag2DMobile* pan = drag2DMobile.Get()) pan->canDraggable = false;
}

void Room_Manager::ChangeModeClothes() {
  if (Collider2D* button = colliderChangeMode.Get()) {
    button->SetEnabled(true);
  } else {
    LogWarning(name() + ": Room_Manager has no colliderChangeMode set in the scene, so the dressing never starts");
  }
}

namespace {
// The strings are the names used from outside the class: the fields' scene data and the two
// methods started by name. Renaming a member here alone leaves them valid; changing a string does
// not.
[[maybe_unused]] const auto registration = RegisterType<Room_Manager>("Room_Manager")
                                               .Base<Behaviour>()
                                               .Field("puzzlePieces", &Room_Manager::puzzlePieces)
                                               .Field("chest", &Room_Manager::chest)
                                               .Field("skeletonAnimationBox", &Room_Manager::skeletonAnimationBox)
                                               .Field("animationDuration", &Room_Manager::animationDuration)
                                               .Field("handGuild", &Room_Manager::handGuild)
                                               .Field("handGuildFade", &Room_Manager::handGuildFade)
                                               .Field("colliderChangeMode", &Room_Manager::colliderChangeMode)
                                               .Field("Drag2DMobile", &Room_Manager::drag2DMobile)
                                               .Field("requiredCorrectPiecesBeforeContinue", &Room_Manager::requiredCorrectPiecesBeforeContinue)
                                               .Method("ChangeModeClothes", &Room_Manager::ChangeModeClothes)
                                               .Method("EffectHintToPressBox", &Room_Manager::EffectHintToPressBox);
}  // namespace

}  // namespace game

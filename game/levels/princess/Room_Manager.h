#pragma once
// Room_Manager: the princess level's room assembly. It sits on the tap area over the chest; the
// room pieces (Lv15_PuzzlePiece) are its descendants, so each snap tells it (PuzzlePieceListener).
//
// The chest is two objects: `chest`, the trunk's sprite, and `skeletonAnimationBox`, the animated
// lid on top of it (track 0: "Unbox", "Unbox_Press", "Unbox_HintToPress", "Unbox_Disappear").
// Taps on the tap area (none while paused):
//
// | tap | what happens |
// |---|---|
// | the first | the lid opens ("Unbox"), sound 19; nothing comes out |
// | the gate holds | the lid goes ("Unbox_Disappear", shrinking away in 0.5 s), the trunk fades to half, the refusal is logged; nothing comes out |
// | any other, while pieces are left | the drag hand shows, "Unbox_Press", the trunk squashes (0.9 of its authored scale at once, 0.77 half a second later, restarted by every tap), sound 19, and the next piece flies out along an arc to its waiting place |
// | the one that gives the last piece | the trunk shrinks away (0.3 s) and the lid goes |
//
// The gate: once `requiredCorrectPiecesBeforeContinue` pieces are out, no more come until the
// first that many of the list are placed. The snap that completes them lifts the gate, once per
// play: the trunk comes back to full colour (1 s) and the lid grows back (0.5 s), then "Unbox".
// Every 5 s from 4 s after the start the lid nudges ("Unbox_HintToPress") unless it is gone.
//
// Release flight: a quadratic arc from the trunk through 2 units above the middle to the
// waiting place (the piece's authored local position), growing from nothing, in
// `animationDuration`; the piece's collider is off and it draws at order 100 until it lands.
//
// Once every piece is placed: the camera zooms out (orthographic size 11.5 at (0, 0, -10),
// 1.5 s, InOutSine), the pan stops for good, `handGuild` points at the mode button, whose
// collider is switched on 2 s later (ChangeModeClothes). Missing pieces in the list are logged
// and count as placed.
#include <string>
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "game/mechanics/Drag2DMobile.h"
#include "game/mechanics/Lv15_PuzzlePiece.h"
#include "game/mechanics/PictureFinishedLog.h"

namespace game {

class Room_Manager : public engine::Behaviour, public engine::ColliderPointerHandler, public PuzzlePieceListener {
 public:
  static constexpr int kReleaseSound = 19;
  static constexpr float kSquashAtOnce = 0.9f;  // of the trunk's authored scale
  static constexpr float kSquashAfter = 0.77f;  // half a second later
  static constexpr float kSquashSeconds = 0.5f;
  static constexpr int kFlightOrder = 100;
  static constexpr float kFlightRise = 2.0f;  // the arc's control point above the middle
  static constexpr float kZoomedOutSize = 11.5f;
  static constexpr float kZoomSeconds = 1.5f;
  static constexpr float kModeButtonDelay = 2.0f;
  static constexpr float kHintFirstSeconds = 4.0f;
  static constexpr float kHintEverySeconds = 5.0f;
  static constexpr const char* kUnbox = "Unbox";
  static constexpr const char* kUnboxPress = "Unbox_Press";
  static constexpr const char* kUnboxHint = "Unbox_HintToPress";
  static constexpr const char* kUnboxDisappear = "Unbox_Disappear";
  static constexpr const char* kGateLog = "Ch? c�c m?nh ??u ti�n ???c ??t ?�ng tr??c khi ti?p t?c.";

  std::vector<engine::Ref<Lv15_PuzzlePiece>> puzzlePieces;  // in release order
  bool isWin = false;
  engine::Ref<engine::GameObject> chest;
  engine::Ref<engine::Skeleton> skeletonAnimationBox;
  bool isChestOpen = false;
  float animationDuration = 0.5f;  // the release flight, seconds
  int currentPieceIndex = 0;
  std::vector<engine::Vector3> originalPositions;  // each piece's waiting place (local)
  engine::Ref<engine::GameObject> handGuild;       // points at the mode button once the room is done
  engine::Ref<engine::GameObject> handGuildFade;   // shown with every release
  engine::Ref<engine::Collider2D> colliderChangeMode;
  engine::Ref<Drag2DMobile> drag2DMobile;
  int requiredCorrectPiecesBeforeContinue = 3;
  bool isCheckCorrectPiecesBeforeContinue = false;  // the gate has been lifted

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnMouseDown() override;

  void CheckCorrectPiecesBeforeContinue() override;
  void ChangeModeClothes();
  void EffectHintToPressBox();

 private:
  bool FirstPiecesPlaced() const;
  bool IsRoomComplete() const;
  void HoldAtGate();
  void Release();
  void CloseAfterLastPiece();
  void PlayBox(const char* animation);
  void ScaleBox(float factor);
  void FadeChest(float alpha, float seconds);
  void CompleteRoom();
  engine::Routine Squash();
  engine::Routine ReleaseFlight(engine::Ref<Lv15_PuzzlePiece> piece, engine::Vector3 waitingPlace);

  engine::Vector3 chestScale_ = engine::Vector3::one();  // as authored
  engine::Vector3 boxScale_ = engine::Vector3::one();    // as authored
  engine::Coroutine squash_;
};

}  // namespace game

#pragma once
// PuzzleWearManager: the princess level's dressing, on the tap area over the wear box; its parent
// object is the whole dressing mode, and the clothing items (PuzzleWear) lie under it. On its
// first frame it records each item's place (where it lands when released) and shrinks the items
// to nothing, then hides the dressing mode until the room's mode button shows it (ChangeMode).
//
// The box gives the items in list order, one per tap (none while paused), while `isSpawn` is set:
// the item shows up by the box (`flyOffset`), sound 19, the box pops (1.2 of its authored scale
// and back, 0.1 s each way), and the item flies to its place along an arc rising 0.75 of the
// distance above the middle (1 s, OutQuad), growing to half size and tilting by up to 20 degrees.
// Releasing an item whose `isAllowNextSpawn` is off shuts the box; the box opens again when an
// item is put on whose partners are all on (PuzzleWear::PlayAnimSpine). After the last item the
// box shrinks away (1 s, InBack) and is hidden.
//
// | box | glow (`effectIsSpawn`) | alpha | tap collider | shake |
// |---|---|---|---|---|
// | Open | shown | 1 | on | 1 s in every 4.5 s: a sway of shakeAmplitude and a 3-degree rock |
// | Shut | hidden | 0.5 | off | none; the box back in place |
// | Hidden (dressing mode not shown) or Empty (all items given) | hidden | - | off after the last item | none |
//
// 2 s after the dressing mode is shown the box opens (EnableInitialShake); the glow and the shake
// never run while the box is hidden or gone. The doll (`skeletonController`) wears "1(no_clo)"
// on track 1 from the start and blinks ("eye" on track 0) every 4 s from 1 s.
//
// Once every item is on: `lights`, sound 14, timeStop, the doll (`mokri`) grows to maxScale in
// 1 s and then pulses (WonPicturePulse.h); the video finale (scene data: the
// music stops and the video fades in at 3 s, the music comes back and the video fades out at 10 s)
// ends by shrinking the dressing mode away (1 s), then the room is back at its size (0.1 s) with
// `nextLv` and the dressed room doll ("11(all)" on track 1, "eye" on track 0). Missing items in
// the list are logged and skipped.
#include <vector>

#include "engine/anim/Skeleton.h"
#include "engine/core/Ref.h"
#include "engine/physics/ColliderPointerHandler.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "game/mechanics/VideoFinale.h"

namespace game {

class PuzzleWear;

class PuzzleWearManager : public engine::Behaviour, public engine::ColliderPointerHandler {
 public:
  static constexpr int kReleaseSound = 19;
  static constexpr int kDressedSound = 14;
  static constexpr float kFlyScale = 0.5f;
  static constexpr float kFlyTiltDegrees = 20.0f;
  static constexpr float kArcRise = 0.75f;  // of the distance from the box to the item's place
  static constexpr float kShutAlpha = 0.5f;
  static constexpr float kShakeSeconds = 1.0f;
  static constexpr float kShakeRestSeconds = 3.5f;
  static constexpr float kShakeTiltDegrees = 3.0f;
  static constexpr float kInitialShakeDelay = 2.0f;
  static constexpr const char* kUndressed = "1(no_clo)";
  static constexpr const char* kBlink = "eye";
  static constexpr const char* kHappyBlink = "eye2";
  static constexpr const char* kDressed = "11(all)";

  std::vector<engine::Ref<PuzzleWear>> puzzlePieces;  // in release order
  engine::Ref<VideoFinale> videoFinale;
  bool isWin = false;
  engine::Ref<engine::GameObject> mokri;   // the dressed doll that grows and pulses
  engine::Ref<engine::GameObject> lights;
  float minScale = 1.0f;
  float maxScale = 1.2f;
  float speed = 2.0f;  // of the pulse, radians per second
  engine::Ref<engine::Skeleton> skeletonController;        // the doll being dressed
  engine::Ref<engine::Skeleton> skeletonControllerOnRoom;  // the dressed doll back in the room
  float scaleTimer = 0.0f;
  bool isScalingUp = true;
  engine::Ref<engine::GameObject> nextLv;  // shown at the very end
  engine::Ref<engine::GameObject> wearBox;
  float flyDuration = 0.5f;  // half the release arc, seconds
  engine::Vector3 flyOffset{-0.5f, 0.0f, 0.0f};
  int currentIndex = 0;
  bool isSpawn = true;
  engine::Ref<engine::GameObject> effectIsSpawn;  // the box's glow
  std::vector<engine::Vector3> originalPositions;  // each item's place (world)
  engine::Ref<engine::GameObject> modeRoom;
  engine::Vector3 originalScaleWearBox = engine::Vector3::one();
  engine::Vector3 wearBoxOriginalPosition;
  float shakeAmplitude = 0.05f;  // world units
  float shakeFrequency = 5.0f;   // radians per second
  engine::Ref<engine::SpriteRenderer> spriteWearBox;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void OnMouseDown() override;

  // Opens (glow, full colour, taps, shaking) or shuts the box.
  void EffectAllowSpawn(bool isAllow);
  void ReleaseNextItem();
  void StopShakeWearBox();
  bool IsPuzzleCompleted() const;
  bool shaking() const { return static_cast<bool>(shakeCycle_); }

  void EyeEffect();
  void EnableInitialShake();

 private:
  bool AllReleased() const;
  bool BoxShown() const;
  bool GlowShown() const;
  void SkipMissingItems();
  void PutBoxBack();
  void PopBox();
  void FlyOut(PuzzleWear& item, engine::Vector3 place);
  void Complete();
  void HandleMokriScaling();
  void ReturnToRoom();
  engine::Routine ShakeWearBoxCycle();

  engine::Coroutine shakeCycle_;
  engine::TweenHandle boxScaleTween_;
};

}  // namespace game

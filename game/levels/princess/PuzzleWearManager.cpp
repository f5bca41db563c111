/*
 * Hands out the clothing items one at a time from a tapped box, polls until those present are all
 * worn, then starts the video finale and, when that ends, returns to the room. Two values steer
 * the box: currentIndex, the next list entry to give, and isSpawn, whether a tap may give it. The
 * delayed opening, the taps and the landing items all go through EffectAllowSpawn, which sets
 * glow, fade, colliders and shaking together. Start has to record the items' places before it
 * hides the dressing mode, since releases fly the items back to them.
 */
#include "game/levels/princess/PuzzleWearManager.h"

#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/RenderTweens.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "game/levels/princess/PuzzleWear.h"
#include "game/mechanics/WonPicturePulse.h"
#include "game/shell/AudioManager.h"
#include "game/shell/GameStateChecker.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

namespace {

constexpr float kEyeFirstSeconds = 1.0f;
constexpr float kEyeEverySeconds = 4.0f;
constexpr float kPopScale = 1.2f;
constexpr float kPopSeconds = 0.1f;
constexpr float kGrowSeconds = 1.0f;
constexpr float kFadeSeconds = 0.5f;
constexpr float kStopShakeSeconds = 0.3f;
constexpr float kEmptyShrinkSeconds = 1.0f;
constexpr float kModeShrinkSeconds = 1.0f;
constexpr float kRoomBackSeconds = 0.1f;
constexpr float kShakeRockFactor = 1.2f;  // the rock runs this much faster than the sway

// Stops the music for the finale's video and starts it again on the win; without an audio manager
// or a music source it does nothing.
void SetMusicPlaying(bool playing) {
  AudioManager* audio = AudioManager::Instance();
  AudioSource* music = audio ? audio->musicSource.Get() : nullptr;
  if (!music) return;
  if (playing) {
    music->Play();
  } else {
    music->Stop();
  }
}

}  // namespace

void PuzzleWearManager::Awake() {
  if (puzzlePieces.empty()) LogWarning(name() + ": PuzzleWearManager has no puzzlePieces set in the scene, so nothing is worn");
  for (size_t i = 0; i < puzzlePieces.size(); ++i) {
    if (!puzzlePieces[i]) LogWarning(name() + ": clothing item " + std::to_string(i) + " is missing; the box skips it");
  }
  if (!wearBox) LogWarning(name() + ": PuzzleWearManager has no wearBox set in the scene");
  if (wearBox) originalScaleWearBox = wearBox->transform().localScale();
  // Invoke finds its target by name, so this string must match the registered method. The blinks
  // come at 1, 5, 9 s and so on.
  InvokeRepeating("EyeEffect", kEyeFirstSeconds, kEyeEverySeconds);
  if (Skeleton* doll = skeletonController.Get()) doll->SetAnimation(1, kUndressed, true);
  if (VideoFinale* finale = videoFinale.Get()) {
    finale->onShowVideo.AddListener([] { SetMusicPlaying(false); });
    finale->onWin.AddListener([] { SetMusicPlaying(true); });
    finale->onFinished.AddListener([self = Ref<PuzzleWearManager>(this)] {
      if (self) self->ReturnToRoom();
    });
  } else {
    LogWarning(name() + ": PuzzleWearManager has no videoFinale set in the scene, so the level never goes back to the room");
  }
}

// Runs at scene load, before Start hides the mode, and again whenever the mode is shown, so each
// showing arms the opening anew.
void PuzzleWearManager::OnEnable() { Invoke("EnableInitialShake", kInitialShakeDelay); }

void PuzzleWearManager::OnDisable() {
  // Hiding the dressing mode ends the shake routine; its handle goes with it.
  shakeCycle_ = Coroutine();
}

void PuzzleWearManager::Start() {
  originalPositions.clear();
  for (const Ref<PuzzleWear>& entry : puzzlePieces) {
    PuzzleWear* item = entry.Get();
    // A missing item still gets an entry, because ReleaseNextItem uses one index for both lists;
    // leaving it out would send later items to the wrong places.
    originalPositions.push_back(item ? item->transform().position() : Vector3::zero());
    if (item) item->transform().SetLocalScale(Vector3::zero());
  }
  if (GameObject* box = wearBox.Get()) {
    // Kept in local space, so the shake stays right while the dressing mode itself is being
    // scaled.
    wearBoxOriginalPosition = box->transform().localPosition();
    spriteWearBox = box->GetComponent<SpriteRenderer>();
  }
  // The mode must be active in the scene for this Start to run at all; it is hidden last, once
  // everything has been measured.
  if (Transform* mode = transform().parent()) mode->gameObject().SetActive(false);
}

void PuzzleWearManager::EyeEffect() {
  if (Skeleton* doll = skeletonController.Get()) doll->SetAnimation(0, kBlink, false);
}

void PuzzleWearManager::EnableInitialShake() {
  // The call outlives a hidden dressing mode; the box opens only once it is shown.
  if (!isActiveAndEnabled()) return;
  EffectAllowSpawn(true);
}

bool PuzzleWearManager::AllReleased() const { return currentIndex >= static_cast<int>(puzzlePieces.size()); }

bool PuzzleWearManager::BoxShown() const {
  const GameObject* box = wearBox.Get();
  return isActiveAndEnabled() && box && box->activeInHierarchy() && !AllReleased();
}

// The glow's own switch doubles as the run flag of the shake routine. It reads activeSelf, so
// hiding a parent doesn't count as shutting the box.
bool PuzzleWearManager::GlowShown() const {
  const GameObject* glow = effectIsSpawn.Get();
  return glow && glow->activeSelf();
}

// Moves past missing entries: in a list of A, nothing, B, index 1 becomes 2. The end test comes
// first, as it keeps the index within the list.
void PuzzleWearManager::SkipMissingItems() {
  while (!AllReleased() && !puzzlePieces[static_cast<size_t>(currentIndex)]) ++currentIndex;
}

void PuzzleWearManager::OnMouseDown() {
  if (const GameStateChecker* keeper = GameStateChecker::Instance(); keeper && keeper->isPause) return;
  if (!isSpawn) return;
  SkipMissingItems();
  if (AllReleased()) return;
  // Read before ReleaseNextItem moves currentIndex on, so the flag is that of the item now
  // leaving. The skip above has made sure that this entry exists.
  isSpawn = puzzlePieces[static_cast<size_t>(currentIndex)]->isAllowNextSpawn;
  EffectAllowSpawn(isSpawn);
  if (GlowShown()) StopShakeWearBox();
  ReleaseNextItem();
}

void PuzzleWearManager::ReleaseNextItem() {
  SkipMissingItems();
  if (AllReleased()) return;
  GameObject* box = wearBox.Get();
  if (!box) return;
  const size_t index = static_cast<size_t>(currentIndex);
  PuzzleWear& item = *puzzlePieces[index];
  item.transform().SetPosition(box->transform().position() + flyOffset);
  PlaySfx(kReleaseSound);
  PopBox();
  item.transform().SetLocalScale(Vector3::zero());
  item.gameObject().SetActive(true);
  FlyOut(item, originalPositions.at(index));
  // Skipping right after the step lets missing entries at the end count as released: with A
  // followed by an empty entry, giving A empties the box at once.
  ++currentIndex;
  SkipMissingItems();
  if (!AllReleased()) return;
  // PopBox has just started a tween on the same scale; left running, it would pull the box back to
  // full size against the shrink.
  boxScaleTween_.Kill();
  boxScaleTween_ = Tween::Scale(box->transform(), 0.0f, kEmptyShrinkSeconds).SetEase(Ease::InBack).OnComplete([wearBox = wearBox] {
    if (GameObject* gone = wearBox.Get()) gone->SetActive(false);
  });
  // The box is going: its glow, shaking and taps go with it.
  EffectAllowSpawn(isSpawn);
}

void PuzzleWearManager::PopBox() {
  Transform& box = wearBox->transform();
  boxScaleTween_.Kill();
  boxScaleTween_ = Sequence::Create()
                       .Append(Tween::Scale(box, originalScaleWearBox * kPopScale, kPopSeconds).SetEase(Ease::OutBack))
                       .Append(Tween::Scale(box, originalScaleWearBox, kPopSeconds).SetEase(Ease::InBack))
                       .SetTarget(&box);
}

// Needs wearBox set. The path's middle point lies halfway to the place, raised in proportion to
// the distance: from (0, 0) to (4, 0) it is (2, 4 * kArcRise). Path and tilt both last twice
// flyDuration and end together, while the growth takes its own 1 s.
void PuzzleWearManager::FlyOut(PuzzleWear& item, Vector3 place) {
  const Vector3 from = wearBox->transform().position();
  const Vector3 peak = (from + place) * 0.5f + Vector3(0.0f, kArcRise * Vector3::Distance(from, place), 0.0f);
  Transform& flying = item.transform();
  Sequence::Create()
      .Append(Tween::Scale(flying, kFlyScale, kGrowSeconds).SetEase(Ease::OutBack))
      .Join(Tween::Path(flying, {peak, place}, 2.0f * flyDuration, PathMode::Full3D).SetEase(Ease::OutQuad))
      .SetTarget(&flying);
  const float tilt = Random().Range(-kFlyTiltDegrees, kFlyTiltDegrees);
  Tween::Rotate(flying, Vector3(0.0f, 0.0f, tilt), 2.0f * flyDuration).SetEase(Ease::InOutSine);
}

// Leaves isSpawn alone and can be called repeatedly. Fade follows isAllow, the colliders also need
// items left, and glow and shake also need the box in view. On the last item with isSpawn true,
// the tap's first call still finds an item left and stays open; the call after the release finds
// none, so glow, colliders and shake go off. The glow is set before the routine starts because the
// routine ends when it finds the glow off.
void PuzzleWearManager::EffectAllowSpawn(bool isAllow) {
  const bool open = isAllow && BoxShown();
  if (GameObject* glow = effectIsSpawn.Get()) glow->SetActive(open);
  if (SpriteRenderer* sprite = spriteWearBox.Get()) Tween::Fade(*sprite, isAllow ? 1.0f : kShutAlpha, kFadeSeconds);
  for (Collider2D* collider : gameObject().GetComponents<Collider2D>()) collider->SetEnabled(isAllow && !AllReleased());
  if (open) {
    if (!shakeCycle_) shakeCycle_ = StartCoroutine(ShakeWearBoxCycle());
  } else if (shakeCycle_) {
    StopCoroutine(shakeCycle_);
    // Stopping from outside skips the routine's own clean-up, so the handle is cleared here, or
    // the box could not shake after reopening; the box may also be caught in mid-sway.
    shakeCycle_ = Coroutine();
    PutBoxBack();
  }
}

void PuzzleWearManager::PutBoxBack() {
  if (GameObject* box = wearBox.Get()) {
    box->transform().SetLocalPosition(wearBoxOriginalPosition);
    box->transform().SetLocalRotation(Quaternion::identity());
  }
}

// Shakes in bouts of kShakeSeconds with rests between, until the glow goes off or the box is gone.
// The sines run on game time, not on the bout's timer; a shakeFrequency of 20 gives a sway of 20
// radians per second and a rock of 24.
Routine PuzzleWearManager::ShakeWearBoxCycle() {
  for (;;) {
    GameObject* box = wearBox.Get();
    if (!box || !GlowShown()) break;
    for (float timer = 0.0f; timer < kShakeSeconds && GlowShown(); timer += Time().deltaTime) {
      const float time = static_cast<float>(Time().time);
      box->transform().SetLocalPosition(wearBoxOriginalPosition + Vector3(shakeAmplitude * std::sin(time * shakeFrequency), 0.0f, 0.0f));
      box->transform().SetLocalRotation(
          Quaternion::Euler(0.0f, 0.0f, kShakeTiltDegrees * std::sin(time * shakeFrequency * kShakeRockFactor)));
      co_await NextFrame();
      // The box may have been destroyed during the wait, and the bare pointer above would then
      // dangle.
      if (!wearBox) co_return;
    }
    PutBoxBack();
    co_await WaitForSeconds(kShakeRestSeconds);
  }
  PutBoxBack();
  shakeCycle_ = Coroutine();
}

// Straightens the box and eases it to its authored scale. The routine is not stopped here: while
// the glow stays on, it sways the box again on its next step.
void PuzzleWearManager::StopShakeWearBox() {
  PutBoxBack();
  if (GameObject* box = wearBox.Get()) {
    boxScaleTween_.Kill();
    boxScaleTween_ = Tween::Scale(box->transform(), originalScaleWearBox, kStopShakeSeconds).SetEase(Ease::InBack);
  }
}

// Missing entries don't hold up the finish, but a list with no item present is never complete, so
// an empty scene list can't win at once.
bool PuzzleWearManager::IsPuzzleCompleted() const {
  bool any = false;
  for (const Ref<PuzzleWear>& entry : puzzlePieces) {
    const PuzzleWear* item = entry.Get();
    if (!item) continue;
    if (!item->isPlacedCorrectly) return false;
    any = true;
  }
  return any;
}

void PuzzleWearManager::Update() {
  // isWin is the latch that keeps Complete from running again; since Complete sets it, the doll
  // starts to pulse in the same frame.
  if (!isWin && IsPuzzleCompleted()) Complete();
  if (isWin) HandleMokriScaling();
}

void PuzzleWearManager::Complete() {
  if (GameObject* on = lights.Get()) on->SetActive(true);
  isWin = true;
  PlaySfx(kDressedSound);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->timeStop = true;
  if (VideoFinale* finale = videoFinale.Get()) finale->StartFinale();
}

void PuzzleWearManager::HandleMokriScaling() {
  const float scale = GrowThenPulseScale(scaleTimer, isScalingUp, minScale, maxScale, speed);
  if (GameObject* doll = mokri.Get()) doll->transform().SetLocalScale(Vector3(scale, scale, scale));
}

// Needs the mode as parent. The manager lies inside that mode, so hiding it also triggers
// OnDisable here. The room is tweened to 1 because ChangeMode leaves the room it zooms at scale 2.
void PuzzleWearManager::ReturnToRoom() {
  Transform* mode = transform().parent();
  if (!mode) return;
  Tween::Scale(*mode, 0.0f, kModeShrinkSeconds).SetEase(Ease::InBack).OnComplete([self = Ref<PuzzleWearManager>(this), dressing = Ref<Transform>(mode)] {
    if (!self || !dressing) return;
    dressing->gameObject().SetActive(false);
    if (GameObject* room = self->modeRoom.Get()) {
      room->SetActive(true);
      Tween::Scale(room->transform(), 1.0f, kRoomBackSeconds).SetEase(Ease::OutBack);
    }
    if (GameObject* next = self->nextLv.Get()) {
      next->SetActive(true);
    } else {
      LogWarning(self->name() + ": PuzzleWearManager has no nextLv set in the scene, so the level never ends");
    }
    if (Skeleton* doll = self->skeletonControllerOnRoom.Get()) {
      doll->SetAnimation(1, kDressed, true);
      // This blink loops, unlike the one in EyeEffect, whose repeating call drives the dressing
      // doll and not this one.
      doll->SetAnimation(0, kBlink, true);
    }
  });
}

namespace {
// The two methods are listed because Invoke and InvokeRepeating call them by name. Progress such
// as currentIndex and isSpawn is not listed as a field.
[[maybe_unused]] const auto registration = RegisterType<PuzzleWearManager>("PuzzleWearManager")
                                               .Base<Behaviour>()
                                               .Field("puzzlePieces", &PuzzleWearManager::puzzlePieces)
                                               .Field("videoFinale", &PuzzleWearManager::videoFinale)
                                               .Field("mokri", &PuzzleWearManager::mokri)
                                               .Field("lights", &PuzzleWearManager::lights)
                                               .Field("minScale", &PuzzleWearManager::minScale)
                                               .Field("maxScale", &PuzzleWearManager::maxScale)
                                               .Field("speed", &PuzzleWearManager::speed)
                                               .Field("skeletonController", &PuzzleWearManager::skeletonController)
                                               .Field("skeletonControllerOnRoom", &PuzzleWearManager::skeletonControllerOnRoom)
                                               .Field("nextLv", &PuzzleWearManager::nextLv)
                                               .Field("wearBox", &PuzzleWearManager::wearBox)
                                               .Field("flyDuration", &PuzzleWearManager::flyDuration)
                                               .Field("flyOffset", &PuzzleWearManager::flyOffset)
                                               .Field("effectIsSpawn", &PuzzleWearManager::effectIsSpawn)
                                               .Field("modeRoom", &PuzzleWearManager::modeRoom)
                                               .Field("shakeAmplitude", &PuzzleWearManager::shakeAmplitude)
                                               .Field("shakeFrequency", &PuzzleWearManager::shakeFrequency)
                                               .Method("EyeEffect", &PuzzleWearManager::EyeEffect)
                                               .Method("EnableInitialShake", &PuzzleWearManager::EnableInitialShake);
}  // namespace

}  // namespace game

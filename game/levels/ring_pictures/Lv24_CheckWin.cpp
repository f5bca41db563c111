/*
 * Polls the rings instead of being told by them: Update tests the rings of each open picture, and
 * a picture that passes is closed for good through its flag in shapeCompleted. The end of the
 * level is tested after that loop, so the last picture's completion and the final sequence start
 * in the same frame. Videos are looked up through one checked accessor, and a missing final video
 * falls back to a timed win.
 */
#include "game/levels/ring_pictures/Lv24_CheckWin.h"

#include <algorithm>

#include "engine/scene/InstanceClaim.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/ring_pictures/CameraGlide.h"
#include "game/levels/ring_pictures/RingAngles.h"
#include "game/shell/ShellCalls.h"
#include "game/mechanics/PictureFinishedLog.h"

namespace game {

using namespace engine;

Lv24_CheckWin* Lv24_CheckWin::Instance() { return Instances().Get<Lv24_CheckWin>(); }

void Lv24_CheckWin::Awake() {
  engine::ClaimInstance(*this, {engine::SecondCopy::StaysAside});
}

void Lv24_CheckWin::Start() {
  // Update indexes these flags without a bounds check, so shapeGroups must not grow after this.
  shapeCompleted.assign(shapeGroups.size(), false);
  for (size_t i = 0; i < shapeGroups.size(); ++i) {
    for (const Ref<RotatingCircle>& ring : shapeGroups[i].circles) {
      if (!ring) LogWarning(name() + ": picture " + std::to_string(i + 1) + " lists a ring that is not set; it is left out");
    }
  }
}

bool Lv24_CheckWin::IsPuzzleCompleted(const std::vector<Ref<RotatingCircle>>& circles) {
  // An unset ring counts as upright and cannot block its picture; a picture with no set ring at
  // all completes on the first Update.
  return std::ranges::all_of(circles, [](const Ref<RotatingCircle>& ring) { return !ring || IsRingUpright(ring->Reading()); });
}

void Lv24_CheckWin::Update() {
  for (size_t i = 0; i < shapeGroups.size(); ++i) {
    if (!shapeCompleted[i] && IsPuzzleCompleted(shapeGroups[i].circles)) CompletePicture(i);
  }
  if (!gameWon && std::ranges::all_of(shapeCompleted, [](bool done) { return done; })) StartFinalSequence();
}

void Lv24_CheckWin::CompletePicture(size_t index) {
  LogInfo("Xong shape " + std::to_string(index + 1));
  PlaySfx(kCompleteSound);
  // The rings keep their upright angle when they are switched off, so without this flag the
  // picture would complete again every frame.
  shapeCompleted[index] = true;
  ShowVideo(static_cast<int>(index));
  MoveCamera();
  for (const Ref<RotatingCircle>& ring : shapeGroups[index].circles) {
    if (ring) ring->gameObject().SetActive(false);
  }
  if (GameObject* finished = shapeGroups[index].finishedPicture.Get()) finished->SetActive(true);
}

void Lv24_CheckWin::StartFinalSequence() {
  LogInfo(kPictureFinishedLog);
  // The flags in shapeCompleted stay true, so without this latch Update would start the finale
  // again every frame.
  gameWon = true;
  if (VideoFinale* finale = VideoAt(kFinalVideo, "the final video")) {
    finale->StartFinale();
  } else {
    // The method is named by a string, so renaming Win means changing this text and the
    // registration below.
    Invoke("Win", kWinWithoutVideoSeconds);
  }
  MoveCamera();
}

VideoFinale* Lv24_CheckWin::VideoAt(size_t index, const std::string& what) const {
  // An index past the end and an unset entry both give null. With 4 videos, the final index 4
  // fails the test 4 < 4 and is logged.
  VideoFinale* video = index < videos.size() ? videos[index].Get() : nullptr;
  if (!video) {
    LogWarning(name() + ": " + what + " has no entry " + std::to_string(index) + " in videos (" +
               std::to_string(videos.size()) + " set), so it shows no video");
  }
  return video;
}

void Lv24_CheckWin::ShowVideo(int index) {
  // Stopped before the cast, which would turn -1 into a huge index.
  if (index < 0) {
    LogWarning(name() + ": no video " + std::to_string(index));
    return;
  }
  const size_t at = static_cast<size_t>(index);
  if (VideoFinale* video = VideoAt(at, "picture " + std::to_string(at + 1))) video->StartFinale();
}

void Lv24_CheckWin::MoveCamera() {
  ShowHandGuideAt(kOverviewCameraPosition);
  StartCoroutine(GlideCamera(kOverviewCameraPosition, kOverviewCameraSize, kCameraBackSeconds));
}

void Lv24_CheckWin::ShowHandGuideAt(const Vector3& point) {
  GameObject* guide = handGuideArc.Get();
  if (!guide) return;
  const float depth = guide->transform().position().z;
  // The points passed in can carry a camera's z, such as -10 for the overview, which would put the
  // guide level with the camera.
  guide->transform().SetPosition(Vector3(point.x, point.y, depth));
  guide->SetActive(true);
}

void Lv24_CheckWin::Win() { EndLevelAsWon(name()); }

namespace {
[[maybe_unused]] const auto registration = RegisterType<Lv24_CheckWin>("Lv24_CheckWin")
                                               .Base<Behaviour>()
                                               .Field("shapeGroups", &Lv24_CheckWin::shapeGroups)
                                               .Field("videos", &Lv24_CheckWin::videos)
                                               .Field("gameWon", &Lv24_CheckWin::gameWon)
                                               .Field("handGuideArc", &Lv24_CheckWin::handGuideArc)
                                               .Method("ShowVideo", &Lv24_CheckWin::ShowVideo)
                                               .Method("MoveCamera", &Lv24_CheckWin::MoveCamera)
                                               .Method("Win", &Lv24_CheckWin::Win);
}  // namespace

}  // namespace game

/*
 * Runs one button of the fixed level layout: it shows the level's stored state, flies newly won
 * stars to the total and opens the level on a tap. Start draws the state first, then starts the
 * flight as a coroutine that confirms the total at its end. Stored progress goes by levelName,
 * while the picture to light up goes by the number read from that name. SaveLevelProgress is
 * static and derives the next level from the number in the name it is given.
 */
#include "game/shell/LevelManager.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/services/FirebaseInit.h"
#include "game/shell/LevelButtonShared.h"
#include "game/shell/LevelProgress.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/TimeState.h"

namespace game {

using namespace engine;

namespace {
// The whole number after the first two characters ("Lv12" gives 12), or -1 (also for a number
// that has no successor).
int LevelNumberOf(const std::string& level) {
  // Two characters or fewer leave nothing to parse. The prefix itself is not compared, so "Xx7"
  // gives 7 as well.
  if (level.size() <= 2) return -1;
  const char* first = level.data() + 2;
  const char* last = level.data() + level.size();
  int number = -1;
  const auto [end, error] = std::from_chars(first, last, number);
  const bool whole = error == std::errc() && end == last;
  // The parser accepts a minus sign, so "Lv-3" has to be refused here. The largest int is refused
  // because SaveLevelProgress adds 1, which would overflow.
  return whole && number >= 0 && number < std::numeric_limits<int>::max() ? number : -1;
}

// The number formed by all the digits of `name` in order ("Lv12" gives 12); -1 without digits
// or when they do not fit an int.
int NumberFromDigits(const std::string& name) {
  // Digits are joined across any other characters, so "Lv1_2" gives 12, not 1 or 2.
  std::string digits;
  for (const char c : name) {
    if (c >= '0' && c <= '9') digits += c;
  }
  int number = -1;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // The result is -1 for an empty digit string, which the parser reports as an error, and for a
  // number out of range.
  return error == std::errc() && end == digits.data() + digits.size() && !digits.empty() ? number : -1;
}

// Where `point` is on the screen, through its own canvas when it stands on one.
Vector2 ScreenPointOf(const Transform& point) {
  const Canvas* canvas = point.gameObject().GetComponentInParent<Canvas>();
  // Without a canvas, the world x and y are taken as the screen point.
  return canvas ? canvas->rootCanvas().WorldToScreenPoint(point.position()) : Vector2(point.position());
}

// The world point of `canvas`'s plane under the screen point of `point`, so a star made on that
// canvas sits over it whatever the canvases' set-ups.
Vector3 PointOnCanvas(const Transform& point, const Canvas& canvas) {
  // Starts as the point's own world position, which is returned unchanged when the canvas has no
  // rectangle.
  Vector3 world = point.position();
  if (const RectTransform* rect = canvas.rectTransform()) {
    RectTransformUtility::ScreenPointToWorldPointInRectangle(*rect, ScreenPointOf(point), canvas.eventCamera(), world);
  }
  return world;
}
}  // namespace

void LevelManager::Start() {
  LoadLevelStatus();
  const std::string newStarsKey = LevelProgress::NewStarsKey(levelName);
  const int newStars = Prefs().GetInt(newStarsKey, 0);
  if (newStars > 0) {
    // The count is passed by value, so clearing the stored one right after does not shorten the
    // flight. Clearing it now rather than at the end keeps the same stars from flying again if the
    // scene is left halfway.
    SpawnStarsEffect(newStars);
    Prefs().SetInt(newStarsKey, 0);
    Prefs().Save();
  }
}

int LevelManager::DisplayedLevelNumber() const {
  int number = NumberFromDigits(levelName);
  const FirebaseInit* firebase = FirebaseInit::Instance();
  // Subtracting from 3 swaps the pair: 1 becomes 2 and 2 becomes 1. This affects the picture
  // chosen in LoadLevelStatus; the store keys and the scene to open still use levelName.
  if (firebase && firebase->isSwapLv1_2 && (number == 1 || number == 2)) number = 3 - number;
  return number;
}

void LevelManager::LoadLevelStatus() {
  // Every button marks its own level as unlocked when it loads, whatever was stored before.
  Prefs().SetInt(LevelProgress::UnlockedKey(levelName), 1);
  Prefs().Save();
  const int stars = Prefs().GetInt(LevelProgress::StarsKey(levelName), 0);
  const int number = DisplayedLevelNumber();
  // Logged without returning, since stars, shake and tap need only levelName. A number of -1 makes
  // the picture index -2, which the range test below skips.
  if (number < 0) {
    LogError("LevelManager: levelName '" + levelName + "' carries no level number; name it \"Lv\" and the number");
  }
  if (GameObject* lock = unlockScene.Get()) lock->SetActive(false);
  if (Button* button = levelButton.Get()) {
    if (Image* look = button->GetComponent<Image>()) look->color = Color::white();
  }
  // The list is zero-based: level 12 lights up entry 11.
  const int pictureIndex = number - 1;
  if (pictureIndex >= 0 && pictureIndex < static_cast<int>(listImagePendingUnlockLv.size())) {
    if (Image* picture = listImagePendingUnlockLv[static_cast<size_t>(pictureIndex)].Get()) {
      picture->color = Color::white();
    }
  }
  LevelButtonShared::ShowStars(starImages, filledStar, emptyStar, stars);
  // The default makes the "Lv1" button shake as long as no newest level has been stored.
  if (levelName == Prefs().GetString(LevelProgress::JustUnlockedLevelKey, "Lv1")) {
    LevelButtonShared::StartNewestLevelShake(transform());
  }
}

void LevelManager::OnLevelButtonClicked() { LevelButtonShared::OpenLevel(levelName); }

void LevelManager::SpawnStarsEffect(int starCount) { StartCoroutine(FlyStars(starCount)); }

// Stars fly one after another, each followed by a pause. The references are read again for every
// star, because their objects can disappear while the coroutine waits.
Routine LevelManager::FlyStars(int starCount) {
  for (int i = 0; i < starCount; ++i) {
    const GameObject* original = starPrefab.Get();
    Canvas* canvas = starCanvas.Get();
    RectTransform* target = starTarget.Get();
    if (!original || !canvas || !target) {
      LogWarning("LevelManager: the star flight needs starPrefab, starCanvas and starTarget; " + levelName +
                 "'s stars go straight to the total");
      // Leaves the loop, not the coroutine, so the total is still confirmed and shown below.
      break;
    }
    GameObject* star = Instantiate(*original, &canvas->transform());
    // Both ends are fixed as plain values before the first wait, so the flight no longer needs the
    // canvas or the target and does not follow them if they move.
    const Vector3 from = PointOnCanvas(transform(), *canvas);
    const Vector3 to = PointOnCanvas(*target, *canvas);
    for (float elapsed = 0.0f; elapsed < kStarFlightSeconds;) {
      elapsed += Time().deltaTime;
      // The last frame usually overshoots the flight time; the cap at 1 puts the star exactly on
      // the target.
      if (star) star->transform().SetPosition(Vector3::Lerp(from, to, std::min(elapsed / kStarFlightSeconds, 1.0f)));
      co_await NextFrame();
    }
    if (star) Destroy(star);
    co_await WaitForSeconds(kStarGapSeconds);
  }
  // Comes after the last star has landed, so the shown total does not run ahead of the flight. A
  // count of 0 gets here at once.
  LevelButtonShared::ShowConfirmedStarTotal();
}

void LevelManager::SaveLevelProgress(const std::string& level, int stars) {
  // Recorded under the name as given, before it is parsed, so a name without a valid number keeps
  // its stars.
  LevelProgress::RecordStars(level, stars);
  const int number = LevelNumberOf(level);
  if (number < 0) {
    LogError("LevelManager.SaveLevelProgress: '" + level +
             "' is not a level name of the form Lv<number>; its stars are saved, nothing is unlocked");
  } else {
    // Goes by the number alone, without a catalogue: winning "Lv12" unlocks "Lv12" and "Lv13".
    LevelProgress::UnlockWonAndNext("Lv" + std::to_string(number), "Lv" + std::to_string(number + 1));
  }
  Prefs().Save();
}

namespace {
// Runs during static initialisation for its side effect of registering the type; the constant
// itself is not read.
[[maybe_unused]] const auto registration =
    RegisterType<LevelManager>("LevelManager")
        .Base<Behaviour>()
        .Field("levelName", &LevelManager::levelName)
        .Field("levelButton", &LevelManager::levelButton)
        .Field("starImages", &LevelManager::starImages)
        .Field("filledStar", &LevelManager::filledStar)
        .Field("emptyStar", &LevelManager::emptyStar)
        .Field("unlockScene", &LevelManager::unlockScene)
        .Field("starPrefab", &LevelManager::starPrefab)
        .Field("starTarget", &LevelManager::starTarget)
        .Field("starCanvas", &LevelManager::starCanvas)
        .Field("listImagePendingUnlockLv", &LevelManager::listImagePendingUnlockLv)
        .Method("LoadLevelStatus", &LevelManager::LoadLevelStatus)
        .Method("OnLevelButtonClicked", &LevelManager::OnLevelButtonClicked)
        .Method("SpawnStarsEffect", &LevelManager::SpawnStarsEffect);
}  // namespace

}  // namespace game

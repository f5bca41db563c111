/*
 * Decides, at a press of the hint button, between showing the level's picture at once and asking
 * for a rewarded video first. ShowHint finds the picture before it stops anything; the video then
 * ends in OnRewardSuccess, which shows the picture, or in OnRewardFail, which lets the game go on.
 * ShowPicture stops the level and HideHint resumes it. Both work through the global time scale and
 * the keeper's isPause, which have to change together.
 */
#include "game/shell/Hint.h"

#include <cctype>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/AdAssignment.h"
#include "game/shell/GameStateChecker.h"
#include "engine/scene/SceneManager.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kNoPicture = "Hint: Kh�ng c� h�nh g?i � cho level hi?n t?i.";

std::string ActiveSceneName() { return Scenes().GetActiveScene().name(); }
}  // namespace

void Hint::Start() {
  // Either button may be unset; the other is still bound.
  if (Button* button = hintButton.Get()) button->onClick.AddListener(Ref<Object>(this), [this] { ShowHint(); });
  if (Button* button = closeButton.Get()) button->onClick.AddListener(Ref<Object>(this), [this] { HideHint(); });
}

void Hint::ShowHint() {
  GameStateChecker* keeper = GameStateChecker::Instance();
  if (!keeper) {
    LogWarning("Hint: no GameStateChecker (it stands in the loading scene), so no hint");
    return;
  }
  if (!hintPanel || !hintImageUI) {
    LogWarning("Hint: set hintPanel and hintImageUI on the heads-up display, so the picture has a place");
    return;
  }
  // Taken anew at each press and before the picture lookup, because the lookup and IsFreeLevel
  // both read this field.
  levelDatabase = keeper->levelDatabase;
  // Checked before anything stops: without a picture there would be no panel to close.
  std::shared_ptr<Sprite> picture = GetHintSpriteForCurrentLevel();
  if (!picture) {
    LogWarning(kNoPicture);
    return;
  }
  // OnRewardSuccess sets isHint, so pressing again in the same level shows the picture without a
  // second video or star.
  if (keeper->isHint || IsFreeLevel()) {
    ShowPicture(std::move(picture));
    return;
  }
  AdAssignment* ads = AdAssignment::Instance();
  if (!ads) {
    LogWarning("Hint: no AdAssignment in the loading scene, so this level's hint cannot be unlocked");
    return;
  }
  // The level stops before the video is requested. Were the order reversed, a callback that ran
  // inside the request would have its resume overwritten by this stop.
  Time().timeScale = 0.0f;
  keeper->isPause = true;
  // The callbacks hold a reference and test it instead of capturing `this`, since the video may
  // end after this object has been destroyed.
  const Ref<Hint> self(this);
  ads->ShowRewardedVideo([self] { if (self) self->OnRewardSuccess(); },
                         [self] { if (self) self->OnRewardFail(); }, VideoPlacement);
}

void Hint::OnRewardSuccess() {
  GameStateChecker* keeper = GameStateChecker::Instance();
  if (!keeper) return;
  keeper->stars -= 1;
  keeper->isHint = true;
  std::shared_ptr<Sprite> picture = GetHintSpriteForCurrentLevel();
  if (!picture || !hintPanel || !hintImageUI) {
    LogWarning(kNoPicture);
    OnRewardFail();  // nothing to show, so nothing may hold the level
    return;
  }
  ShowPicture(std::move(picture));
}

// Undoes the two changes ShowHint makes before the video. OnRewardSuccess also comes here when it
// has nothing to show.
void Hint::OnRewardFail() {
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->isPause = false;
  Time().timeScale = 1.0f;
}

void Hint::HideHint() {
  GameObject* panel = hintPanel.Get();
  if (!panel) return;
  panel->SetActive(false);
  Time().timeScale = 1.0f;
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->isPause = false;
}

// Uses hintImageUI and hintPanel unchecked, so callers test both first. The stop is repeated after
// a video but is needed on the free path, which arrives with the game still running.
void Hint::ShowPicture(std::shared_ptr<Sprite> picture) {
  hintImageUI->sprite = std::move(picture);
  hintPanel->SetActive(true);
  if (GameStateChecker* keeper = GameStateChecker::Instance()) keeper->isPause = true;
  Time().timeScale = 0.0f;
}

bool Hint::IsFreeLevel() const {
  // The first entry of the name decides, so a catalogue of fewer than two levels is read safely.
  const int index = levelDatabase ? levelDatabase->IndexOf(ActiveSceneName()) : -1;
  // An index of -1, for no catalogue or an unknown scene, is not free.
  return index == 0 || index == 1;
}

std::shared_ptr<Sprite> Hint::GetHintSpriteForCurrentLevel() {
  // Fills the field only when it is empty, for a call that does not come through ShowHint.
  if (!levelDatabase) {
    if (const GameStateChecker* keeper = GameStateChecker::Instance()) levelDatabase = keeper->levelDatabase;
  }
  const std::string scene = ActiveSceneName();
  const int index = levelDatabase ? levelDatabase->IndexOf(scene) : -1;
  if (index < 0) {
    LogWarning("Hint: Kh�ng t�m th?y hintSprite cho scene '" + scene + "' trong levelDatabase.");
    return nullptr;
  }
  // Can be null for an entry without a picture; ShowHint treats that like a missing entry.
  return levelDatabase->levels[static_cast<size_t>(index)].hintSprite;
}

int Hint::GetSceneNumberFromName() const {
  const std::string scene = ActiveSceneName();
  // Walks back from the end over the digits: for "Lv12" it stops at 2, the parse reads 12 and the
  // result is 11. The cast to unsigned char is needed because isdigit is undefined for negative
  // values.
  size_t digits = scene.size();
  while (digits > 0 && std::isdigit(static_cast<unsigned char>(scene[digits - 1]))) --digits;
  int number = 0;
  const char* end = scene.data() + scene.size();
  const auto [parsedTo, error] = std::from_chars(scene.data() + digits, end, number);
  // Catches a name without a final digit and a number too large for an int. "Lv0" passes and gives
  // -1 without a warning.
  if (digits == scene.size() || error != std::errc() || parsedTo != end) {
    LogWarning("Hint: T�n scene '" + scene + "' kh�ng c� s? ? cu?i.");
    return -1;
  }
  return number - 1;
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<Hint>("Hint")
                                               .Base<Behaviour>()
                                               .Field("hintImageUI", &Hint::hintImageUI)
                                               .Field("hintPanel", &Hint::hintPanel)
                                               .Field("hintButton", &Hint::hintButton)
                                               .Field("closeButton", &Hint::closeButton)
                                               .Field("levelDatabase", &Hint::levelDatabase)
                                               .Method("ShowHint", &Hint::ShowHint)
                                               .Method("HideHint", &Hint::HideHint);
}  // namespace

}  // namespace game

/*
 * Carries a level from scene load to its end. While the component is enabled, each scene load runs
 * ResetState, Update then runs down the nudge clock, and GameWin or SkipLevel closes the level.
 * The clock, timeStop and isHightLightHintButton decide together when the hint wiggle starts, and
 * wonThisLevel_ lets one win through between two resets. Panels and other managers are looked up
 * at the moment of use and tested for null, so a missing one costs its own feature and the rest
 * goes on. SkipLevel depends on its order: check the price, open the next level, then pay.
 */
#include "game/shell/GameStateChecker.h"

#include <string>

#include "engine/audio/Handheld.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/EventSystem.h"
#include "game/services/EventTracker.h"
#include "engine/scene/InstanceClaim.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LevelButtonManager.h"
#include "game/shell/NextLevel.h"
#include "game/shell/PanelPopup.h"
#include "game/shell/SceneTransition.h"
#include "game/shell/StickerManager.h"
#include "engine/scene/InstanceRegistry.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

namespace game {

using namespace engine;

namespace {
constexpr const char* kHomeScene = "Home";
constexpr const char* kEndlessClock = "Endless";
// One way of the wiggle only; there and back takes 0.6 s.
constexpr float kWiggleSeconds = 0.3f;
const Vector2 kWiggleOffset(10.0f, 10.0f);
constexpr float kShakeDegrees = 5.0f;
constexpr float kShakeSeconds = 0.1f;

// An unset panel is passed over, so ResetState can run through its whole list in a scene that
// lacks some of them.
void Hide(const Ref<GameObject>& panel) {
  if (GameObject* object = panel.Get()) object->SetActive(false);
}
}  // namespace

GameStateChecker* GameStateChecker::Instance() { return Instances().Get<GameStateChecker>(); }

void GameStateChecker::Awake() {
  Time().timeScale = 1.0f;
  const engine::InstanceRule rule{engine::SecondCopy::RemovesItsObject, engine::InstanceLifetime::AcrossScenes};
  // A copy that loses the claim leaves here, so the warning about missing fields comes only from
  // the instance that stays.
  if (!engine::ClaimInstance(*this, rule)) return;
  // The reset and the win use these without asking again; say once what the scene lacks.
  std::string missing;
  // Builds one comma-separated list, so a single warning covers everything: with only timerText
  // and lostPanel unset it ends in "timerText, lostPanel".
  const auto need = [&missing](bool present, const char* field) {
    if (!present) missing += std::string(missing.empty() ? "" : ", ") + field;
  };
  need(bool(timerText), "timerText");
  need(bool(lostPanel), "lostPanel");
  // The component is checked as well as the object, because GameWin pops the panel in through it;
  // without a PanelPopup the panel would only be activated.
  need(winPanel && winPanel->GetComponent<PanelPopup>(), "winPanel (with a PanelPopup)");
  need(bool(pausePanel), "pausePanel");
  need(bool(afterLostPanel), "afterLostPanel");
  need(bool(skipPanel), "skipPanel");
  need(bool(skipPanelInPause), "skipPanelInPause");
  need(bool(stickerShopPanel), "stickerShopPanel");
  need(bool(hintButton), "hintButton");
  need(!starImages.empty(), "starImages");
  need(filledStar && emptyStar, "filledStar and emptyStar");
  need(bool(levelDatabase), "levelDatabase");
  if (!missing.empty()) LogWarning("GameStateChecker: the loading scene must set " + missing);
}

void GameStateChecker::OnEnable() {
  // The connection is kept so that OnDisable can remove exactly this listener. While the component
  // is disabled, a scene load resets nothing.
  sceneLoaded_ = Scenes().sceneLoaded.Add(Ref<Object>(this), [this](Scene& scene) { OnSceneLoaded(scene); });
}

void GameStateChecker::OnDisable() { Scenes().sceneLoaded.Remove(sceneLoaded_); }

void GameStateChecker::OnSceneLoaded(Scene& scene) {
  ResetState();
  if (StickerManager* stickers = StickerManager::Instance()) stickers->CollectStickerTexts();
  // Has to follow ResetState, which clears timeStop; set earlier, the flag would be lost and the
  // nudge clock would run in the menu.
  if (scene.name() == kHomeScene) timeStop = true;
}

void GameStateChecker::ResetState() {
  for (const Ref<GameObject>* panel :
       {&lostPanel, &winPanel, &pausePanel, &afterLostPanel, &skipPanel, &skipPanelInPause, &stickerShopPanel}) {
    Hide(*panel);
  }
  stars = 3;
  timeStop = false;
  isPause = false;
  isHint = false;
  StopHintWiggle();
  isHightLightHintButton = false;
  // Refilled from the configurable default. A default of 0 or less makes the wiggle start at the
  // next Update instead of after a delay.
  timeHighLightHint = defautlTimeHighLightHint;
  Time().timeScale = 1.0f;
  // Re-arms GameWin and its sticker award, so a reset belongs at the start of a level and not in
  // the middle of one.
  wonThisLevel_ = false;
}

void GameStateChecker::Update() {
  if (Text* clock = timerText.Get()) clock->text = kEndlessClock;
  // The countdown and the wiggle fall in different frames: with 0.01 s left and a frame of 0.02 s
  // the clock goes to -0.01, and the next Update sets it to 0 and starts the wiggle. After that
  // isHightLightHintButton keeps both branches idle until the clock is refilled.
  if (timeHighLightHint > 0.0f && !timeStop) {
    timeHighLightHint -= Time().deltaTime;
  } else if (timeHighLightHint <= 0.0f && !isHightLightHintButton) {
    timeHighLightHint = 0.0f;
    HighlightHintButton();
  }
}

void GameStateChecker::HighlightHintButton() {
  if (isHightLightHintButton) return;
  LogInfo("Watch Hint plsss");
  Button* button = hintButton.Get();
  // Looked up again at each start, since the button may differ from the last one. The cast gives
  // null when there is no button or its transform is not a RectTransform, and then nothing moves.
  rectHintButton = Ref<RectTransform>(button ? dynamic_cast<RectTransform*>(&button->transform()) : nullptr);
  if (RectTransform* rect = rectHintButton.Get()) {
    // Recorded once and kept. Reading it again during a wiggle would take a shifted position for
    // the rest position, and the button would creep away with each restart.
    if (!hasRestPosition_) {
      originalHintButtonPos = rect->anchoredPosition();
      hasRestPosition_ = true;
    }
    // Old tweens go first, then the button returns to rest, so the new tween swings from the true
    // rest position. A button resting at (100, 50) moves to (110, 60) and back.
    Tween::KillAll(*rect);
    rect->SetAnchoredPosition(originalHintButtonPos);
    Tween::AnchorPos(*rect, originalHintButtonPos + kWiggleOffset, kWiggleSeconds)
        .SetEase(Ease::InOutSine)
        .SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo);
  }
  // Set even when no button was found; otherwise Update would come back here and write the log
  // line every frame.
  isHightLightHintButton = true;
}

// Before the first wiggle rectHintButton is empty, so this does nothing and the button keeps the
// place its scene gave it. KillAll ends every tween on the rect, including one started elsewhere.
void GameStateChecker::StopHintWiggle() {
  RectTransform* rect = rectHintButton.Get();
  if (!rect) return;
  Tween::KillAll(*rect);
  if (hasRestPosition_) rect->SetAnchoredPosition(originalHintButtonPos);
}

// Also useful when nothing wiggles: it refills the clock, so a call with 2 s left gives the player
// the full default of 5 s again.
void GameStateChecker::KillHightlightHint() {
  StopHintWiggle();
  isHightLightHintButton = false;
  timeHighLightHint = defautlTimeHighLightHint;
}

void GameStateChecker::GameWin() {
  if (wonThisLevel_) {
    LogInfo("GameWin: this level is won already");
    return;
  }
  // Set before the steps below, so that a call to GameWin made from within one of them returns at
  // once.
  wonThisLevel_ = true;
  AudioManager* audio = AudioManager::Instance();
  if (!audio) LogWarning("GameWin: no AudioManager in the loading scene, so no win music, sound or vibration");
  if (audio) audio->PlayMusicWin();
  isPause = true;
  if (GameObject* panel = winPanel.Get()) {
    panel->SetActive(true);
    if (PanelPopup* popup = panel->GetComponent<PanelPopup>()) popup->ShowPanel();
  }
  // The name is read once, so the saved progress and the tracked event refer to the same level.
  const std::string level = Scenes().GetActiveScene().name();
  // Saves the star count as it stands now; a later change to `stars` does not reach this save.
  LevelButtonManager::SaveLevelProgress(level, stars);
  ShowStars();
  if (StickerManager* stickers = StickerManager::Instance()) stickers->AddSticker(kWinStickers);
  else LogWarning("GameWin: no StickerManager in the loading scene, so no stickers for the win");
  Time().timeScale = 0.0f;
  timeStop = true;
  if (audio) {
    audio->PlaySFX(1);
    if (audio->isVibrationOn) Handheld::Vibrate();
  }
  if (ParticleSystem* fireworks = fireworkEffect.Get()) {
    // The time scale has just become 0, which would freeze particles that run on game time. Every
    // system, inactive children included, is therefore switched to unscaled time before Play.
    for (ParticleSystem* system : fireworks->GetComponentsInChildren<ParticleSystem>(true)) system->useUnscaledTime = true;
    fireworks->Play(true);
  }
  if (EventTracker* tracker = EventTracker::Instance()) tracker->TrackLevelComplete(level);
  else LogWarning("GameWin: no EventTracker in the loading scene, so \"level_complete\" is not sent");
}

void GameStateChecker::SkipLevel(int cost) {
  // A second tap while the cover grows: the skip is under way, nothing more to pay or offer.
  if (SceneTransition::ChangeUnderway()) return;
  StickerManager* stickers = StickerManager::Instance();
  if (!stickers) {
    LogWarning("SkipLevel: no StickerManager in the loading scene, so the skip cannot be paid");
    return;
  }
  // This only asks; nothing is deducted until Open below has accepted the change.
  if (!stickers->CheckEnoughSpendSticker(cost)) {
    ShowStickerShop();
    return;
  }
  // A refusal returns before SpendSticker, so the player keeps the stickers.
  if (!NextLevel::Open(NextLevel::Find())) return;
  stickers->SpendSticker(cost);
  // Listeners that code added to the pressed button for this level go with it; the scene's
  // wiring stays.
  GameObject* selected = EventSystem::Current().currentSelectedGameObject();
  // With nothing selected, or a selection that is not a button, there are no listeners to drop and
  // the skip stands as it is.
  if (Button* button = selected ? selected->GetComponent<Button>() : nullptr) {
    button->onClick.RemoveAllListeners();
    LogInfo("?� h?y listener c?a button: " + selected->name());
  }
}

void GameStateChecker::ShowStickerShop() {
  GameObject* shop = stickerShopPanel.Get();
  if (!shop) return;
  shop->SetActive(true);
  // Activating the object does not enable a component that was disabled by itself, so the image is
  // switched on separately.
  if (Image* image = shop->GetComponent<Image>()) image->SetEnabled(true);
  GameObject* holder = stickerShopPanel_2.Get();
  // The search includes inactive children, so a popup that is still hidden is found. Without one
  // the shop object stays active but nothing pops in.
  if (PanelPopup* popup = holder ? holder->GetComponentInChildren<PanelPopup>(true) : nullptr) popup->ShowPanelNoAds();
}

void GameStateChecker::ShowStars() {
  for (size_t i = 0; i < starImages.size(); ++i) {
    Image* star = starImages[i].Get();
    if (!star) continue;
    star->gameObject().SetActive(true);
    // With `stars` at 2 and three images, indexes 0 and 1 are filled and 2 is empty. The index is
    // cast to int because in an unsigned comparison a negative `stars` would fill them all. An
    // unset image is skipped but still uses up its index.
    star->sprite = static_cast<int>(i) < stars ? filledStar : emptyStar;
  }
}

void GameStateChecker::EffectCorrect(Transform& targetTransform, int layer, float scalePartical) {
  const GameObject* prefab = correctEffectPrefab.Get();
  if (!prefab) {
    LogWarning("correctEffectPrefab chưa được gán!");
    return;
  }
  GameObject* burst = Instantiate(*prefab, targetTransform.position(), targetTransform.rotation());
  if (!burst) return;
  // Replaces the prefab's own scale instead of multiplying it: scalePartical 2 gives (2, 2, 2)
  // whatever the prefab had.
  burst->transform().SetLocalScale(Vector3::one() * scalePartical);
  // The top renderer is the one on the burst's root. With layer 10 it draws at 10 and the rest at
  // 9; if the root has none, all of them get 9.
  ParticleSystemRenderer* top = burst->GetComponent<ParticleSystemRenderer>();
  if (top) top->sortingOrder = layer;
  for (ParticleSystemRenderer* renderer : burst->GetComponentsInChildren<ParticleSystemRenderer>(true)) {
    if (renderer != top) renderer->sortingOrder = layer - 1;
  }
  Destroy(burst, kCorrectEffectSeconds);
}

void GameStateChecker::EffectVibrate() {
  // A call during a shake changes nothing, so shakes never stack and shakeTween keeps the one
  // handle StopVibrate needs.
  if (shakeTween.IsActive()) return;
  transform().SetRotation(Quaternion::identity());
  // Starts from the identity rotation set above, so it swings between 0 and 5 degrees, to one side
  // only, and a full cycle takes 0.2 s.
  shakeTween = Tween::Rotate(transform(), Vector3(0.0f, 0.0f, kShakeDegrees), kShakeSeconds)
                   .SetEase(Ease::InOutSine)
                   .SetLoops(TweenNode::kInfiniteLoops, LoopType::Yoyo);
}

void GameStateChecker::StopVibrate() {
  // With no shake to stop, the rotation is left alone. Clearing the handle below makes a second
  // call end here too.
  if (!shakeTween) return;
  shakeTween.Kill();
  shakeTween = TweenHandle();
  transform().SetRotation(Quaternion::identity());
}

namespace {
[[maybe_unused]] const auto registration =
    RegisterType<GameStateChecker>("GameStateChecker")
        .Base<Behaviour>()
        .Field("timeHighLightHint", &GameStateChecker::timeHighLightHint)
        .Field("defautlTimeHighLightHint", &GameStateChecker::defautlTimeHighLightHint)
        .Field("timerText", &GameStateChecker::timerText)
        .Field("lostPanel", &GameStateChecker::lostPanel)
        .Field("winPanel", &GameStateChecker::winPanel)
        .Field("pausePanel", &GameStateChecker::pausePanel)
        .Field("afterLostPanel", &GameStateChecker::afterLostPanel)
        .Field("skipPanel", &GameStateChecker::skipPanel)
        .Field("skipPanelInPause", &GameStateChecker::skipPanelInPause)
        .Field("hintButton", &GameStateChecker::hintButton)
        .Field("stickerShopPanel", &GameStateChecker::stickerShopPanel)
        .Field("stickerShopPanel_2", &GameStateChecker::stickerShopPanel_2)
        .Field("starImages", &GameStateChecker::starImages)
        .Field("filledStar", &GameStateChecker::filledStar)
        .Field("emptyStar", &GameStateChecker::emptyStar)
        .Field("fireworkEffect", &GameStateChecker::fireworkEffect)
        .Field("levelDatabase", &GameStateChecker::levelDatabase)
        .Field("correctEffectPrefab", &GameStateChecker::correctEffectPrefab)
        .Method("GameWin", &GameStateChecker::GameWin)
        .Method("ShowStars", &GameStateChecker::ShowStars)
        .Method("KillHightlightHint", &GameStateChecker::KillHightlightHint)
        .Method("EffectVibrate", &GameStateChecker::EffectVibrate)
        .Method("StopVibrate", &GameStateChecker::StopVibrate)
        .Method("ResetState", &GameStateChecker::ResetState)
        .Method("HighlightHintButton", &GameStateChecker::HighlightHintButton)
        .Method("SkipLevel", &GameStateChecker::SkipLevel);
}  // namespace

}  // namespace game

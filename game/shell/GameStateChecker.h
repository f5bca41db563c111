#pragma once
// GameStateChecker: the one long-lived keeper of the running level's state. Level code reads
// and sets its two flags: `isPause` (level input is ignored while set) and `timeStop` (the
// level's task is finished, or the scene is the menu: the hint-nudge clock stands still). It
// holds the stars the running level awards, the heads-up display (clock text, hint button, the
// seven panels, the win panel's star images, fireworks), the win sequence and the
// correct-placement effect. It stands in the loading scene and survives every scene change; a
// second copy removes its own object. Creation sets the time scale to 1 either way.
//
// At every scene load (after the new scene's objects are enabled, before any of them starts):
// the panels are hidden, stars 3, both flags and isHint off, the hint wiggle stopped with the
// button back at its rest position, the nudge clock full, time scale 1, the sticker labels
// collected again; in "Home" timeStop is then set. Every frame the clock reads "Endless", and
// while timeStop is off the nudge clock counts down game time (it stands still at time scale
// 0); after `defautlTimeHighLightHint` seconds (5) without progress the hint button wiggles
// until a level calls KillHightlightHint or the next scene loads.
//
// GameWin ends the level as won once per level: a second call before the next scene load does
// nothing (no second stickers, saves, sounds or events).
//
// SkipLevel (the skip panels' sticker button) pays stickers to leave for the next catalogue
// level, or "Home" from the last one and from a scene the catalogue does not hold. Too few
// stickers pop the sticker panel in instead. The stickers are paid and the next level unlocked
// only when the scene transition accepts the change, and a tap while a change is under way is
// refused outright: a second tap during the cover neither pays nor pops the sticker panel in.
// The skip leaves the popup's stopped time as it is until the next scene's reset.
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/shell/LevelDatabase.h"

namespace engine {
class Scene;
}

namespace game {

class GameStateChecker : public engine::Behaviour {
 public:
  static GameStateChecker* Instance();

  static constexpr float kCorrectEffectSeconds = 3.0f;  // life of one EffectCorrect burst
  static constexpr int kWinStickers = 15;

  float timeHighLightHint = 5.0f;          // seconds of play left before the hint button wiggles
  float defautlTimeHighLightHint = 5.0f;   // where the nudge clock restarts from
  engine::Ref<engine::Text> timerText;
  engine::Ref<engine::GameObject> lostPanel, winPanel, pausePanel, afterLostPanel, skipPanel, skipPanelInPause;
  engine::Ref<engine::Button> hintButton;
  engine::Ref<engine::RectTransform> rectHintButton;  // taken at the first wiggle
  bool isHightLightHintButton = false;
  engine::Ref<engine::GameObject> stickerShopPanel;
  engine::Ref<engine::GameObject> stickerShopPanel_2;  // at or above the sticker panel's PanelPopup
  std::vector<engine::Ref<engine::Image>> starImages;  // the win panel's stars, left to right
  std::shared_ptr<engine::Sprite> filledStar, emptyStar;
  int stars = 3;  // 3 after every load; 2 once the hint was bought with a rewarded video
  bool timeStop = false;
  bool isPause = false;
  bool isHint = false;
  engine::Ref<engine::ParticleSystem> fireworkEffect;  // the win fireworks, with child systems
  std::shared_ptr<LevelDatabase> levelDatabase;
  engine::Vector2 originalHintButtonPos;  // the hint button's rest, recorded at its first wiggle
  engine::Ref<engine::GameObject> correctEffectPrefab;
  engine::TweenHandle shakeTween;

  // Ends the running level as won: win music, pause, the win panel popping in on unscaled time,
  // progress saved, stars shown, 15 stickers, time scale 0, timeStop, win sound 1, a vibration
  // when vibration is on, fireworks on unscaled time, "level_complete".
  void GameWin();
  // Shows `stars` on the win panel: filled stars for the first `stars` images, empty ones after.
  void ShowStars();
  // One correct-placement burst at the target's world pose, scaled by `scalePartical`; its top
  // particle renderer draws at sorting order `layer`, the others at `layer` - 1; gone after 3 s.
  void EffectCorrect(engine::Transform& targetTransform, int layer, float scalePartical);
  // Stops the hint-button wiggle (the button goes back to its rest) and restarts the nudge clock.
  void KillHightlightHint();
  // A rotation shake of this object (to 5 degrees and back every 0.1 s) until StopVibrate.
  void EffectVibrate();
  void StopVibrate();
  void ResetState();
  void HighlightHintButton();
  // Spends `cost` stickers for the next level (see above); the level left keeps its keys.
  void SkipLevel(int cost);

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void OnSceneLoaded(engine::Scene& scene);
  // Kills the wiggle and puts the button back where it rests.
  void StopHintWiggle();
  // The sticker panel popping in, for a skip the player cannot pay.
  void ShowStickerShop();

  engine::EventConnection sceneLoaded_;
  bool hasRestPosition_ = false;
  bool wonThisLevel_ = false;
};

}  // namespace game

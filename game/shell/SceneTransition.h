#pragma once
// SceneTransition: the one way to change scenes after the loading screen. A coloured shape
// (`transitionImage`, on the object's own overlay canvas) grows over the screen in 1.5 s, the
// scene is replaced, "level_start" is sent with the scene's name, and 0.1 s after the new scene
// has loaded the shape shrinks away in `transitionTime` seconds. Everything runs on unscaled
// time, so a change works while the game's time scale is 0 (after a win, in a popup).
//
// The shape's first child, when it has one, is a full-screen cover shown only while the screen
// is fully covered. Neither takes touches (the loading scene sets them so): a level under the
// shrinking shape plays at once, and a tap during a change is refused by LoadScene.
//
// Long-lived: it stands in the loading scene, survives every scene change, and a second copy
// removes its own object. It is created covered and uncovers the loading screen once, at its
// first start.
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"

namespace engine {
class Scene;
}

namespace game {

class SceneTransition : public engine::Behaviour {
 public:
  static constexpr std::string_view FallbackScene = "Home";
  static constexpr float kCoverSeconds = 1.5f;      // the growing shape's time (fixed)
  static constexpr float kUncoverDelaySeconds = 0.1f;  // after the load, before the shrink
  // The cover colours, one chosen at random for each change: sand, lilac, pink.
  static constexpr engine::Color32 kCoverColors[] = {{215, 189, 161}, {209, 178, 255}, {255, 122, 200}};

  static SceneTransition* Instance();
  // Whether a scene change has been accepted and its shrink has not begun: a handler that
  // sends, spends or saves for leaving the scene refuses meanwhile (a second tap on the cover).
  static bool ChangeUnderway();

  engine::Ref<engine::Image> transitionImage;
  float transitionTime = 1.0f;  // seconds of the shrink
  float startScale = 22.0f;     // the shape's scale when it covers the screen
  float endScale = 1.5f;        // its scale when small, just before it is hidden
  // From an accepted request until the shrink begins; requests meanwhile are refused.
  bool isTransitioning = false;
  bool hasPlayedInitialOut = false;

  // Covers the screen, loads `sceneName` (or "Home", with a warning, when the build does not
  // hold it), sends "level_start" and uncovers. Returns whether the request was accepted: a
  // request while a change is under way is refused without any effect, so a caller that spends,
  // saves or unlocks for the change does so only on true. With neither the scene nor "Home" in
  // the build the request is refused with an error.
  bool LoadScene(const std::string& sceneName);
  // The growing shape; `onComplete` runs once the screen is covered. Ends a running shrink first.
  void PlayScaleIn(std::function<void()> onComplete);
  // The shrinking shape, hidden when it ends. For a covered screen (and the first start): it
  // ends any running scale tween of the shape, a cover's completion included.
  void PlayScaleOut();

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The scene covered: the load, the event, and the wait for the new scene.
  void LoadCovered(const std::string& sceneName);
  void OnSceneLoaded(engine::Scene& scene);
  // The shape's full cover (its first child), or null.
  engine::GameObject* FullCover() const;

  engine::EventConnection sceneLoaded_;
};

}  // namespace game

/*
 * Switches an Image on or off from one stored flag. The same check runs at start and from a
 * scene-load subscription that lives between enable and disable.
 */
#include "game/shell/HideUIOnLv1.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/storage/PrefsStore.h"
#include "engine/ui/Image.h"
#include "game/shell/KeeperCatalogue.h"
#include "game/shell/LevelProgress.h"

namespace game {

using namespace engine;

void HideUIOnLv1::Start() { CheckAndHide(); }

void HideUIOnLv1::OnEnable() {
  // The connection is kept so that OnDisable can remove this listener; otherwise every further
  // enable would add one more check per load.
  sceneLoaded_ = Scenes().sceneLoaded.Add(Ref<Object>(this), [this](Scene&) { CheckAndHide(); });
}

void HideUIOnLv1::OnDisable() { Scenes().sceneLoaded.Remove(sceneLoaded_); }

void HideUIOnLv1::CheckAndHide() {
  const std::string who = "HideUIOnLv1 on '" + gameObject().name() + "'";
  Image* image = GetComponent<Image>();
  if (!image) {
    LogWarning(who + " needs an Image on its object");
    return;
  }
  levelDatabase = KeeperCatalogue(who);
  if (levelDatabase && levelDatabase->levels.empty()) LogWarning(who + ": the level catalogue lists no level");
  // The order of the tests matters: front() on an empty list is undefined. Any stored value other
  // than 1 counts as not won.
  const bool firstLevelWon = levelDatabase && !levelDatabase->levels.empty() &&
                             Prefs().GetInt(LevelProgress::UnlockedKey(levelDatabase->levels.front().levelName)) == 1;
  // Only the Image is switched, not its object, so this behaviour stays enabled and keeps hearing
  // scene loads.
  image->SetEnabled(firstLevelWon);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<HideUIOnLv1>("HideUIOnLv1")
                                               .Base<Behaviour>()
                                               .Method("CheckAndHide", &HideUIOnLv1::CheckAndHide);
}  // namespace

}  // namespace game

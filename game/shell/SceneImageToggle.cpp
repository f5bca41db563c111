/*
 * Compares the active scene's name with the leading entries of the level catalogue and enables the
 * image when none match. Start finds the image before the first check and then subscribes, so
 * later scene loads repeat the same check on the stored reference.
 */
#include "game/shell/SceneImageToggle.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/KeeperCatalogue.h"

namespace game {

using namespace engine;

namespace {
constexpr size_t kLevelsWithoutBadge = 2;
}

void SceneImageToggle::Start() {
  targetImage = Ref<Image>(GetComponent<Image>());
  // A load that has already finished is not announced again, so the current scene is checked
  // directly.
  CheckScene();
  sceneLoaded_ = Scenes().sceneLoaded.Add(Ref<Object>(this), [this](Scene&) { CheckScene(); });
}

void SceneImageToggle::OnDestroy() { Scenes().sceneLoaded.Remove(sceneLoaded_); }

void SceneImageToggle::CheckScene() {
  levelDatabase = KeeperCatalogue("SceneImageToggle on '" + gameObject().name() + "'");
  Image* image = targetImage.Get();
  if (!levelDatabase) return;
  if (!image) {
    LogWarning("SceneImageToggle on '" + gameObject().name() + "' needs an Image on its object");
    return;
  }
  const std::string& scene = Scenes().GetActiveScene().name();
  const auto& levels = levelDatabase->levels;
  // The end is capped by the list size to stay in range: 5 levels give 2 entries to compare, 1
  // level gives 1, and an empty list gives none, which shows the image.
  const auto firstLevels = levels.begin() + std::ptrdiff_t(std::min(levels.size(), kLevelsWithoutBadge));
  const bool inFirstLevels =
      std::any_of(levels.begin(), firstLevels, [&scene](const LevelData& level) { return level.levelName == scene; });
  image->SetEnabled(!inFirstLevels);
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<SceneImageToggle>("SceneImageToggle")
                                               .Base<Behaviour>()
                                               .Method("CheckScene", &SceneImageToggle::CheckScene);
}  // namespace

}  // namespace game

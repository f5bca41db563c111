/*
 * Picks the sprite for the active scene from a lookup table and shows or hides this object's image
 * to match. Awake builds the table and finds the image, so it has to run before OnEnable, which
 * updates the image once and then subscribes to scene changes until OnDisable. Both routes end in
 * UpdateImageBasedOnScene, which rereads the active scene's name each time.
 */
#include "game/shell/SceneBasedImageSwitcher.h"

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/TypeRegistry.h"

namespace game {

using namespace engine;

void SceneBasedImageSwitcher::Awake() {
  // The table is filled once, so pairs added to the list later have no effect.
  for (const SceneImagePair& pair : sceneImagePairs) sceneImageDict.try_emplace(pair.sceneName, pair.image);
  imageComponent = Ref<Image>(GetComponent<Image>());
  if (!imageComponent) LogError("Kh�ng t�m th?y component Image!");
}

// The direct update covers scene changes that happened while this component was disabled and not
// listening.
void SceneBasedImageSwitcher::OnEnable() {
  UpdateImageBasedOnScene();
  activeSceneChanged_ =
      Scenes().activeSceneChanged.Add(Ref<Object>(this), [this](Scene&) { UpdateImageBasedOnScene(); });
}

void SceneBasedImageSwitcher::OnDisable() { Scenes().activeSceneChanged.Remove(activeSceneChanged_); }

void SceneBasedImageSwitcher::UpdateImageBasedOnScene() {
  const std::string& sceneName = Scenes().GetActiveScene().name();
  LogInfo("scene name: " + sceneName);
  Image* image = imageComponent.Get();
  const auto found = sceneImageDict.find(sceneName);
  // The name must match exactly. Without a match the old sprite stays assigned but hidden.
  if (found == sceneImageDict.end()) {
    if (image) image->SetEnabled(false);
    return;
  }
  if (!image) return;
  image->sprite = found->second;
  // Enabling the image alone would show nothing on an inactive object.
  gameObject().SetActive(true);
  image->SetEnabled(true);
}

namespace {
[[maybe_unused]] const auto pairRegistration = RegisterType<SceneImagePair>("SceneImagePair")
                                                   .Field("sceneName", &SceneImagePair::sceneName)
                                                   .Field("image", &SceneImagePair::image);
[[maybe_unused]] const auto registration =
    RegisterType<SceneBasedImageSwitcher>("SceneBasedImageSwitcher")
        .Base<Behaviour>()
        .Field("sceneImagePairs", &SceneBasedImageSwitcher::sceneImagePairs)
        .Method("UpdateImageBasedOnScene", &SceneBasedImageSwitcher::UpdateImageBasedOnScene);
}  // namespace

}  // namespace game

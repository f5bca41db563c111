#include "game/framework/QRVResources.h"

#include "engine/runtime/Runtime.h"
#include "engine/scene/Prefab.h"

namespace game {

std::string QRVResources::AssetPath(std::string_view resourcePath) {
  return "resources/" + std::string(resourcePath) + ".json";
}

bool QRVResources::Exists(std::string_view resourcePath) {
  return engine::Assets().Exists(AssetPath(resourcePath));
}

std::shared_ptr<engine::TextAsset> QRVResources::LoadText(std::string_view resourcePath) {
  return engine::Assets().Load<engine::TextAsset>(AssetPath(resourcePath));
}

engine::GameObject* QRVResources::LoadTemplate(std::string_view resourcePath) {
  auto prefab = engine::Assets().Load<engine::Prefab>(AssetPath(resourcePath));
  // The result is a plain pointer and does not by itself keep the prefab loaded.
  return prefab ? prefab->root.Get() : nullptr;
}

}  // namespace game

#pragma once
// QRVResources: the toolkit's resources are the files under assets/resources/, named the way
// the toolkit's code and data name them, without folder prefix or extension
// ("language/EnglishVornel" is assets/resources/language/EnglishVornel.json, "Views/DemoView1"
// is assets/resources/Views/DemoView1.json). Loads go through the runtime's AssetDatabase, so
// they are cached for the run.
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetDatabase.h"
#include "engine/scene/GameObject.h"

namespace game {

class QRVResources {
 public:
  // The asset path of a resource ("resources/" + path + ".json").
  static std::string AssetPath(std::string_view resourcePath);
  static bool Exists(std::string_view resourcePath);
  // The text of the resource, or null (with an error naming the file) when it cannot be read.
  static std::shared_ptr<engine::TextAsset> LoadText(std::string_view resourcePath);
  // The template object of a prefab resource, or null (with an error) when there is none.
  static engine::GameObject* LoadTemplate(std::string_view resourcePath);
};

}  // namespace game

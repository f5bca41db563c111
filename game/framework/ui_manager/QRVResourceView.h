#pragma once
// QRVUIManager::QRVResourceView: a view that, when first initialized, loads the template named
// by `pathResource` (a resource path, see QRVResources) and keeps it in `view`. The template is
// neither copied nor shown; a path that names no template leaves `view` empty.
#include <string>

#include "engine/scene/GameObject.h"
#include "game/framework/ui_manager/QRVView.h"

namespace QRVUIManager {

class QRVResourceView : public QRVView {
 public:
  std::string pathResource;
  engine::Ref<engine::GameObject> view;

  void InitView() override;
};

}  // namespace QRVUIManager

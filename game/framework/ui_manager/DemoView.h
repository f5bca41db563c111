#pragma once
// QRVUIManager::DemoView: an empty sample view.
#include "game/framework/ui_manager/QRVView.h"

namespace QRVUIManager {

class DemoView : public QRVView {
 public:
  void InitView() override {}
};

}  // namespace QRVUIManager

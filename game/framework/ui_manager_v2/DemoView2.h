#pragma once
// DemoView2: a sample view whose Next opens a DemoView1 (see DemoView1.h).
#include "game/framework/ui_manager_v2/QRVView.h"

namespace game {

class DemoView2 : public QRVUIManagerV2::QRVView {
 public:
  void Init() override {}
  void Next();
};

}  // namespace game

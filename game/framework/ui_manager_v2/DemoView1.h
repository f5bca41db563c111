#pragma once
// DemoView1 and DemoView2: two sample views of the second view manager that show how views
// chain: DemoView2's Next opens a DemoView1, whose Next opens the lucky-wheel popup. Next is
// bound to a button of each template.
#include "game/framework/ui_manager_v2/QRVView.h"

namespace game {

class DemoView1 : public QRVUIManagerV2::QRVView {
 public:
  void Init() override {}
  void Next();
};

}  // namespace game

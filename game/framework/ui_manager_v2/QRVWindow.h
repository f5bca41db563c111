#pragma once
// QRVUIManagerV2::QRVWindow: a view with a stacking level. Every window that exists is listed,
// in creation order, for FindTopWindow. A window does not register as the latest view.
#include "game/framework/ui_manager_v2/QRVView.h"

namespace QRVUIManagerV2 {

class QRVWindow : public QRVView {
 public:
  int level = 0;

  // The window with the highest level; among equal levels the one made first; null when none.
  static QRVWindow* FindTopWindow();
  // The windows that exist, in creation order.
  static std::vector<QRVWindow*> windows();

  void Awake() override;
  void OnDestroy() override;
  void Init() override {}
};

}  // namespace QRVUIManagerV2

#pragma once
// QRVUIManager::QRVView: a whole-screen view placed in a scene in advance, switched by
// QRVViewManagement. Showing activates its object, hiding deactivates it; views are never
// destroyed by the manager. Initialization runs once, at the first switch that touches the view.
#include "engine/scene/Behaviour.h"

namespace QRVUIManager {

class QRVView : public engine::Behaviour {
 public:
  bool isInit = false;

  // InitView, then marks the view initialized.
  virtual void Initialize();
  void InitIfNeed();
  // The view's own set-up.
  virtual void InitView() = 0;
  virtual void WillHide() {}  // just before Hide
  virtual void Hide();
  virtual void Show();
  virtual void WillShow() {}  // just before Show
};

}  // namespace QRVUIManager

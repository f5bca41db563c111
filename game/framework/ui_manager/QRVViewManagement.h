#pragma once
// QRVUIManager::QRVViewManagement: switches between the views placed in a scene. Exactly one
// view is current; showing a view hides the current one, and a back stack remembers the views
// left with `remember`. One manager for the whole run: the first one made survives scene changes,
// a later one destroys its own object. On its first frame it shows `_startingView`.
// The operations are static and act on that one manager (logged and ignored when there is none).
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "game/framework/ui_manager/QRVView.h"

namespace QRVUIManager {

class QRVViewManagement : public engine::Behaviour {
 public:
  engine::Ref<QRVView> _startingView;
  std::vector<engine::Ref<QRVView>> _views;     // the views that can be shown by class
  std::vector<engine::Ref<QRVView>> _history;   // back stack, top last
  engine::Ref<QRVView> _currentView;

  static QRVViewManagement* Instance();

  // Hides the current view (pushing it on the back stack when `remember`), then shows `view`.
  static void Show(QRVView& view, bool remember);
  // The switch of Show for every entry of `_views` that is a T, in order.
  template <class T>
  static void Show(bool remember) {
    QRVViewManagement* manager = Existing();
    if (!manager) return;
    const std::vector<engine::Ref<QRVView>> views = manager->_views;
    for (const auto& entry : views) {
      if (auto* match = dynamic_cast<T*>(entry.Get())) Show(*match, remember);
    }
  }
  // The first entry of `_views` that is a T, or null.
  template <class T>
  static T* GetView() {
    QRVViewManagement* manager = Existing();
    if (!manager) return nullptr;
    for (const auto& entry : manager->_views) {
      if (auto* match = dynamic_cast<T*>(entry.Get())) return match;
    }
    return nullptr;
  }
  // Pops the top of the back stack and shows it without remembering; nothing when it is empty.
  static void ShowLast();

  void Awake() override;
  void Start() override;

 private:
  static QRVViewManagement* Existing();  // Instance, or null after an error
};

}  // namespace QRVUIManager

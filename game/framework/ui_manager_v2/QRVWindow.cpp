/*
 * Keeps the list of existing windows in storage held by QRVStatics: Awake appends a window and
 * OnDestroy takes it out. FindTopWindow searches the live windows that windows() collects from
 * that list.
 */
#include "game/framework/ui_manager_v2/QRVWindow.h"

#include <algorithm>

#include "engine/scene/TypeRegistry.h"
#include "game/framework/QRVStatics.h"

namespace QRVUIManagerV2 {

namespace {
[[maybe_unused]] const auto registration = engine::RegisterType<QRVWindow>("QRVUIManagerV2.QRVWindow")
                                               .Base<QRVView>()
                                               .Field("level", &QRVWindow::level);

struct WindowList {
  std::vector<engine::Ref<QRVWindow>> windows;
};
}  // namespace

std::vector<QRVWindow*> QRVWindow::windows() {
  std::vector<QRVWindow*> live;
  for (const auto& window : game::QRVStatics::Of<WindowList>().windows) {
    if (QRVWindow* alive = window.Get()) live.push_back(alive);
  }
  return live;
}

QRVWindow* QRVWindow::FindTopWindow() {
  QRVWindow* top = nullptr;
  for (QRVWindow* window : windows()) {
    // The strict comparison keeps the earlier window on a tie: with levels 1, 3, 3 the second
    // window wins.
    if (!top || window->level > top->level) top = window;
  }
  return top;
}

// QRVView::Awake is deliberately not called, since it would register this window as the latest
// view.
void QRVWindow::Awake() { game::QRVStatics::Of<WindowList>().windows.emplace_back(this); }

void QRVWindow::OnDestroy() {
  std::erase(game::QRVStatics::Of<WindowList>().windows, engine::Ref<QRVWindow>(this));
  QRVView::OnDestroy();
}

}  // namespace QRVUIManagerV2

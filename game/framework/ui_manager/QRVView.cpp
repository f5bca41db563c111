/*
 * Guards a view's set-up with isInit, so InitIfNeed can precede any switch without repeating
 * InitView, and maps showing and hiding onto the object's active flag.
 */
#include "game/framework/ui_manager/QRVView.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/TypeRegistry.h"

namespace QRVUIManager {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVView>("QRVUIManager.QRVView").Base<engine::Behaviour>();
}  // namespace

void QRVView::Initialize() {
  InitView();
  isInit = true;
}

void QRVView::InitIfNeed() {
  if (!isInit) Initialize();
}

void QRVView::Hide() { gameObject().SetActive(false); }
void QRVView::Show() { gameObject().SetActive(true); }

}  // namespace QRVUIManager

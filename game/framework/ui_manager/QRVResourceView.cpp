/*
 * Looks up a view's template by its resource path during initialization.
 */
#include "game/framework/ui_manager/QRVResourceView.h"

#include "engine/scene/TypeRegistry.h"
#include "game/framework/QRVResources.h"

namespace QRVUIManager {

namespace {
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVResourceView>("QRVUIManager.QRVResourceView")
        .Base<QRVView>()
        .Field("pathResource", &QRVResourceView::pathResource);
}  // namespace

void QRVResourceView::InitView() {
  // The path is tested first, so LoadTemplate is not called for a missing one. InitIfNeed runs
  // this once; a later change of pathResource does not reload by itself.
  view = game::QRVResources::Exists(pathResource) ? game::QRVResources::LoadTemplate(pathResource) : nullptr;
}

}  // namespace QRVUIManager

/*
 * Answers which template address belongs to a view name. The first lookup copies ViewInfos into
 * ViewInfoTable and later ones read only that table, so changes made to ViewInfos after it was
 * filled have no effect on lookups.
 */
#include "game/framework/ui_manager_v2/QRVViewInfoSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"

namespace QRVUIManagerV2 {

namespace {
[[maybe_unused]] const auto infoRegistration = engine::RegisterType<QRVViewInfo>("QRVUIManagerV2.QRVViewInfo")
                                                   .Field("ViewName", &QRVViewInfo::ViewName)
                                                   .Field("Address", &QRVViewInfo::Address);
[[maybe_unused]] const auto registration =
    engine::RegisterType<QRVViewInfoSystem>("QRVUIManagerV2.QRVViewInfoSystem")
        .Field("ViewInfos", &QRVViewInfoSystem::ViewInfos);
}  // namespace

void QRVViewInfoSystem::CreateHashTable() {
  for (const QRVViewInfo& info : ViewInfos) {
    // emplace leaves an existing key untouched and returns false, so of two entries named
    // "DemoView1" the first keeps its address.
    if (!ViewInfoTable.emplace(info.ViewName, info).second) {
      engine::LogError(path() + ": the view '" + info.ViewName + "' is listed more than once; the first entry is used");
    }
  }
}

std::optional<std::string> QRVViewInfoSystem::GetStringAddress(std::string_view viewName) {
  // An empty table stands for one not built yet; if ViewInfos is empty too, each lookup simply
  // repeats an empty pass.
  if (ViewInfoTable.empty()) CreateHashTable();
  auto found = ViewInfoTable.find(std::string(viewName));
  if (found == ViewInfoTable.end()) {
    engine::LogError(path() + ": no entry for the view '" + std::string(viewName) +
                     "'; add its ViewName and template Address to ViewInfos");
    return std::nullopt;
  }
  return found->second.Address;
}

}  // namespace QRVUIManagerV2

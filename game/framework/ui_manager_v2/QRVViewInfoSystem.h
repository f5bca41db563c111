#pragma once
// QRVUIManagerV2::QRVViewInfoSystem: the view table, a data asset listing for each view class
// (by registered name) the resource path of its template ("Views/DemoView1" is
// assets/resources/Views/DemoView1.json). The lookup table is built once, on first use.
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/DataAsset.h"

namespace QRVUIManagerV2 {

struct QRVViewInfo {
  std::string ViewName;           // the view class's registered name
  std::string Address = "Views/"; // the template's resource path
};

class QRVViewInfoSystem : public engine::DataAsset {
 public:
  std::vector<QRVViewInfo> ViewInfos;
  std::unordered_map<std::string, QRVViewInfo> ViewInfoTable;

  // The template address of `viewName`; nothing (after an error naming the table) when the
  // table has no entry for it.
  std::optional<std::string> GetStringAddress(std::string_view viewName);
  // Enters every entry under its ViewName, in list order; a repeated name is logged and skipped.
  void CreateHashTable();
};

}  // namespace QRVUIManagerV2

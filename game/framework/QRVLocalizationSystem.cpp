#include "game/framework/QRVLocalizationSystem.h"

#include <array>
#include <optional>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/runtime/Runtime.h"
#include "game/framework/QRVResources.h"
#include "game/framework/QRVStatics.h"
#include "engine/storage/PrefsStore.h"

namespace game {

namespace {
using nlohmann::json;

// localLanguage keeps the entries in file order, duplicates included, and doubles as the loaded
// flag; the hash table serves the lookups; missingReported limits the missing-file warning to one.
struct LocalizationState {
  std::optional<QRVLocalizationSystem::QRVLocalLanguage> localLanguage;
  std::unordered_map<std::string, std::string> localLanguageHasktable;
  bool missingReported = false;
};

// The stored language number is an index into this list, so reordering it or inserting a name
// would change the language of players with a saved choice. The names also form the resource
// paths.
constexpr std::array<const char*, 8> kLanguageNames = {
    "ArabicVornel",    "EnglishVornel", "GermanyVornel", "HindiVornel",
    "IndonesiaVornel", "PortugueseVornel", "SpanishVornel", "VietnamVornel"};

// The file's entries in order, or nothing (after an error) when it is not a language file.
std::optional<QRVLocalizationSystem::QRVLocalLanguage> ReadLanguage(const std::string& text,
                                                                     const std::string& file) {
  // The false argument turns parse exceptions off: a syntax error yields a discarded value, tested
  // next.
  json parsed = json::parse(text, nullptr, false);
  if (parsed.is_discarded()) {
    engine::LogError(file + ": not valid JSON (check for a missing comma or quote); texts stay untranslated");
    return std::nullopt;
  }
  // The tests run left to right, so "items" is read only from an object known to hold it.
  if (!parsed.is_object() || !parsed.contains("items") || !parsed["items"].is_array()) {
    engine::LogError(file + ": a language file needs {\"items\": [{\"key\": ..., \"translated\": ...}]}");
    return std::nullopt;
  }
  QRVLocalizationSystem::QRVLocalLanguage language;
  const json& items = parsed["items"];
  for (size_t i = 0; i < items.size(); ++i) {
    const json& item = items[i];
    if (!item.is_object() || !item.contains("key") || !item["key"].is_string() ||
        !item.contains("translated") || !item["translated"].is_string()) {
      engine::LogWarning(file + ": items[" + std::to_string(i) +
                         "] needs the strings \"key\" and \"translated\"; it is skipped");
      continue;
    }
    language.items.emplace_back(item["key"].get<std::string>(), item["translated"].get<std::string>());
  }
  return language;
}

void LoadIfNeeded(LocalizationState& state) {
  if (state.localLanguage) return;
  const std::string resource = "language/" + QRVLocalizationSystem::Language();
  const std::string file = QRVResources::AssetPath(resource);
  if (!QRVResources::Exists(resource)) {
    if (!state.missingReported) {
      engine::LogWarning(file + " is missing: texts stay untranslated");
      state.missingReported = true;
    }
    return;
  }
  auto text = QRVResources::LoadText(resource);
  if (!text) return;
  auto language = ReadLanguage(text->text, file);
  if (!language) return;
  state.localLanguageHasktable.clear();
  for (const auto& item : language->items) {
    // emplace leaves an existing key alone and returns false, which is how the first text wins and
    // the repeat is noticed.
    if (!state.localLanguageHasktable.emplace(item.key, item.translated).second) {
      engine::LogWarning(file + ": the key \"" + item.key +
                         "\" occurs more than once; its first text is used");
    }
  }
  state.localLanguage = std::move(language);
}
}  // namespace

std::string QRVLocalizationSystem::Language() {
  const int stored = engine::Prefs().GetInt("LanguageVornel", 0);
  // Eight names make 0 to 7 valid; a stored -1 or 8 falls back to English.
  if (stored >= 0 && stored < static_cast<int>(kLanguageNames.size())) return kLanguageNames[stored];
  return "EnglishVornel";
}

std::string QRVLocalizationSystem::GetText(const std::string& key) {
  engine::LogInfo("_" + key);
  LocalizationState& state = QRVStatics::Of<LocalizationState>();
  LoadIfNeeded(state);
  auto found = state.localLanguageHasktable.find(key);
  return found == state.localLanguageHasktable.end() ? key : found->second;
}

bool QRVLocalizationSystem::IsLoaded() { return QRVStatics::Of<LocalizationState>().localLanguage.has_value(); }

}  // namespace game

#pragma once
// QRVLocalizationSystem: turns a text key into the text of the player's language.
//
// The language is the stored integer "LanguageVornel" (0, also when absent, is Arabic; see
// Language()). The first GetText of a run loads the resource "language/<name>"
// (assets/resources/language/<name>.json: {"items": [{"key": "...", "translated": "..."}]});
// once a file has been read the choice holds for the rest of the run. A missing or unreadable
// file leaves keys untranslated and is tried again on the next request. A key that occurs twice
// keeps its first text (with a warning) and the entries after it are still read; an entry
// without a string "key" and "translated" is skipped with a warning. Keys are case-sensitive.
#include <string>
#include <vector>

namespace game {

class QRVLocalizationSystem {
 public:
  struct QRVLanguageText {
    std::string key;
    std::string translated;
    QRVLanguageText(std::string textKey, std::string text)
        : key(std::move(textKey)), translated(std::move(text)) {}
  };
  struct QRVLocalLanguage {
    std::vector<QRVLanguageText> items;
  };

  // The translation of `key`, or `key` when there is none. Every call logs "_" + key.
  static std::string GetText(const std::string& key);
  // The language name of the stored choice ("ArabicVornel", "EnglishVornel", ...), read now.
  static std::string Language();
  // Whether a language file has been read in this run.
  static bool IsLoaded();
};

}  // namespace game

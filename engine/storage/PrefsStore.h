#pragma once
// The game's persistent key-value store: typed values (int, float, string) by UTF-8 key.
//
// Reads come from an in-memory copy and cost a hash lookup. Writes change that copy at once and
// join one open SQLite transaction; Save() commits it durably (WAL, synchronous FULL), so a crash
// or power cut loses at most what was written since the last Save(). Destroying the store does NOT
// commit: the game saves what it wants kept, and anything else is rolled back.
//
// A getter returns its default when the key is missing or holds another type (GetInt of a string
// is the default). Keys and values round-trip byte for byte. A float NaN is not stored in the
// file (SQLite keeps no NaN): writing one logs an error and it lives in memory only.
//
// The file: an empty path keeps everything in memory. A file that is damaged or someone else's is
// renamed to "<path>.damaged-<unix seconds>" with a warning, and the store starts empty on a fresh
// file. If no file can be used at all, an error is logged and the store works in memory only.
// SQLite errors while running are logged with the key; the game goes on. One thread only.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/storage/PrefsValue.h"

namespace engine {

class PrefsDatabase;

class PrefsStore {
 public:
  // Called after every Set*/Delete* with its key ("" for DeleteAll); tests record writes with it.
  using WriteObserver = std::function<void(std::string_view key)>;

  // Opens or creates the file at `path`; its directory must exist.
  explicit PrefsStore(std::string path);
  ~PrefsStore();
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Commits every write since the last Save(); returns once it is on disk.
  void Save();

  // The path given at construction ("" for a store in memory).
  const std::string& Path() const { return path_; }

  // Returns an id for RemoveWriteObserver. An observer may add or remove observers while called;
  // the change applies from the next write.
  int AddWriteObserver(WriteObserver observer);
  void RemoveWriteObserver(int id);

 private:
  template <typename T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, PrefsValue value);
  void NotifyWrite(std::string_view key);
  void LogDatabaseError(const std::string& action) const;
  void OpenFile();

  std::string path_;
  PrefsMap values_;
  std::unique_ptr<PrefsDatabase> database_;  // null while the store lives in memory only
  std::vector<std::pair<int, WriteObserver>> observers_;
  int nextObserverId_ = 1;
};

}  // namespace engine

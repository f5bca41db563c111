/*
 * Answers reads from a map in memory and passes changes on to a SQLite file when one could be
 * opened. Opening loads the file's rows into values_; after that the map alone serves the getters.
 * A null database_ marks memory-only mode, so it is tested before each use. A change goes to the
 * database first, then to the map, then to the observers, and a database failure is logged without
 * stopping the other two steps.
 */
#include "engine/storage/PrefsStore.h"

#include <chrono>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/PrefsDatabase.h"

namespace engine {
namespace {

constexpr std::string_view kMemoryOnly = "; prefs live in memory only and are lost on exit";

// Moves the file aside together with its WAL and shared-memory files: a fresh database must
// never replay a log that belongs to the damaged one. Returns the new path, or "" and `error`.
std::string SetAside(const std::string& path, std::string& error) {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const std::string stamp =
      path + ".damaged-" + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(now).count());
  // Two files set aside within one second must not overwrite each other.
  std::string aside = stamp;
  std::error_code exists;
  // If the check itself fails, exists() returns false and the search ends. With "p.damaged-100"
  // taken, the next names tried are "p.damaged-100-2" and "p.damaged-100-3".
  for (int copy = 2; std::filesystem::exists(aside, exists); ++copy) aside = stamp + "-" + std::to_string(copy);
  for (const std::string suffix : {"", "-wal", "-shm"}) {
    std::error_code code;
    // The two side files may be absent and are then skipped. The main file is not tested, so its
    // absence shows up as a rename error.
    if (!suffix.empty() && !std::filesystem::exists(path + suffix, code)) continue;
    std::filesystem::rename(path + suffix, aside + suffix, code);
    if (code) {
      error = code.message();
      return {};
    }
  }
  return aside;
}

}  // namespace

PrefsStore::PrefsStore(std::string path) : path_(std::move(path)) {
  if (!path_.empty()) OpenFile();
}

// Defined here because deleting through the unique_ptr needs the complete PrefsDatabase, which the
// header only forward-declares.
PrefsStore::~PrefsStore() = default;

// Opens at most twice: the second try follows only after a damaged file was moved away. A failed
// Open() has closed its connection before it returns, so the rename happens with no handle of this
// store on the file.
void PrefsStore::OpenFile() {
  PrefsDatabase::OpenResult opened = PrefsDatabase::Open(path_);
  if (opened.damaged) {
    std::string renameError;
    const std::string aside = SetAside(path_, renameError);
    if (aside.empty()) {
      LogError("Prefs: " + path_ + " is damaged (" + opened.error +
               ") and cannot be moved aside (" + renameError + ")" + std::string(kMemoryOnly));
      return;
    }
    LogWarning("Prefs: " + path_ + " is damaged (" + opened.error + "); moved it to " + aside +
               " and started with empty prefs");
    opened = PrefsDatabase::Open(path_);
  }
  // A busy or unreachable file arrives here without being moved, since nothing shows that its
  // content is bad.
  if (!opened.database) {
    LogError("Prefs: cannot open " + path_ + " (" + opened.error + ")" + std::string(kMemoryOnly));
    return;
  }
  database_ = std::move(opened.database);
  values_ = std::move(opened.values);
}

// Gives null both for a missing key and for a value of another type, because get_if does not
// convert. After SetFloat("v", 2.0f), GetInt("v", 7) returns 7.
template <typename T>
const T* PrefsStore::Find(std::string_view key) const {
  const auto found = values_.find(key);
  return found == values_.end() ? nullptr : std::get_if<T>(&found->second);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

// Ignores the type, so this can be true while a getter of another type still returns its default.
bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, PrefsValue(value)); }

void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, PrefsValue(value)); }

void PrefsStore::SetString(std::string_view key, std::string_view value) {
  Set(key, PrefsValue(std::string(value)));
}

void PrefsStore::Set(std::string_view key, PrefsValue value) {
  // Must come before the moves below, which leave `value` empty of its text.
  if (database_ && !database_->Write(key, value)) {
    LogDatabaseError("writing key \"" + std::string(key) + "\"");
  }
  // Only a new key pays for a copy of its text.
  if (const auto found = values_.find(key); found != values_.end()) {
    found->second = std::move(value);
  } else {
    values_.emplace(std::string(key), std::move(value));
  }
  NotifyWrite(key);
}

void PrefsStore::DeleteKey(std::string_view key) {
  // The file mirrors the memory copy, so a key missing here is missing there too.
  if (const auto found = values_.find(key); found != values_.end()) {
    if (database_ && !database_->Delete(key)) {
      LogDatabaseError("deleting key \"" + std::string(key) + "\"");
    }
    values_.erase(found);
  }
  // Observers hear of the call even when the key did not exist.
  NotifyWrite(key);
}

void PrefsStore::DeleteAll() {
  // Clears the whole table, including rows that loading skipped because their value fits no
  // PrefsValue.
  if (database_ && !database_->DeleteAll()) LogDatabaseError("deleting all keys");
  values_.clear();
  NotifyWrite("");
}

void PrefsStore::Save() {
  if (database_ && !database_->Commit()) LogDatabaseError("saving");
}

int PrefsStore::AddWriteObserver(WriteObserver observer) {
  observers_.emplace_back(nextObserverId_, std::move(observer));
  return nextObserverId_++;
}

// Ids count up and are not reused, so an id that was already removed matches nothing here.
void PrefsStore::RemoveWriteObserver(int id) {
  std::erase_if(observers_, [id](const auto& entry) { return entry.first == id; });
}

void PrefsStore::NotifyWrite(std::string_view key) {
  if (observers_.empty()) return;
  // Called on a copy, so an observer may add or remove observers.
  const auto observers = observers_;
  // An observer removed by an earlier one in this loop is still called this time. One that writes
  // to the store starts a nested notification.
  for (const auto& [id, observer] : observers) observer(key);
}

// Requires a non-null database_; callers get here only after a database call has failed.
void PrefsStore::LogDatabaseError(const std::string& action) const {
  LogError("Prefs: " + action + " in " + path_ + " failed: " + database_->LastError() +
           "; the game goes on with the value in memory");
}

}  // namespace engine

#pragma once
// LogCapture: keeps every log entry that a logger receives, for a test to read. Either it becomes
// the current logger (silent) for its lifetime, for code tested without a Runtime, or it listens
// to a logger that exists already (a Runtime's), which must outlive it.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

class LogCapture {
 public:
  LogCapture();
  explicit LogCapture(Logger& logger);
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<LogEntry>& entries() const { return entries_; }
  std::vector<std::string> Messages() const;
  std::vector<std::string> MessagesAt(LogLevel level) const;
  std::vector<std::string> Errors() const { return MessagesAt(LogLevel::Error); }
  // Whether (how often) an entry holds `text`.
  bool Logged(std::string_view text) const { return CountLogged(text) > 0; }
  int CountLogged(std::string_view text) const;
  void Clear() { entries_.clear(); }

 private:
  std::unique_ptr<Logger> own_;  // when this capture is the current logger
  Logger& logger_;
  Logger* previous_ = nullptr;
  Logger::SinkId sink_ = 0;
  std::vector<LogEntry> entries_;
};

}  // namespace engine::testing

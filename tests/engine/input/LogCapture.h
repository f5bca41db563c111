#pragma once
// Makes a silent logger current for the lifetime of a test and keeps every message it gets.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace engine::testing {

class LogCapture {
 public:
  LogCapture() : previous_(Logger::Current()) {
    logger_.SetEcho(false);
    logger_.AddSink([this](const LogEntry& entry) { messages.push_back(entry.message); });
    Logger::SetCurrent(&logger_);
  }
  ~LogCapture() { Logger::SetCurrent(previous_); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<std::string> messages;

 private:
  Logger logger_;
  Logger* previous_;
};

}  // namespace engine::testing

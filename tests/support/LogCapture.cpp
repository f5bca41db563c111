/*
 * A sink on the logger copies entries into a vector, which the queries then scan in order of
 * arrival.
 */
#include "tests/support/LogCapture.h"

namespace engine::testing {

// own_ is declared before logger_, so the logger exists when the reference binds to it.
LogCapture::LogCapture() : own_(std::make_unique<Logger>()), logger_(*own_), previous_(Logger::Current()) {
  logger_.SetEcho(false);
  sink_ = logger_.AddSink([this](const LogEntry& entry) { entries_.push_back(entry); });
  Logger::SetCurrent(&logger_);
}

LogCapture::LogCapture(Logger& logger) : logger_(logger) {
  sink_ = logger_.AddSink([this](const LogEntry& entry) { entries_.push_back(entry); });
}

LogCapture::~LogCapture() {
  // The sink holds this, so it must be gone before entries_ is.
  logger_.RemoveSink(sink_);
  // own_ is null when listening to an existing logger; the current logger then stays untouched.
  if (own_) Logger::SetCurrent(previous_);
}

std::vector<std::string> LogCapture::Messages() const {
  std::vector<std::string> messages;
  for (const LogEntry& entry : entries_) messages.push_back(entry.message);
  return messages;
}

std::vector<std::string> LogCapture::MessagesAt(LogLevel level) const {
  std::vector<std::string> messages;
  for (const LogEntry& entry : entries_) {
    if (entry.level == level) messages.push_back(entry.message);
  }
  return messages;
}

int LogCapture::CountLogged(std::string_view text) const {
  int count = 0;
  // Counts entries, not occurrences: "a a" adds one for "a".
  for (const LogEntry& entry : entries_) count += entry.message.find(text) != std::string::npos ? 1 : 0;
  return count;
}

}  // namespace engine::testing

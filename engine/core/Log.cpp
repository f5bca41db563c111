/*
 * Routes messages from the free Log functions to the current Logger, or straight to stderr when
 * none is set. A Logger passes each message to stderr if echo is on, then to its open file, then
 * to its sinks.
 */
#include "engine/core/Log.h"

namespace engine {

namespace {
Logger* currentLogger = nullptr;

void WriteLine(std::FILE* out, LogLevel level, std::string_view message) {
  std::fprintf(out, "[%s] ", LogLevelName(level));
  // Written by length because a string_view needn't end in a null; it also keeps percent signs in
  // the message from being read as formats.
  std::fwrite(message.data(), 1, message.size(), out);
  std::fputc('\n', out);
}
}  // namespace

const char* LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "info";
}

Logger::Logger() = default;

Logger::~Logger() {
  if (file_) std::fclose(file_);
  // Compared first, so destroying an older logger leaves a newer current one in place.
  if (currentLogger == this) currentLogger = nullptr;
}

void Logger::Write(LogLevel level, std::string_view message) {
  if (echo_) WriteLine(stderr, level, message);
  if (file_) {
    WriteLine(file_, level, message);
    // Flushed per message so that the last lines reach the file even if the process crashes.
    std::fflush(file_);
  }
  // Returns before the message is copied into a LogEntry that nobody would receive.
  if (sinks_.empty()) return;
  const LogEntry entry{level, std::string(message)};
  // A sink may remove itself; iterate over a copy of the list.
  const auto sinks = sinks_;
  // A sink added during this loop gets its first entry with the next message.
  for (const auto& [id, sink] : sinks) sink(entry);
}

Logger::SinkId Logger::AddSink(Sink sink) {
  sinks_.emplace_back(nextSinkId_, std::move(sink));
  return nextSinkId_++;
}

void Logger::RemoveSink(SinkId id) {
  std::erase_if(sinks_, [id](const auto& entry) { return entry.first == id; });
}

bool Logger::OpenFile(const std::string& path) {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  // An empty path just closes the file and counts as success.
  if (path.empty()) return true;
  // Append mode keeps earlier contents. On failure file_ is null and Write skips the file.
  file_ = std::fopen(path.c_str(), "a");
  return file_ != nullptr;
}

Logger* Logger::Current() { return currentLogger; }
void Logger::SetCurrent(Logger* logger) { currentLogger = logger; }

namespace {
void Write(LogLevel level, std::string_view message) {
  if (currentLogger) {
    currentLogger->Write(level, message);
  } else {
    WriteLine(stderr, level, message);
  }
}
}  // namespace

void LogInfo(std::string_view message) { Write(LogLevel::Info, message); }
void LogWarning(std::string_view message) { Write(LogLevel::Warning, message); }
void LogError(std::string_view message) { Write(LogLevel::Error, message); }

}  // namespace engine

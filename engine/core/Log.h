#pragma once
// The debug log. Messages are UTF-8 and are written byte for byte: no formatting, no escaping.
// Each Runtime owns one Logger and makes it current while it exists; without one, messages go
// to standard error.
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

const char* LogLevelName(LogLevel level);  // "info", "warning", "error"

struct LogEntry {
  LogLevel level;
  std::string message;
};

class Logger {
 public:
  using Sink = std::function<void(const LogEntry&)>;
  using SinkId = int;

  Logger();
  ~Logger();
  Logger(const Logger&) = delete;
  Logger& operator=(const Logger&) = delete;

  void Write(LogLevel level, std::string_view message);

  // Sinks receive every entry in the order written; removal is by the id Add returned.
  SinkId AddSink(Sink sink);
  void RemoveSink(SinkId id);

  // Echo to standard error (on by default). Tests turn it off to keep their output readable.
  void SetEcho(bool echo) { echo_ = echo; }
  // Also appends every entry to this file, one line each ("[warning] text"). Empty path closes it.
  bool OpenFile(const std::string& path);

  // The logger of the running Runtime, or null.
  static Logger* Current();
  static void SetCurrent(Logger* logger);

 private:
  std::vector<std::pair<SinkId, Sink>> sinks_;
  SinkId nextSinkId_ = 1;
  bool echo_ = true;
  std::FILE* file_ = nullptr;
};

void LogInfo(std::string_view message);
void LogWarning(std::string_view message);
void LogError(std::string_view message);

}  // namespace engine

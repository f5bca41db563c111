#pragma once
// TestRuntime: a headless Runtime for one test. It loads the real scenes and assets, steps
// frames with exact deltas, feeds pointer input through the real path, and records the log and
// the prefs writes and the sounds started. Each test gets its own data directory (removed afterwards) unless it names
// one to reuse, and prefs in memory unless it asks for them on disk.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/input/InputInjector.h"

namespace engine::testing {

class TestRuntime {
 public:
  struct Options {
    std::string assetsDirectory = DefaultAssetsDirectory();
    bool echoLog = false;
    uint64_t randomSeed = 1;
    // Prefs in the test's data directory, for tests of what survives a restart; else in memory.
    bool prefsOnDisk = false;
    // A data directory to reuse (a "restart"); empty makes a fresh one for this test.
    std::string dataDirectory;
  };

  TestRuntime();
  explicit TestRuntime(Options options);
  ~TestRuntime();
  TestRuntime(const TestRuntime&) = delete;
  TestRuntime& operator=(const TestRuntime&) = delete;

  Runtime& runtime() { return *runtime_; }
  InputInjector& input() { return injector_; }
  const std::string& dataDirectory() const { return dataDirectory_; }

  static constexpr float kFrame = 1.0f / 60.0f;
  void Step(float deltaSeconds = kFrame);
  void StepFrames(int frames, float deltaSeconds = kFrame);
  // Steps whole frames of `deltaSeconds` until `seconds` of unscaled time have passed.
  void StepSeconds(double seconds, float deltaSeconds = kFrame);

  // Requests the scene and performs the switch at once (as the end of a frame would).
  bool LoadScene(std::string_view name);

  const std::vector<LogEntry>& log() const { return log_; }
  bool Logged(std::string_view text) const;
  int CountLogged(std::string_view text) const;
  std::vector<std::string> Errors() const;  // error-level messages
  void ClearLog() { log_.clear(); }

  const std::vector<std::string>& prefsWrites() const { return prefsWrites_; }
  // The name of every clip started, in order (Play and PlayOneShot alike).
  const std::vector<std::string>& soundsPlayed() const { return soundsPlayed_; }

 private:
  bool ownsDataDirectory_;
  std::string dataDirectory_;
  std::unique_ptr<Runtime> runtime_;
  InputInjector injector_;
  std::vector<LogEntry> log_;
  std::vector<std::string> prefsWrites_;
  std::vector<std::string> soundsPlayed_;
};

// Options for a runtime on the test-only assets under tests/assets/.
TestRuntime::Options TestAssets();

}  // namespace engine::testing

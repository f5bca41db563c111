#include "tests/support/TestRuntime.h"

#include <cstdlib>
#include <filesystem>

#include "BuildPaths.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"

namespace engine::testing {

namespace {
std::string MakeTemporaryDirectory() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tinytasks-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return {};
  return pattern;
}

RuntimeConfig ConfigFor(const TestRuntime::Options& options, const std::string& dataDirectory) {
  RuntimeConfig config;
  config.assetsDirectory = options.assetsDirectory;
  config.dataDirectory = dataDirectory;
  config.randomSeed = options.randomSeed;
  config.echoLog = options.echoLog;
  config.prefsOnDisk = options.prefsOnDisk;
  return config;
}
}  // namespace

TestRuntime::Options TestAssets() {
  TestRuntime::Options options;
  options.assetsDirectory = TINYTASKS_SOURCE_DIR "/tests/assets";
  return options;
}

TestRuntime::TestRuntime() : TestRuntime(Options{}) {}

TestRuntime::TestRuntime(Options options)
    : ownsDataDirectory_(options.dataDirectory.empty()),
      dataDirectory_(ownsDataDirectory_ ? MakeTemporaryDirectory() : options.dataDirectory),
      runtime_(std::make_unique<Runtime>(ConfigFor(options, dataDirectory_))),
      injector_(runtime_->input) {
  runtime_->log.AddSink([this](const LogEntry& entry) { log_.push_back(entry); });
  runtime_->prefs.AddWriteObserver([this](std::string_view key) { prefsWrites_.emplace_back(key); });
  Audio().soundStarted.Add([this](const AudioSource&, const AudioClip& clip) { soundsPlayed_.push_back(clip.name()); });
}

TestRuntime::~TestRuntime() {
  runtime_.reset();
  std::error_code error;
  if (ownsDataDirectory_ && !dataDirectory_.empty()) std::filesystem::remove_all(dataDirectory_, error);
}

void TestRuntime::Step(float deltaSeconds) { runtime_->Step(deltaSeconds); }

void TestRuntime::StepFrames(int frames, float deltaSeconds) {
  for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

void TestRuntime::StepSeconds(double seconds, float deltaSeconds) {
  const double end = runtime_->time.unscaledTime + seconds - 1e-9;
  while (runtime_->time.unscaledTime < end) Step(deltaSeconds);
}

bool TestRuntime::LoadScene(std::string_view name) {
  if (!runtime_->scenes.LoadScene(name)) return false;
  runtime_->scenes.PerformPendingLoad();
  return true;
}

bool TestRuntime::Logged(std::string_view text) const { return CountLogged(text) > 0; }

int TestRuntime::CountLogged(std::string_view text) const {
  int count = 0;
  for (const LogEntry& entry : log_) count += entry.message.find(text) != std::string::npos ? 1 : 0;
  return count;
}

std::vector<std::string> TestRuntime::Errors() const {
  std::vector<std::string> errors;
  for (const LogEntry& entry : log_) {
    if (entry.level == LogLevel::Error) errors.push_back(entry.message);
  }
  return errors;
}

}  // namespace engine::testing

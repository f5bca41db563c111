#pragma once
// TestRuntime: a headless Runtime for one test. It loads the real scenes and assets, steps
// frames with exact deltas, plays a finger's gestures through the real input path, and records
// the log, the prefs writes and the sounds started. Each test gets its own data directory
// (removed afterwards) unless it names one to reuse, and prefs in memory unless it asks for them
// on disk.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/runtime/Runtime.h"
#include "engine/input/InputInjector.h"
#include "tests/support/LogCapture.h"
#include "engine/scene/Transform.h"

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
    // Draw with the SDL renderer (offscreen), every frame or only captured ones; else nothing is drawn.
    bool drawFrames = false;
    bool drawCapturedFramesOnly = false;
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

  // Where a gesture touches: a screen point (pixels from the bottom-left) or a world point,
  // turned into the screen through the main camera as it is at each step.
  struct Point {
    Point(Vector2 screen) : where(screen.x, screen.y, 0.0f), world(false) {}  // NOLINT: implicit
    Point(Vector3 worldPoint) : where(worldPoint), world(true) {}            // NOLINT: implicit
    Vector2 OnScreen() const;
    Vector3 where;
    bool world;
  };
  // The gestures of one finger (0) through the real input path, one frame a step.
  void Press(Point at);
  void MoveTo(Point at);
  void Release();          // where the finger is
  void Release(Point at);
  // A press and a release, then `settleFrames` frames.
  void Tap(Point at, int settleFrames = 0);
  // Moves the held finger to `to` in `frames` even steps.
  void Glide(Point to, int frames = 6);
  // Presses at the path's first point, glides through the others, `framesPerLeg` each, lets go.
  void DragAlong(const std::vector<Point>& path, int framesPerLeg = 6);
  // The held finger goes `turns` times round `centre` at `radius` (in the centre's units),
  // anticlockwise from its right, `framesPerTurn` moves a turn; it stays down.
  void Circle(Point centre, float radius, int turns = 1, int framesPerTurn = 24);
  // Presses at `at`, keeps still for `seconds`, lets go.
  void Hold(Point at, double seconds);
  // Where the middle of an overlay canvas's object is on the screen (its world points are screen
  // points): the middle of its rectangle, or its position when it has none.
  static Vector2 CentreOnOverlay(const Transform& transform);

  const std::vector<LogEntry>& log() const { return log_->entries(); }
  bool Logged(std::string_view text) const { return log_->Logged(text); }
  int CountLogged(std::string_view text) const { return log_->CountLogged(text); }
  std::vector<std::string> Errors() const { return log_->Errors(); }
  void ClearLog() { log_->Clear(); }

  const std::vector<std::string>& prefsWrites() const { return prefsWrites_; }
  // The name of every clip started, in order (Play and PlayOneShot alike).
  const std::vector<std::string>& soundsPlayed() const { return soundsPlayed_; }

 private:
  bool ownsDataDirectory_;
  std::string dataDirectory_;
  std::unique_ptr<Runtime> runtime_;
  InputInjector injector_;
  std::unique_ptr<LogCapture> log_;
  Point finger_{Vector2(0, 0)};
  std::vector<std::string> prefsWrites_;
  std::vector<std::string> soundsPlayed_;
};

// Options for a runtime on the test-only assets under tests/assets/.
TestRuntime::Options TestAssets();

}  // namespace engine::testing

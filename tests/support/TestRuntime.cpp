/*
 * Builds a Runtime with recorders attached, and drives it one Step at a time. Gestures reduce to
 * Press, MoveTo and Release, which each remember the finger's point, inject one event and step one
 * frame. Longer gestures are chains of these, so each starts where the last left finger_.
 */
#include "tests/support/TestRuntime.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "BuildPaths.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioModule.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/PrefsStore.h"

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
  config.drawFrames = options.drawFrames;
  config.drawCapturedFramesOnly = options.drawCapturedFramesOnly;
  return config;
}
}  // namespace

TestRuntime::Options TestAssets() {
  TestRuntime::Options options;
  options.assetsDirectory = TINYTASKS_SOURCE_DIR "/tests/assets";
  return options;
}

TestRuntime::TestRuntime() : TestRuntime(Options{}) {}

// The initialisers rely on the order of the members' declarations: ownership is decided first,
// then the directory, then the runtime configured with it, and last the injector bound to that
// runtime's input.
TestRuntime::TestRuntime(Options options)
    : ownsDataDirectory_(options.dataDirectory.empty()),
      dataDirectory_(ownsDataDirectory_ ? MakeTemporaryDirectory() : options.dataDirectory),
      runtime_(std::make_unique<Runtime>(ConfigFor(options, dataDirectory_))),
      injector_(runtime_->input) {
  log_ = std::make_unique<LogCapture>(runtime_->log);
  runtime_->prefs.AddWriteObserver([this](std::string_view key) { prefsWrites_.emplace_back(key); });
  Audio().soundStarted.Add([this](const AudioSource&, const AudioClip& clip) { soundsPlayed_.push_back(clip.name()); });
}

TestRuntime::~TestRuntime() {
  // The capture has to detach while the runtime's logger is still alive. The directory goes last,
  // once the runtime is gone, and a reused one is left in place.
  log_.reset();
  runtime_.reset();
  std::error_code error;
  if (ownsDataDirectory_ && !dataDirectory_.empty()) std::filesystem::remove_all(dataDirectory_, error);
}

void TestRuntime::Step(float deltaSeconds) { runtime_->Step(deltaSeconds); }

void TestRuntime::StepFrames(int frames, float deltaSeconds) {
  for (int i = 0; i < frames; ++i) Step(deltaSeconds);
}

void TestRuntime::StepSeconds(double seconds, float deltaSeconds) {
  // The small margin keeps rounding from costing an extra frame: from time 0, one second in steps
  // of 0.25 ends after four, even if the sum falls a hair below 1.
  const double end = runtime_->time.unscaledTime + seconds - 1e-9;
  while (runtime_->time.unscaledTime < end) Step(deltaSeconds);
}

bool TestRuntime::LoadScene(std::string_view name) {
  if (!runtime_->scenes.LoadScene(name)) return false;
  runtime_->scenes.PerformPendingLoad();
  return true;
}

Vector2 TestRuntime::Point::OnScreen() const {
  if (!world) return Vector2(where.x, where.y);
  const Camera* camera = Camera::main();
  // Without a main camera, a world point's x and y are taken as pixels.
  return camera ? Vector2(camera->WorldToScreenPoint(where)) : Vector2(where.x, where.y);
}

void TestRuntime::Press(Point at) {
  finger_ = at;
  // Injected before the step, so that this very frame can see the event.
  injector_.Down(at.OnScreen());
  Step();
}

void TestRuntime::MoveTo(Point at) {
  finger_ = at;
  injector_.Move(at.OnScreen());
  Step();
}

// A world point is projected again here, so if the camera has moved since the last event, the
// finger lifts at a different pixel.
void TestRuntime::Release() { Release(finger_); }

void TestRuntime::Release(Point at) {
  finger_ = at;
  injector_.Up(at.OnScreen());
  Step();
}

void TestRuntime::Tap(Point at, int settleFrames) {
  Press(at);
  Release();
  StepFrames(settleFrames);
}

void TestRuntime::Glide(Point to, int frames) {
  // Points of two kinds meet on the screen.
  const Point from = finger_.world == to.world ? finger_ : Point(finger_.OnScreen());
  // With mixed kinds both ends are projected once, before the first move, so later camera motion
  // doesn't shift the path. Two world points stay in world space and are projected at each move.
  const Point target = finger_.world == to.world ? to : Point(to.OnScreen());
  for (int i = 1; i <= frames; ++i) {
    Point step = target;
    // Counting from 1 skips the point where the finger already is: four frames give 0.25, 0.5,
    // 0.75 and 1, the last exactly on the target.
    step.where = Vector3::Lerp(from.where, target.where, static_cast<float>(i) / static_cast<float>(frames));
    MoveTo(step);
  }
}

void TestRuntime::DragAlong(const std::vector<Point>& path, int framesPerLeg) {
  if (path.empty()) return;
  Press(path.front());
  for (size_t i = 1; i < path.size(); ++i) Glide(path[i], framesPerLeg);
  Release();
}

void TestRuntime::Circle(Point centre, float radius, int turns, int framesPerTurn) {
  constexpr float kTurn = 6.28318530718f;
  // The inclusive bound closes the circle: one turn of 24 makes 25 moves, the first and last both
  // at the right-hand side.
  for (int move = 0; move <= turns * framesPerTurn; ++move) {
    const float angle = kTurn * static_cast<float>(move) / static_cast<float>(framesPerTurn);
    Point step = centre;
    step.where = centre.where + Vector3(std::cos(angle), std::sin(angle), 0.0f) * radius;
    MoveTo(step);
  }
}

Vector2 TestRuntime::CentreOnOverlay(const Transform& transform) {
  if (const auto* rect = dynamic_cast<const RectTransform*>(&transform)) {
    const std::array<Vector3, 4> corners = rect->GetWorldCorners();
    // Corners 0 and 2 are used as opposite ends of a diagonal: (10, 20) and (30, 60) give (20,
    // 40).
    return Vector2((corners[0].x + corners[2].x) / 2.0f, (corners[0].y + corners[2].y) / 2.0f);
  }
  return Vector2(transform.position().x, transform.position().y);
}

void TestRuntime::Hold(Point at, double seconds) {
  Press(at);
  // The wait excludes the frames stepped by the press and the release; zero seconds adds none,
  // which equals a plain Tap.
  StepSeconds(seconds);
  Release();
}

}  // namespace engine::testing

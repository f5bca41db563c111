// A scripted run is repeatable: the same committed input script played twice on the same scene
// gives the same poses of every object and the same stored values at every 60th frame. Play-
// through tests, winning scripts and screenshots all rely on it. What is drawn plays no part:
// a headless program draws only the frames it captures and still plays the same game.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "engine/scene/GameObject.h"
#include "engine/input/InputScript.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/Objects.h"
#include "engine/sdk/SdkModule.h"
#include "engine/sdk/ServicesSettings.h"
#include "tests/support/TestRuntime.h"
#include "engine/storage/PrefsStore.h"
#include "engine/time/TimeState.h"

namespace game::testing {
namespace {

using engine::testing::TestRuntime;

// FNV-1a over the bytes of what is added.
class StateHash {
 public:
  void Add(std::string_view text) {
    for (const char c : text) Byte(static_cast<uint8_t>(c));
    Byte(0);
  }
  void Add(float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) Byte(static_cast<uint8_t>(bits >> shift));
  }
  void Add(int value) { Add(static_cast<float>(value)); }
  void Add(engine::Vector3 v) {
    Add(v.x);
    Add(v.y);
    Add(v.z);
  }
  uint64_t value() const { return hash_; }

 private:
  void Byte(uint8_t byte) { hash_ = (hash_ ^ byte) * 1099511628211ull; }
  uint64_t hash_ = 14695981039346656037ull;
};

// Every object's name, activity and world pose, then every stored key written so far with its
// value (as each of the store's three types reads it).
uint64_t HashOfTheGame(TestRuntime& test) {
  StateHash hash;
  engine::ForEachSceneObject(true, [&](engine::GameObject& object) {
    const engine::Transform& transform = object.transform();
    const engine::Quaternion rotation = transform.rotation();
    hash.Add(object.name());
    hash.Add(object.activeInHierarchy() ? 1 : 0);
    hash.Add(transform.position());
    hash.Add(engine::Vector3(rotation.x, rotation.y, rotation.z));
    hash.Add(rotation.w);
    hash.Add(transform.localScale());
    return true;
  });
  const engine::PrefsStore& prefs = test.runtime().prefs;
  for (const std::string& key : std::set<std::string>(test.prefsWrites().begin(), test.prefsWrites().end())) {
    hash.Add(key);
    hash.Add(prefs.GetInt(key, -1));
    hash.Add(prefs.GetFloat(key, -1.0f));
    hash.Add(prefs.GetString(key, "absent"));
  }
  return hash.value();
}

// Plays `script` on `scene` (after the loading scene's keepers) for `frames` frames and gives
// the hash of the game at every 60th.
std::vector<uint64_t> PlayAndHash(const std::string& scene, const std::string& script, int frames,
                                  TestRuntime::Options options = {}) {
  TestRuntime test(options);
  test.runtime().FindModule<engine::SdkModule>()->settings() = engine::ParseServicesSettings(
      R"({"analytics": {"remoteValues": {}}, "consent": {"formRequired": false}})", "determinism test services");
  std::vector<uint64_t> hashes;
  std::optional<engine::InputScript> input = engine::InputScript::Load(script);
  if (!input || !test.LoadScene("Loading")) return hashes;
  test.StepSeconds(0.5);
  if (!test.LoadScene(scene)) return hashes;
  const auto worldToScreen = [](engine::Vector3 world) {
    const engine::Camera* camera = engine::Camera::main();
    return camera ? engine::Vector2(camera->WorldToScreenPoint(world)) : engine::Vector2(world.x, world.y);
  };
  const double start = test.runtime().time.unscaledTime;
  for (int frame = 1; frame <= frames; ++frame) {
    input->Feed(test.input(), test.runtime().time.unscaledTime - start, worldToScreen);
    test.Step();
    if (frame % 60 == 0) hashes.push_back(HashOfTheGame(test));
  }
  EXPECT_EQ(engine::Rendering().drawsToScreen(), options.drawFrames) << "the SDL renderer opened as asked";
  return hashes;
}

const std::string kFinaleScript = TINYTASKS_SOURCE_DIR "/tests/game/levels/doll_grooming/Lv1-finale.input.json";

TEST(Determinism, TheSameScriptTwiceGivesTheSameGameEverySecond) {
  const std::string& script = kFinaleScript;
  constexpr int kFrames = 18 * 60;  // the script and the level's finale after it
  const std::vector<uint64_t> first = PlayAndHash("Lv1", script, kFrames);
  const std::vector<uint64_t> second = PlayAndHash("Lv1", script, kFrames);
  ASSERT_EQ(first.size(), static_cast<size_t>(kFrames / 60));
  EXPECT_NE(first.front(), first.back()) << "the hash sees the level change";
  for (size_t at = 0; at < first.size(); ++at) {
    EXPECT_EQ(first[at], second[at]) << "the runs part at second " << at + 1;
  }
}

TEST(Determinism, DrawingOnlyTheCapturedFramesPlaysTheSameGameAsDrawingEveryFrame) {
  constexpr int kFrames = 4 * 60;  // drawing every frame in software is slow: the script's first seconds
  TestRuntime::Options everyFrame;
  everyFrame.drawFrames = true;
  TestRuntime::Options capturedOnly = everyFrame;
  capturedOnly.drawCapturedFramesOnly = true;
  const std::vector<uint64_t> drawn = PlayAndHash("Lv1", kFinaleScript, kFrames, everyFrame);
  const std::vector<uint64_t> undrawn = PlayAndHash("Lv1", kFinaleScript, kFrames, capturedOnly);
  ASSERT_EQ(drawn.size(), static_cast<size_t>(kFrames / 60));
  EXPECT_EQ(drawn, undrawn);
}

}  // namespace
}  // namespace game::testing

// What a left scene loaded is given back: after Home, a level and Home again, the asset cache
// holds what it held at Home the first time, and what the long-lived objects hold (the sound
// player's clips) is the very same assets throughout.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetDatabase.h"
#include "game/shell/AudioManager.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using ::testing::IsSupersetOf;

class SceneAssetsRoundTripTest : public LevelPlayTest {
 protected:
  std::vector<std::string> Cached() { return test.runtime().assets.CachedPaths(); }
  void Visit(const std::string& scene) {
    ASSERT_TRUE(test.LoadScene(scene));
    test.StepSeconds(0.5);
  }
  // What `a` holds that `b` does not (both sorted).
  static std::vector<std::string> Difference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
    std::vector<std::string> only;
    std::ranges::set_difference(a, b, std::back_inserter(only));
    return only;
  }
  // The clips the sound player keeps across scenes, as they are now.
  static std::vector<std::shared_ptr<engine::AudioClip>> KeptClips() {
    const AudioManager& audio = *AudioManager::Instance();
    std::vector<std::shared_ptr<engine::AudioClip>> clips = audio.sfxSounds;
    clips.insert(clips.end(), audio.musicSounds.begin(), audio.musicSounds.end());
    clips.push_back(audio.musicWinSounds);
    return clips;
  }
};

TEST_F(SceneAssetsRoundTripTest, HomeALevelAndHomeAgainLeaveOnlyWhatHomeAndTheShellUse) {
  OpenLevel("Lv6", "Lv7");
  Visit("Home");
  const std::vector<std::string> atHome = Cached();
  const auto kept = KeptClips();

  for (const std::string level : {"Lv6", "Lv28"}) {
    SCOPED_TRACE(level);
    Visit(level);
    const std::vector<std::string> inLevel = Cached();
    EXPECT_GT(inLevel.size(), atHome.size()) << "the level's own pictures are loaded";
    Visit("Home");
    EXPECT_EQ(Difference(Cached(), atHome), std::vector<std::string>{}) << "left over";
    EXPECT_EQ(Difference(atHome, Cached()), std::vector<std::string>{}) << "missing";
    EXPECT_EQ(KeptClips(), kept) << "nothing the long-lived objects hold was released";
    std::vector<std::string> keptPaths;
    for (const auto& clip : kept) keptPaths.push_back(clip->path());
    EXPECT_THAT(Cached(), IsSupersetOf(keptPaths));
  }
}

}  // namespace
}  // namespace game::testing

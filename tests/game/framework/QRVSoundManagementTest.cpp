// The named-sound player: the loop rule (a playing looping sound is left alone, a one-shot
// restarts), unknown and repeated names, sounds that start on the first frame, and a second
// player that removes itself.
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioModule.h"
#include "engine/scene/Objects.h"
#include "game/framework/QRVSoundManagement.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {
namespace {

using engine::testing::TestRuntime;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Makes a clip of constant level, seconds times the mixer's sample rate in length. The tests look
// at names and times, so the content does not matter.
std::shared_ptr<engine::AudioClip> Clip(std::string name, float seconds = 0.5f) {
  return engine::AudioClip::Create(std::move(name), 1,
                                   std::vector<float>(size_t(seconds * engine::kMixerSampleRate), 0.25f));
}

// Fields not set here keep their defaults; the volume, for one, is 1 unless a test changes it.
QRVSound Sound(std::string name, std::shared_ptr<engine::AudioClip> clip, bool loop = false, bool playOnAwake = false) {
  QRVSound sound;
  sound.name = std::move(name);
  sound.clip = std::move(clip);
  sound.loop = loop;
  sound.playOnAwake = playOnAwake;
  return sound;
}

class QRVSoundManagementTest : public ::testing::Test {
 protected:
  // Records the name of the clip for each start, in order. The clip's name is used and not the
  // entry's, so two entries of the same name can still be told apart. The runtime member already
  // exists when this body runs.
  QRVSoundManagementTest() {
    engine::Audio().soundStarted.Add([this](const engine::AudioSource&, const engine::AudioClip& clip) {
      started.push_back(clip.name());
    });
  }

  // A player made the way a scene makes one: its table is filled before it awakes.
  QRVSoundManagement* MakePlayer(std::vector<QRVSound> sounds, const std::string& name = "Sounds") {
    engine::GameObject* object = engine::GameObject::Create(name);
    object->SetActive(false);
    auto* player = object->AddComponent<QRVSoundManagement>();
    player->sounds = std::move(sounds);
    object->SetActive(true);
    return player;
  }

  TestRuntime test;
  std::vector<std::string> started;
};

struct LoopRuleCase {
  const char* name;
  bool loop;
  // The number of starts expected from ten calls to Play, one per frame.
  int startsWhenPlayedEveryFrame;
};
// GoogleTest finds this function by the type of its argument and prints the case by name instead
// of as raw bytes.
void PrintTo(const LoopRuleCase& c, std::ostream* out) { *out << c.name; }

class QRVSoundLoopRuleTest : public QRVSoundManagementTest, public ::testing::WithParamInterface<LoopRuleCase> {};

TEST_P(QRVSoundLoopRuleTest, PlayedEveryFrame) {
  QRVSoundManagement* player = MakePlayer({Sound("Scrub", Clip("scrub"), GetParam().loop)});
  // The source has to exist as soon as the player is switched on; no frame has been stepped yet.
  const engine::AudioSource& source = *player->sounds[0].source;
  for (int frame = 0; frame < 10; ++frame) {
    player->Play("Scrub");
    test.Step();
  }
  EXPECT_EQ(int(started.size()), GetParam().startsWhenPlayedEveryFrame);
  EXPECT_TRUE(source.isPlaying());
  // A looping sound has run on undisturbed; a restarted one-shot is one frame in.
  EXPECT_NEAR(source.time(), GetParam().loop ? 10 * TestRuntime::kFrame : TestRuntime::kFrame, 1e-3);

  player->Stop("Scrub");
  test.Step();
  EXPECT_FALSE(source.isPlaying());
  // After a stop the loop rule no longer matters: a looping sound begins anew as well and does not
  // pick up where it was.
  player->Play("Scrub");
  test.Step();
  EXPECT_NEAR(source.time(), TestRuntime::kFrame, 1e-3) << "after Stop, Play starts from the beginning";
}

// The names become part of the test names, so they may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Entries, QRVSoundLoopRuleTest,
                         ::testing::Values(LoopRuleCase{"LoopingStartsOnce", true, 1},
                                           LoopRuleCase{"OneShotRestartsEveryTime", false, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QRVSoundManagementTest, ANameNotInTheTableIsLoggedAndNothingSounds) {
  QRVSoundManagement* player = MakePlayer({Sound("Pick Up", Clip("pick"))});
  // Differs from the entry in case alone, which is enough to miss it. Stop, too, reports a name it
  // cannot find.
  player->Play("pick up");
  player->Stop("Drop");
  test.Step();
  EXPECT_THAT(started, IsEmpty()) << "names are compared exactly";
  EXPECT_EQ(test.CountLogged("Sound: pick up is not found"), 1);
  EXPECT_EQ(test.CountLogged("Sound: Drop is not found"), 1);
  EXPECT_EQ(test.log().back().level, engine::LogLevel::Warning);
}

TEST_F(QRVSoundManagementTest, OfTwoEntriesNamedAlikeOnlyTheFirstEverPlays) {
  // Same entry name but different clips, so the recorded starts tell which of the two was used.
  QRVSoundManagement* player = MakePlayer({Sound("Snap", Clip("first")), Sound("Snap", Clip("second"))});
  player->Play("Snap");
  test.StepFrames(40);
  player->Play("Snap");
  test.Step();
  EXPECT_THAT(started, ElementsAre("first", "first"));
}

TEST_F(QRVSoundManagementTest, DifferentNamesSoundTogether) {
  QRVSoundManagement* player = MakePlayer({Sound("Pick Up", Clip("pick")), Sound("Correct", Clip("correct"))});
  player->Play("Pick Up");
  player->Play("Correct");
  test.Step();
  // Each entry has a source of its own, so the second sound does not cut off the first.
  EXPECT_TRUE(player->sounds[0].source->isPlaying());
  EXPECT_TRUE(player->sounds[1].source->isPlaying());
}

// The table is the only volume setting of this player: each entry sounds at its own volume.
TEST_F(QRVSoundManagementTest, EachEntrySoundsAtItsOwnVolume) {
  QRVSound quiet = Sound("Scrub", Clip("scrub"), true);
  quiet.volume = 0.3f;
  // At pitch 2 the source would be two frames' time in after one step. The check below expects
  // one, so the value in the table does not change the speed.
  quiet.pitch = 2.0f;
  QRVSoundManagement* player = MakePlayer({quiet, Sound("Correct", Clip("correct"))});
  player->Play("Scrub");
  player->Play("Correct");
  test.Step();
  EXPECT_FLOAT_EQ(player->sounds[0].source->volume, 0.3f);
  EXPECT_FLOAT_EQ(player->sounds[1].source->volume, 1.0f);
  EXPECT_NEAR(player->sounds[0].source->time(), TestRuntime::kFrame, 1e-3) << "at normal pitch";
}

TEST_F(QRVSoundManagementTest, PlayOnAwakeEntriesStartOnTheFirstFrameOnce) {
  MakePlayer({Sound("Ambience", Clip("ambience", 0.1f), false, true), Sound("Quiet", Clip("quiet"))});
  EXPECT_THAT(started, IsEmpty()) << "nothing before the player's first frame";
  test.Step();
  EXPECT_THAT(started, ElementsAre("ambience"));
  // The ambience does not loop, so another start in these frames would mean that the player had
  // triggered it again.
  test.StepFrames(30);
  EXPECT_THAT(started, ElementsAre("ambience"));
}

TEST_F(QRVSoundManagementTest, ASecondPlayerRemovesItselfAndTheFirstTableStaysInUse) {
  QRVSoundManagement* first = MakePlayer({Sound("Correct", Clip("correct"))}, "First");
  test.Step();
  // Held through a reference that notices the destruction, so the check below does not touch a
  // dead object.
  const engine::Ref<QRVSoundManagement> second = MakePlayer({Sound("Only Here", Clip("here"))}, "Second");
  test.Step();
  EXPECT_EQ(QRVSoundManagement::instance(), first);
  EXPECT_FALSE(second) << "its object is gone";
  EXPECT_EQ(engine::Find("Second"), nullptr);
  // The removed player's entries are not merged into the first table, so its sound is unknown to
  // the player that stays.
  QRVSoundManagement::instance()->Play("Only Here");
  EXPECT_TRUE(test.Logged("Sound: Only Here is not found"));
}

}  // namespace
}  // namespace game::testing

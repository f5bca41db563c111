// AudioSource playback as the frame clock moves it: when isPlaying turns false, overlap of
// one-shots, mute, loop, pause of one source and of all audio, and what reaches the mix.
#include <functional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/Handheld.h"
#include "engine/scene/Objects.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

// At 60 frames a second one frame mixes exactly 800 sample frames, so a 0.1 s clip ends with the
// 6th frame and a 0.25 s clip with the 15th.
constexpr float kFrame = 1.0f / 60.0f;

// A mono clip whose samples all have the same value, so a test can read the mix at any position
// and know what to expect. The length is cut to a whole number of samples: 0.1 s at 48000 gives
// 4800.
std::shared_ptr<AudioClip> LevelClip(float seconds, float level = 0.5f, std::string name = "level") {
  return AudioClip::Create(std::move(name), 1, std::vector<float>(size_t(seconds * kMixerSampleRate), level));
}

// The runtime member is constructed before the constructor body runs, which creating the object
// needs. playOnAwake is switched off so that a sound starts only when a test asks for it.
class AudioSourceTest : public ::testing::Test {
 protected:
  AudioSourceTest() {
    object = GameObject::Create("Speaker");
    source = object->AddComponent<AudioSource>();
    source->playOnAwake = false;
  }

  // The mix is interleaved, left then right, so these read the first sample frame of the latest
  // step. Before a step has mixed anything, at() throws rather than reading past the end.
  float Left() const { return Audio().lastMix().at(0); }
  float Right() const { return Audio().lastMix().at(1); }

  TestRuntime test;
  GameObject* object = nullptr;
  AudioSource* source = nullptr;
};

// Shared by all the cases and built as static objects, outside any TestRuntime. A case may set the
// source that plays them but must leave the clips themselves alone.
const std::shared_ptr<AudioClip> kShort = LevelClip(0.1f);
const std::shared_ptr<AudioClip> kLong = LevelClip(0.25f);

// Actions with the same frame number run in the order in which they are listed.
struct Action {
  int frame;  // runs after this many frames have been stepped
  std::function<void(AudioSource&)> run;
};
struct PlayingCase {
  const char* name;
  std::vector<Action> actions;
  // The largest frame number here also sets how long the case runs, so an action placed after it
  // would not run.
  std::vector<std::pair<int, bool>> playingAfter;  // frames stepped → isPlaying (after that frame's actions)
};
// GoogleTest finds this overload through the namespace of its argument and prints the case's name
// instead of the raw bytes of the struct.
void PrintTo(const PlayingCase& c, std::ostream* out) { *out << c.name; }

class AudioSourcePlayingTest : public AudioSourceTest, public ::testing::WithParamInterface<PlayingCase> {};

// Has the signature of an action, so the table can use it directly; lambdas call it after setting
// loop or mute.
void PlayShort(AudioSource& s) {
  s.clip = kShort;
  s.Play();
}

// The expected frames follow from 6 frames for kShort and 15 for kLong, counted from the frame of
// the action. Playing again at 4 ends at 4 + 6 = 10, and a one-shot added at 3 ends at 9 though
// Play ended at 6. A pause doesn't use up the clip: 3 frames before it and 3 after UnPause at 20
// end at 23.
const PlayingCase kPlayingCases[] = {
    {"AClipPlaysToItsEnd", {{0, PlayShort}}, {{0, true}, {5, true}, {6, false}, {7, false}}},
    {"ALoopPlaysOnPastItsEnd",
     {{0, [](AudioSource& s) { s.loop = true; PlayShort(s); }}},
     {{6, true}, {60, true}}},
    {"ALoopSwitchedOffEndsWithThePassItIsIn",  // 8 frames = 1 pass + 1600 of 4800 frames
     {{0, [](AudioSource& s) { s.loop = true; PlayShort(s); }},
      {8, [](AudioSource& s) { s.loop = false; }}},
     {{11, true}, {12, false}}},
    {"OneShotsOverlapAndTheLongestDecides",
     {{0, [](AudioSource& s) {
         // The short one ends at frame 6 and the long one at 15, so isPlaying must stay true in
         // between.
         s.PlayOneShot(kShort);
         s.PlayOneShot(kLong);
       }}},
     {{6, true}, {14, true}, {15, false}}},
    {"AOneShotOutlastingPlayKeepsItPlaying",
     {{0, PlayShort},
      {3, [](AudioSource& s) { s.PlayOneShot(kShort); }}},
     {{6, true}, {8, true}, {9, false}}},
    {"StopSilencesPlayAndEveryOneShot",
     {{0, [](AudioSource& s) {
         // Play and two one-shots sound together, so one left running by Stop would still show at
         // frame 3. The check at 20 lies beyond the length of kLong and shows that nothing starts
         // again.
         s.clip = kLong;
         s.Play();
         s.PlayOneShot(kLong);
         s.PlayOneShot(kShort);
       }},
      {3, [](AudioSource& s) { s.Stop(); }}},
     {{2, true}, {3, false}, {20, false}}},
    {"PlayAgainStartsFromTheBeginning", {{0, PlayShort}, {4, PlayShort}}, {{9, true}, {10, false}}},
    {"PauseHoldsAndUnPauseGoesOn",
     {{0, PlayShort},
      {3, [](AudioSource& s) { s.Pause(); }},
      {20, [](AudioSource& s) { s.UnPause(); }}},
     {{3, false}, {19, false}, {20, true}, {22, true}, {23, false}}},
    {"AOneShotOnAPausedSourceWaitsForUnPause",
     {{0, [](AudioSource& s) {
         // The one-shot is accepted while paused but spends none of its length: released at frame
         // 10, it plays its 6 frames and ends at 16.
         s.Pause();
         s.PlayOneShot(kShort);
       }},
      {10, [](AudioSource& s) { s.UnPause(); }}},
     {{9, false}, {10, true}, {15, true}, {16, false}}},
    {"AMutedSourcePlaysOnSilently",
     {{0, [](AudioSource& s) { s.mute = true; PlayShort(s); }},
      {3, [](AudioSource& s) { s.mute = false; }}},
     {{5, true}, {6, false}}},
    {"TimeScaleZeroDoesNotHoldSound",
     {{0, [](AudioSource& s) { Time().timeScale = 0.0f; PlayShort(s); }}},
     {{5, true}, {6, false}}},
    {"TheGlobalPauseHoldsEverySound",  // 2 frames played before the pause, 4 after it
     {{0, PlayShort},
      {2, [](AudioSource&) { Audio().pause = true; }},
      {30, [](AudioSource&) { Audio().pause = false; }}},
     {{2, true}, {30, true}, {33, true}, {34, false}}},
    {"DisablingTheSourceStopsIt",
     {{0, PlayShort},
      {2, [](AudioSource& s) { s.SetEnabled(false); }},
      {3, [](AudioSource& s) { s.SetEnabled(true); }}},
     {{2, false}, {4, false}}},
    {"DeactivatingTheObjectStopsIt",
     {{0, PlayShort},
      {2, [](AudioSource& s) { s.gameObject().SetActive(false); }},
      {3, [](AudioSource& s) { s.gameObject().SetActive(true); }}},
     {{2, false}, {4, false}}},
    {"PlayOnAwakePlaysEachTimeTheSourceIsEnabled",
     {{0, [](AudioSource& s) {
         // The source is disabled before the first check, so the sound at frame 2 can only come
         // from enabling it, with no call to Play. It then ends at 2 + 6 = 8.
         s.clip = kShort;
         s.playOnAwake = true;
         s.SetEnabled(false);
       }},
      {2, [](AudioSource& s) { s.SetEnabled(true); }}},
     {{1, false}, {2, true}, {7, true}, {8, false}}},
};

// Each round runs the actions of a frame, then checks, then steps. Frame 0 is therefore the state
// before any step, and a check sees the actions of its own frame: Stop at 3 must already read as
// false at 3.
TEST_P(AudioSourcePlayingTest, IsPlayingFollowsTheFrameClock) {
  const PlayingCase& scenario = GetParam();
  int last = 0;
  // Takes the maximum, so the expectations needn't be listed in order.
  for (const auto& [frames, playing] : scenario.playingAfter) last = std::max(last, frames);
  for (int frame = 0; frame <= last; ++frame) {
    for (const Action& action : scenario.actions) {
      if (action.frame == frame) action.run(*source);
    }
    for (const auto& [frames, playing] : scenario.playingAfter) {
      if (frames == frame) {
        EXPECT_EQ(source->isPlaying(), playing) << "after " << frame << " frames";
      }
    }
    test.Step(kFrame);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioSourcePlayingTest, ::testing::ValuesIn(kPlayingCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AudioSourceTest, TimeFollowsTheClipWrapsWithTheLoopAndIsZeroWhenStopped) {
  source->clip = kShort;
  source->loop = true;
  source->Play();
  test.StepFrames(3, kFrame);
  // 3 frames are 2400 samples, and 2400 / 48000 = 0.05 s.
  EXPECT_FLOAT_EQ(source->time(), 0.05f);
  test.StepFrames(4, kFrame);  // 7 frames = 5600 = one pass + 800
  EXPECT_NEAR(source->time(), 800.0f / kMixerSampleRate, 1e-6);
  // Five more frames pass while paused and the time must not move. Stop, unlike Pause, takes the
  // position back to the start.
  source->Pause();
  test.StepFrames(5, kFrame);
  EXPECT_NEAR(source->time(), 800.0f / kMixerSampleRate, 1e-6);
  source->Stop();
  EXPECT_EQ(source->time(), 0.0f);
}

// The expected left and right values are checked after a single frame, so setUp has to leave the
// source already playing.
struct LevelCase {
  const char* name;
  std::function<void(AudioSource&, const std::shared_ptr<AudioClip>&)> setUp;
  float left;
  float right;
};
void PrintTo(const LevelCase& c, std::ostream* out) { *out << c.name; }

class AudioMixLevelTest : public AudioSourceTest, public ::testing::WithParamInterface<LevelCase> {};

// Levels follow from a clip at 0.5. Two one-shots on a source at volume 0.5, the second with scale
// 0.5, add up to 0.5 × 0.5 + 0.5 × 0.5 × 0.5 = 0.375. Three at full volume would reach 1.5 and are
// held at 1.
const LevelCase kLevelCases[] = {
    {"FullVolume", [](AudioSource& s, const auto& clip) { s.clip = clip; s.Play(); }, 0.5f, 0.5f},
    {"SourceVolume", [](AudioSource& s, const auto& clip) { s.clip = clip; s.volume = 0.5f; s.Play(); }, 0.25f, 0.25f},
    {"VolumeAboveOneCountsAsOne", [](AudioSource& s, const auto& clip) { s.clip = clip; s.volume = 3.0f; s.Play(); }, 0.5f, 0.5f},
    {"MasterVolume", [](AudioSource& s, const auto& clip) { Audio().masterVolume = 0.5f; s.clip = clip; s.Play(); }, 0.25f, 0.25f},
    {"Muted", [](AudioSource& s, const auto& clip) { s.clip = clip; s.mute = true; s.Play(); }, 0.0f, 0.0f},
    {"GloballyPaused", [](AudioSource& s, const auto& clip) { Audio().pause = true; s.clip = clip; s.Play(); }, 0.0f, 0.0f},
    {"OneShotsAddWithTheirScale",
     [](AudioSource& s, const auto& clip) { s.volume = 0.5f; s.PlayOneShot(clip); s.PlayOneShot(clip, 0.5f); }, 0.375f, 0.375f},
    {"TheMixIsClippedAtOne",
     [](AudioSource& s, const auto& clip) { for (int i = 0; i < 3; ++i) s.PlayOneShot(clip); }, 1.0f, 1.0f},
    {"StereoKeepsItsSides",
     [](AudioSource& s, const auto&) {
       // Only two sample frames long, each a left and right pair, so it must loop to fill the 800
       // of a step.
       s.clip = AudioClip::Create("stereo", 2, {0.2f, -0.4f, 0.2f, -0.4f});
       s.loop = true;
       s.Play();
     },
     0.2f, -0.4f},
};

TEST_P(AudioMixLevelTest, TheFrameMixCarriesTheSourceAtItsLevel) {
  GetParam().setUp(*source, kLong);
  test.Step(kFrame);
  // Asserted rather than expected, because the reads below need a mix that isn't empty.
  ASSERT_EQ(Audio().lastMix().size(), size_t(800 * kMixerChannels));
  EXPECT_FLOAT_EQ(Left(), GetParam().left);
  EXPECT_FLOAT_EQ(Right(), GetParam().right);
  // The last value is the right side of the last sample frame. It shows that the level holds
  // through the whole step and not just at its start; kLong, with 12000 samples, can't run out
  // within it.
  EXPECT_FLOAT_EQ(Audio().lastMix().back(), GetParam().right);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioMixLevelTest, ::testing::ValuesIn(kLevelCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Steps alternate between 21 ms and 13 ms, about 1008 and 624 sample frames. The sum must equal
// the total clock rounded once, so a mixer that rounded each step by itself and dropped the
// remainder could fall behind.
TEST_F(AudioSourceTest, UnevenFramesMixEveryFrameOfTheClockWithoutDrift) {
  size_t mixed = 0;
  for (int i = 0; i < 100; ++i) {
    test.Step(i % 2 ? 0.013f : 0.021f);
    mixed += Audio().lastMix().size() / kMixerChannels;
  }
  EXPECT_EQ(mixed, size_t(std::llround(test.runtime().time.unscaledTime * kMixerSampleRate)));
}

TEST_F(AudioSourceTest, ASoundEndsInsideAFrameAndTheRestOfTheFrameIsSilent) {
  source->clip = LevelClip(0.01f);  // 480 of the frame's 800
  source->Play();
  test.Step(kFrame);
  // Index 2 × n is the left side of sample frame n, so these two are the last one that sounds and
  // the first silent one.
  EXPECT_FLOAT_EQ(Audio().lastMix().at(2 * 479), 0.5f);
  EXPECT_FLOAT_EQ(Audio().lastMix().at(2 * 480), 0.0f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, DestroyingThePlayingObjectSilencesIt) {
  source->clip = kLong;
  // Looping rules out that the silence comes from the clip reaching its end.
  source->loop = true;
  source->Play();
  test.Step(kFrame);
  Destroy(object);
  test.Step(kFrame);  // the object goes at the end of this frame
  // This step is the first one mixed without the object, so its mix is the one that must be
  // silent.
  test.Step(kFrame);
  EXPECT_FLOAT_EQ(Left(), 0.0f);
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(AudioSourceTest, PlayingWithoutAClipOrOnAnInactiveObjectIsLoggedAndIgnored) {
  source->Play();
  EXPECT_TRUE(test.Logged("AudioSource on 'Speaker': Play has no clip to play"));
  source->PlayOneShot(nullptr);
  EXPECT_TRUE(test.Logged("AudioSource on 'Speaker': PlayOneShot has no clip to play"));
  // From here on there is a clip, so the warnings counted below are about the inactive object: one
  // for Play and one for PlayOneShot.
  object->SetActive(false);
  source->clip = kShort;
  source->Play();
  source->PlayOneShot(kShort);
  EXPECT_EQ(test.CountLogged("ignored, the source is inactive or disabled"), 2);
  object->SetActive(true);
  // The fixture has playOnAwake off, so a sound here would mean that an ignored call had been kept
  // and started late.
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, EverySoundStartedIsAnnounced) {
  std::vector<std::string> started;
  Audio().soundStarted.Add([&](const AudioSource& from, const AudioClip& clip) {
    started.push_back(from.name() + ":" + clip.name());
  });
  source->clip = LevelClip(0.1f, 0.5f, "music");
  source->Play();
  source->PlayOneShot(LevelClip(0.1f, 0.5f, "snap"));
  // Nothing starts without a clip, so this call must leave no third entry in the list.
  source->PlayOneShot(nullptr);
  EXPECT_THAT(started, ::testing::ElementsAre("Speaker:music", "Speaker:snap"));
}

TEST(AudioSceneTest, AScenesSourceLoadsItsClipAndPlaysOnAwake) {
  // This test needs the shared test assets, so it builds its own runtime on them and uses no
  // fixture.
  TestRuntime test(TestAssets());
  ASSERT_TRUE(test.LoadScene("AudioSources"));
  auto* music = Find("Music")->GetComponent<AudioSource>();
  auto* silent = Find("Effects")->GetComponent<AudioSource>();
  ASSERT_TRUE(music && silent);
  // GoogleTest evaluates the text after << only when the check fails, so front() isn't called on
  // an empty list.
  EXPECT_TRUE(test.Errors().empty()) << test.Errors().front();
  ASSERT_TRUE(music->clip);
  EXPECT_EQ(music->clip->name(), "beep");
  EXPECT_TRUE(music->loop);
  EXPECT_FLOAT_EQ(music->volume, 0.5f);
  // No step has been taken yet: loading the scene is enough to start a source with playOnAwake.
  EXPECT_TRUE(music->isPlaying());
  EXPECT_FALSE(silent->isPlaying());  // playOnAwake false
  float peak = 0.0f;
  for (int frame = 0; frame < 120; ++frame) {  // two passes of the one-second loop
    test.Step(kFrame);
    for (float sample : Audio().lastMix()) peak = std::max(peak, std::abs(sample));
  }
  EXPECT_TRUE(music->isPlaying());
  EXPECT_GT(peak, 0.1f);
}

TEST(VibrationTest, EachVibrationIsRecordedQuietly) {
  TestRuntime test;
  // Steps once first so that the recorded frame numbers are told apart from a default of 0: the
  // first call falls in frame 1 and, two steps later, the second in frame 3.
  test.Step();
  Handheld::Vibrate();
  test.StepFrames(2);
  Handheld::Vibrate();
  ASSERT_EQ(Audio().vibrator.count(), 2);
  EXPECT_EQ(Audio().vibrator.calls()[0].frame, 1);
  EXPECT_EQ(Audio().vibrator.calls()[1].frame, 3);
  EXPECT_TRUE(test.log().empty());
}

}  // namespace
}  // namespace engine::testing

// Loading clips by path: WAV files of other rates and channel counts come out in the mixer's
// format, .json descriptions are synthesised, and anything else is refused with a reason.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/SynthDescriptionReader.h"
#include "engine/audio/SynthRenderer.h"
#include "engine/audio/WavDecoder.h"
#include "tests/support/TestRuntime.h"
#include "engine/assets/AssetDatabase.h"

namespace engine::testing {
namespace {

// Writes the lowest `size` bytes of `value`, low byte first, as WAV files need: 44100 (hex AC44)
// in four bytes is 44 AC 00 00.
void Append(std::string& bytes, uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(char((value >> (8 * i)) & 0xff));
}

// A 16-bit PCM WAV file of `frames` frames, every sample `level` (-32768..32767).
std::string WavBytes(int rate, int channels, int frames, int16_t level) {
  // Two bytes per sample and one sample per channel in each frame: 4410 mono frames take 8820
  // bytes.
  const uint32_t dataSize = uint32_t(frames * channels * 2);
  std::string bytes = "RIFF";
  // The RIFF size leaves out its own first 8 bytes, so of the 44-byte header 36 are counted.
  Append(bytes, 36 + dataSize, 4);
  bytes += "WAVEfmt ";
  Append(bytes, 16, 4);
  Append(bytes, 1, 2);  // PCM
  Append(bytes, uint32_t(channels), 2);
  Append(bytes, uint32_t(rate), 4);
  // Bytes per second, then bytes per frame, then bits per sample; all three must agree with the
  // rate and channel count above.
  Append(bytes, uint32_t(rate * channels * 2), 4);
  Append(bytes, uint32_t(channels * 2), 2);
  Append(bytes, 16, 2);
  bytes += "data";
  Append(bytes, dataSize, 4);
  // Going through uint16_t keeps the bit pattern of a negative level: -1 is written as FF FF.
  for (int i = 0; i < frames * channels; ++i) Append(bytes, uint16_t(level), 2);
  return bytes;
}

struct WavCase {
  const char* name;
  int rate;
  int channels;
  int clipChannels;
};
void PrintTo(const WavCase& c, std::ostream* out) { *out << c.name; }

class WavDecodeTest : public ::testing::TestWithParam<WavCase> {
 protected:
  TestRuntime test;
};

TEST_P(WavDecodeTest, ComesOutAtTheMixerRateWithItsChannels) {
  const WavCase& wav = GetParam();
  // `rate / 2` frames last half a second at any rate, and 16384 of 32768 is a level of 0.5. The
  // level is read in the middle of the data, away from the ends, where resampling may bend it.
  const auto clip = DecodeWav(WavBytes(wav.rate, wav.channels, wav.rate / 2, 16384), "half", "audio/half.wav");
  ASSERT_TRUE(clip);
  EXPECT_EQ(clip->name(), "half");
  EXPECT_EQ(clip->channels(), wav.clipChannels);
  EXPECT_EQ(clip->frequency(), kMixerSampleRate);
  EXPECT_NEAR(clip->length(), 0.5f, 0.005f);
  EXPECT_NEAR(clip->data()[clip->data().size() / 2], 0.5f, 0.01f);  // steady level survives the resampling
}

INSTANTIATE_TEST_SUITE_P(Formats, WavDecodeTest,
                         ::testing::Values(WavCase{"MonoAtTheMixerRate", kMixerSampleRate, 1, 1},
                                           WavCase{"Mono22050", 22050, 1, 1}, WavCase{"Stereo44100", 44100, 2, 2},
                                           WavCase{"TheLowestRate", kMinWavRate, 1, 1},
                                           WavCase{"TheHighestRate", kMaxWavRate, 2, 2},
                                           WavCase{"SixChannelsMixDownToStereo", 48000, 6, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// Gives each test an asset directory of its own, removed afterwards with everything in it. Tests
// open it with their own AssetDatabase, separate from the shared Assets().
class AudioClipLoaderTest : public ::testing::Test {
 protected:
  AudioClipLoaderTest() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tinytasks-audio-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so it needs a writable buffer, and `pattern`
    // holds the real path afterwards.
    directory = mkdtemp(pattern.data()) ? pattern : std::string();
    std::filesystem::create_directories(directory + "/audio");
  }
  ~AudioClipLoaderTest() override { std::filesystem::remove_all(directory); }

  void Write(const std::string& path, const std::string& bytes) const {
    std::ofstream(directory + "/" + path, std::ios::binary) << bytes;
  }

  TestRuntime test;
  std::string directory;
};

// 4410 frames at 44100 Hz are 0.1 s. The chime comes out 0.05 s longer than its 0.2 s note, so the
// clip does not end with the note.
TEST_F(AudioClipLoaderTest, LoadsWavAndJsonByPathAndNamesThemAfterTheirFile) {
  Write("audio/snap.wav", WavBytes(44100, 1, 4410, 1000));
  Write("audio/chime.json", R"({"layers": [{"note": "E6", "duration": 0.2}]})");
  AssetDatabase assets(directory);
  const auto snap = assets.Load<AudioClip>("audio/snap.wav");
  const auto chime = assets.Load<AudioClip>("audio/chime.json");
  ASSERT_TRUE(snap && chime);
  EXPECT_EQ(snap->name(), "snap");
  EXPECT_NEAR(snap->length(), 0.1f, 0.002f);
  EXPECT_EQ(chime->name(), "chime");
  EXPECT_EQ(chime->channels(), 1);
  EXPECT_NEAR(chime->length(), 0.25f, 1e-4f);
  EXPECT_EQ(assets.Load<AudioClip>("audio/snap.wav"), snap);  // cached
  EXPECT_TRUE(test.Errors().empty());
}

// The synthesis runs when the clip is first wanted: prepared (on a worker thread) or made at
// its first read, the clip's length is there at once, its samples are exactly what rendering on
// the spot gives, and a clipped mix is still reported (at the first read, on the main thread)
// with its file.
TEST_F(AudioClipLoaderTest, ASynthesisedClipIsTheOneRenderedOnTheSpot) {
  const std::string loud = R"({"layers": [{"frequency": 100, "duration": 0.3}, {"frequency": 100, "duration": 0.3,
                               "wave": "noise"}]})";
  Write("audio/loud.json", loud);
  const std::vector<float> onTheSpot = RenderSynth(*ReadSynthDescription(loud, "here.json"), "here.json");
  for (const bool prepared : {false, true}) {
    SCOPED_TRACE(prepared ? "prepared" : "read first");
    test.ClearLog();
    AssetDatabase assets(directory);
    const auto clip = assets.Load<AudioClip>("audio/loud.json");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->samples(), static_cast<int64_t>(onTheSpot.size()));
    if (prepared) clip->Prepare();
    EXPECT_EQ(clip->data(), onTheSpot);
    EXPECT_TRUE(test.Logged("audio/loud.json: the mix peaks at "));
    clip->Prepare();  // once made, nothing to start
    EXPECT_EQ(clip->data(), onTheSpot);
  }
}

// Checks the full log, not only the errors, so a mere warning about the example fails too.
TEST(AudioClipExampleTest, TheDocumentedExampleLoadsWithoutAWord) {
  TestRuntime test(TestAssets());
  const auto chime = Assets().Load<AudioClip>("audio/chime.json");  // docs/audio.md's example
  ASSERT_TRUE(chime);
  EXPECT_GT(chime->length(), 0.6f);  // 0.31 s of notes, 0.2 s release and the echo's repeats
  EXPECT_TRUE(test.log().empty()) << test.log().front().message;
}

// Downloaded files are bounded before a sample is converted: what a header claims could
// otherwise ask for gigabytes (5 KB at 1 Hz is hours of sound at the mixer's rate).
struct WavBoundCase {
  const char* name;
  std::string (*bytes)();  // made when the case runs: some are megabytes
  const char* message;
};
void PrintTo(const WavBoundCase& c, std::ostream* out) { *out << c.name; }

class WavBoundTest : public ::testing::TestWithParam<WavBoundCase> {
 protected:
  TestRuntime test;
};

TEST_P(WavBoundTest, IsRefusedWithTheBoundItPasses) {
  EXPECT_FALSE(DecodeWav(GetParam().bytes(), "clip", "https://example.test/clip.wav"));
  ASSERT_EQ(test.Errors().size(), 1u);
  EXPECT_NE(test.Errors().front().find(GetParam().message), std::string::npos) << test.Errors().front();
}

INSTANTIATE_TEST_SUITE_P(
    Headers, WavBoundTest,
    ::testing::Values(
        WavBoundCase{"OneHertz", [] { return WavBytes(1, 1, 2500, 100); }, "a rate of 1 Hz is refused"},
        WavBoundCase{"BelowTheLowestRate", [] { return WavBytes(kMinWavRate - 1, 1, 100, 100); }, "Hz is refused"},
        WavBoundCase{"AboveTheHighestRate", [] { return WavBytes(kMaxWavRate + 1, 1, 100, 100); }, "Hz is refused"},
        WavBoundCase{"LongerThanAClipMayBe",
                     [] { return WavBytes(kMinWavRate, 1, kMinWavRate * (kMaxWavSeconds + 1), 100); },
                     "s is refused (at most"},
        WavBoundCase{"LargerThanAFileMayBe",
                     [] { return WavBytes(kMinWavRate, 1, 8, 0) + std::string(kMaxWavBytes, '\0'); }, "bytes is refused"}),
    [](const auto& info) { return std::string(info.param.name); });

struct RefusalCase {
  const char* name;
  const char* path;
  const char* bytes;  // null: no file
  const char* message;
};
void PrintTo(const RefusalCase& c, std::ostream* out) { *out << c.name; }

class AudioClipRefusalTest : public AudioClipLoaderTest, public ::testing::WithParamInterface<RefusalCase> {};

// Only the first error is compared: the reason must come before any follow-up message. The
// assertion before it keeps front() from being called on an empty list.
TEST_P(AudioClipRefusalTest, GivesNoClipAndSaysWhy) {
  if (GetParam().bytes) Write(GetParam().path, GetParam().bytes);
  AssetDatabase assets(directory);
  EXPECT_FALSE(assets.Load<AudioClip>(GetParam().path));
  ASSERT_FALSE(test.Errors().empty());
  EXPECT_NE(test.Errors().front().find(GetParam().message), std::string::npos) << test.Errors().front();
}

// The first row begins with a real RIFF mark and the last is valid JSON of the wrong kind, so both
// get past a superficial look at the file.
INSTANTIATE_TEST_SUITE_P(
    Files, AudioClipRefusalTest,
    ::testing::Values(RefusalCase{"NotAWav", "audio/broken.wav", "RIFF....junk", "audio/broken.wav: not a WAV file SDL can read"},
                      RefusalCase{"OtherFormat", "audio/song.mp3", "ID3", "Audio clip 'audio/song.mp3': use a .wav file or a .json"},
                      RefusalCase{"Missing", "audio/none.wav", nullptr, "Asset file not found"},
                      RefusalCase{"BadDescription", "audio/bad.json", "[1, 2]", "audio/bad.json: not a JSON object"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing

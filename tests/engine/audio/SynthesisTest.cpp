// Synthesised clips: the note notation, envelopes, what the renderer makes of a description
// (pitch, length rules, loop wrap, filters, noise, clipping) and how bad files are reported.
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/NoteNotation.h"
#include "engine/audio/SynthDescriptionReader.h"
#include "engine/audio/SynthRenderer.h"
#include "tests/support/TestRuntime.h"

namespace engine::testing {
namespace {

using ::testing::HasSubstr;

// Renders a description given as JSON text; logs go to the test runtime.
std::vector<float> Render(const std::string& json) {
  // A description that can't be read gives an empty vector, which then measures as 0 seconds and
  // an RMS of 0.
  const std::optional<SynthDescription> description = ReadSynthDescription(json, "test.json");
  return description ? RenderSynth(*description, "test.json") : std::vector<float>{};
}

// Counts each value as one moment in time, which holds because the renderer's output is mono.
double Seconds(const std::vector<float>& samples) { return double(samples.size()) / kMixerSampleRate; }

// Cycles per second over [from, to) seconds, from the rising zero crossings.
double MeasuredFrequency(const std::vector<float>& samples, double from, double to) {
  // The range must lie within the clip, since samples is indexed right up to its end. Callers also
  // keep clear of the silence around a note, where there are no crossings to count.
  const size_t first = size_t(from * kMixerSampleRate);
  const size_t last = size_t(to * kMixerSampleRate);
  std::vector<size_t> rises;
  for (size_t i = first + 1; i < last; ++i) {
    // Below zero on one side and zero or above on the other counts a crossing once, even when a
    // sample is exactly 0: -0.1, 0, 0.1 counts at the 0 only.
    if (samples[i - 1] < 0.0f && samples[i] >= 0.0f) rises.push_back(i);
  }
  // One period needs two crossings. With fewer there is no span to divide by.
  if (rises.size() < 2) return 0.0;
  // n crossings enclose n - 1 periods, measured from the first crossing to the last, so partial
  // cycles at the edges of the range don't count. Four rises spanning 300 samples are 3 periods,
  // or 3 × 48000 / 300 = 480 Hz.
  return double(rises.size() - 1) * kMixerSampleRate / double(rises.back() - rises.front());
}

// Root mean square, the steady loudness of a stretch of sound. A range reaching past the clip is
// cut at its end, and an empty range gives 0 instead of dividing by zero.
double Rms(const std::vector<float>& samples, double from, double to) {
  double sum = 0.0;
  const size_t first = size_t(from * kMixerSampleRate);
  const size_t last = std::min(samples.size(), size_t(to * kMixerSampleRate));
  for (size_t i = first; i < last; ++i) sum += double(samples[i]) * samples[i];
  return last > first ? std::sqrt(sum / double(last - first)) : 0.0;
}

struct PitchCase {
  const char* pitch;
  // Empty for a name that must be refused.
  std::optional<float> hertz;
};
void PrintTo(const PitchCase& c, std::ostream* out) { *out << c.pitch; }

class PitchFrequencyTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(PitchFrequencyTest, NamesTheEqualTemperedPitch) {
  const std::optional<float> found = PitchFrequency(GetParam().pitch);
  // Ends the test when only one side has a value, so neither optional is dereferenced while empty.
  ASSERT_EQ(found.has_value(), GetParam().hertz.has_value());
  if (found) {
    EXPECT_NEAR(*found, *GetParam().hertz, 0.01f);
  }
}

// Twelve equal steps to the octave around A4 = 440: C4 lies 9 semitones below, 440 × 2^(-9/12) =
// 261.626, and C-1 five octaves lower, 261.626 / 32 = 8.176. C#5 and Db5 are one pitch. Refused
// are an unknown or lower-case letter, a missing octave, octave 10 and trailing characters.
INSTANTIATE_TEST_SUITE_P(Pitches, PitchFrequencyTest,
                         ::testing::Values(PitchCase{"A4", 440.0f}, PitchCase{"C4", 261.626f},
                                           PitchCase{"C#5", 554.365f}, PitchCase{"Db5", 554.365f},
                                           PitchCase{"Bb3", 233.082f}, PitchCase{"A0", 27.5f},
                                           PitchCase{"C-1", 8.176f}, PitchCase{"B9", 15804.266f},
                                           PitchCase{"H4", std::nullopt}, PitchCase{"c4", std::nullopt},
                                           PitchCase{"C", std::nullopt}, PitchCase{"C10", std::nullopt},
                                           PitchCase{"C#", std::nullopt}, PitchCase{"C4x", std::nullopt}));

TEST(NoteNotationTest, ReadsNotesChordsHitsRestsBeatsAndVelocities) {
  std::vector<std::string> errors;
  // Covers the whole notation in one line: ':' gives the beats, also as a fraction, '@' the
  // velocity, '+' joins a chord, '-' is a rest and 'x' a hit. The 100 passed in is the frequency
  // that a hit takes. Spaces and line breaks both separate notes.
  const auto notes = ParseNotes("  C4:0.5 -  E4+G4:2@0.5\n x:1/3 ", 100.0f,
                                [&](const std::string& error) { errors.push_back(error); });
  EXPECT_TRUE(errors.empty());
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_DOUBLE_EQ(notes[0].beats, 0.5);
  EXPECT_NEAR(notes[0].frequencies.at(0), 261.626f, 0.01f);
  // A rest is a note without frequencies. It keeps its beats, one by default, so what follows
  // still starts at the right time.
  EXPECT_TRUE(notes[1].frequencies.empty());
  EXPECT_DOUBLE_EQ(notes[1].beats, 1.0);
  EXPECT_EQ(notes[2].frequencies.size(), 2u);
  EXPECT_FLOAT_EQ(notes[2].velocity, 0.5f);
  EXPECT_DOUBLE_EQ(notes[2].beats, 2.0);
  EXPECT_THAT(notes[3].frequencies, ::testing::ElementsAre(100.0f));
  EXPECT_DOUBLE_EQ(notes[3].beats, 1.0 / 3.0);
}

TEST(NoteNotationTest, ABadTokenIsReportedAndSkippedAndTheRestPlays) {
  // Lengths of zero, below zero, missing or divided by zero, empty or negative velocities, unknown
  // pitches and unfinished chords.
  for (const char* bad : {"C4:0", "C4:-1", "C4:", "C4@", "C4@-1", "Q4", "C4+", "C4:1/0", "-@x", ":2"}) {
    std::vector<std::string> errors;
    const auto notes = ParseNotes(std::string("A4 ") + bad + " B4", 440.0f,
                                  [&](const std::string& error) { errors.push_back(error); });
    // A4 and B4 remain on either side of the bad token, and it must cause exactly one error even
    // where several of its parts are wrong.
    EXPECT_EQ(notes.size(), 2u) << bad;
    ASSERT_EQ(errors.size(), 1u) << bad;
    EXPECT_THAT(errors[0], HasSubstr(std::string("bad note '") + bad + "'"));
  }
}

struct EnvelopeCase {
  const char* name;
  double seconds;
  // Seconds from the start until the note is let go; the release begins there.
  double held;
  float level;
};
void PrintTo(const EnvelopeCase& c, std::ostream* out) { *out << c.name; }

class EnvelopeTest : public ::testing::TestWithParam<EnvelopeCase> {};

TEST_P(EnvelopeTest, FollowsAttackDecaySustainRelease) {
  // Attack 0.1 s, decay 0.2 s, sustain level 0.5, release 0.4 s.
  const EnvelopeShape shape{0.1f, 0.2f, 0.5f, 0.4f};
  EXPECT_NEAR(EnvelopeLevel(shape, GetParam().seconds, GetParam().held), GetParam().level, 1e-5f);
}

// Attack is a straight line, while decay and release fall by the square of the time left. Halfway
// through the decay the level is 0.5 + 0.5 × 0.5² = 0.625, and halfway through the release 0.5 ×
// 0.5² = 0.125. A note let go at 0.05 s has only reached 0.5 and falls from there: at 0.25 s half
// its release is over, again 0.125.
INSTANTIATE_TEST_SUITE_P(Points, EnvelopeTest,
                         ::testing::Values(EnvelopeCase{"BeforeTheStart", -0.01, 1.0, 0.0f},
                                           EnvelopeCase{"HalfTheAttack", 0.05, 1.0, 0.5f},
                                           EnvelopeCase{"TopOfTheAttack", 0.1, 1.0, 1.0f},
                                           EnvelopeCase{"HalfTheDecayEasesDownQuickly", 0.2, 1.0, 0.625f},
                                           EnvelopeCase{"Sustain", 0.5, 1.0, 0.5f},
                                           EnvelopeCase{"HalfTheRelease", 1.2, 1.0, 0.125f},
                                           EnvelopeCase{"ReleaseOver", 1.4, 1.0, 0.0f},
                                           EnvelopeCase{"LetGoInTheAttackReleasesFromThere", 0.05, 0.05, 0.5f},
                                           EnvelopeCase{"AndFallsFromThatLevel", 0.25, 0.05, 0.125f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Render reports through the log, so each test needs a live runtime, and a new one keeps the
// messages of other tests out.
class SynthesisTest : public ::testing::Test {
 protected:
  TestRuntime test;
};

TEST_F(SynthesisTest, EveryWavePlaysAtItsNotesPitch) {
  for (const char* wave : {"sine", "triangle", "square", "saw"}) {
    const auto samples = Render(std::string(R"({"layers": [{"wave": ")") + wave +
                                R"(", "note": "A4", "duration": 1.0}]})");
    // Measures from 0.1 to 0.9 s to stay clear of the attack and the release.
    EXPECT_NEAR(MeasuredFrequency(samples, 0.1, 0.9), 440.0, 0.5) << wave;
    // The frequency says nothing about loudness, so this makes sure that the wave isn't merely a
    // faint trace at the right pitch.
    EXPECT_GT(Rms(samples, 0.1, 0.9), 0.3) << wave;
  }
}

TEST_F(SynthesisTest, TransposeBendAndVibratoMoveThePitch) {
  const auto octaveUp = Render(R"({"layers": [{"frequency": 220, "transpose": 12, "duration": 1}]})");
  EXPECT_NEAR(MeasuredFrequency(octaveUp, 0.1, 0.9), 440.0, 0.5);
  // The bend climbs 12 semitones in 0.5 s and then stays, so from 0.6 s on the pitch is an octave
  // up. The window from 0.2 to 0.3 s is centred on the halfway point, 6 semitones up: 440 × 2^0.5,
  // about 622 Hz. The pitch moves during that window, hence the wide tolerance of 20.
  const auto bent = Render(R"({"layers": [{"frequency": 440, "bend": 12, "bendTime": 0.5, "duration": 1}]})");
  EXPECT_NEAR(MeasuredFrequency(bent, 0.6, 0.95), 880.0, 1.0);
  EXPECT_NEAR(MeasuredFrequency(bent, 0.2, 0.3), 440.0 * std::exp2(0.5), 20.0);
  // At 5 swings a second one swing takes 0.2 s. A full second holds five whole swings, whose ups
  // and downs cancel out, while the first 0.1 s contains only the upward half.
  const auto wobbly = Render(R"({"layers": [{"frequency": 440, "vibrato": {"rate": 5, "depth": 1}, "duration": 1}]})");
  EXPECT_NEAR(MeasuredFrequency(wobbly, 0.0, 1.0), 440.0, 5.0);  // it swings about the note
  EXPECT_GT(MeasuredFrequency(wobbly, 0.0, 0.1), 450.0);         // first quarter swing is up
}

struct LengthCase {
  const char* name;
  const char* json;
  double seconds;
};
void PrintTo(const LengthCase& c, std::ostream* out) { *out << c.name; }

class SynthLengthTest : public SynthesisTest, public ::testing::WithParamInterface<LengthCase> {};

TEST_P(SynthLengthTest, TheClipLastsAsTheRulesSay) {
  // One sample of slack allows for rounding seconds to whole samples.
  EXPECT_NEAR(Seconds(Render(GetParam().json)), GetParam().seconds, 1.0 / kMixerSampleRate);
}

// Defaults seen here are a 0.25 s tone, a 0.05 s release and 120 beats a minute. At tempo 60,
// three beats and the release give 3.05 s. Four hits every 0.25 s end at 3 × 0.25 + 0.1 = 0.85.
// Three times "x -" is six beats, but the last rest makes no sound, so the clip ends after five,
// at 2.5 s. A loop does count its last rest, and leaves out the release instead.
INSTANTIATE_TEST_SUITE_P(
    Rules, SynthLengthTest,
    ::testing::Values(
        LengthCase{"AToneAndItsRelease", R"({"layers": [{"duration": 0.5, "envelope": {"release": 0.1}}]})", 0.6},
        LengthCase{"TheDefaultTone", R"({"layers": [{}]})", 0.3},
        LengthCase{"NotesAtTheClipTempo", R"({"tempo": 60, "layers": [{"notes": "C4 D4:2"}]})", 3.05},
        LengthCase{"ALayerTempoWins", R"({"tempo": 60, "layers": [{"tempo": 120, "notes": "C4 D4:2"}]})", 1.55},
        LengthCase{"TheLatestLayerDecides",
                   R"({"layers": [{"duration": 0.2}, {"at": 1.0, "duration": 0.2, "envelope": {"release": 0}}]})", 1.2},
        LengthCase{"RepeatsEveryPeriod",
                   R"({"layers": [{"duration": 0.1, "repeat": 4, "every": 0.25, "envelope": {"release": 0}}]})", 0.85},
        LengthCase{"RepeatsOfASequenceFollowOneAnother",
                   R"({"layers": [{"notes": "x -", "repeat": 3, "envelope": {"release": 0}}]})", 2.5},
        LengthCase{"AnEchoAddsItsRepeats",
                   R"({"echo": {"delay": 0.1, "feedback": 0, "mix": 0.5}, "layers": [{"duration": 0.2, "envelope": {"release": 0}}]})",
                   0.3},
        LengthCase{"ALoopEndsWithItsLastBeatNotItsTail",
                   R"({"loopable": true, "layers": [{"notes": "C4 D4 E4 -", "envelope": {"release": 2}}]})", 2.0},
        LengthCase{"ASetLengthWins", R"({"length": 0.25, "layers": [{"duration": 1}]})", 0.25}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SynthesisTest, ALoopableClipWrapsItsTailOntoItsStart) {
  // A note in the second beat of a two-beat loop rings half a second past the end.
  const char* const kNote = R"("layers": [{"notes": "-:1 A4:1", "envelope": {"release": 0.5}}])";
  // Two beats at the default tempo make a loop of 1 s: a rest up to 0.5 s, then the note. Its
  // release would run on to 1.5 s, so in the loop that part is added from 0 to 0.5 s.
  const auto looped = Render(std::string("{\"loopable\": true, ") + kNote + "}");
  const auto plain = Render(std::string("{") + kNote + "}");
  // The comparison below splits the clip in half, which only separates the rest from the note when
  // the length is exactly two beats.
  ASSERT_NEAR(Seconds(looped), 1.0, 1e-4);
  EXPECT_GT(Rms(looped, 0.0, 0.2), 0.05);
  // Without looping the first beat is a true rest, so any sound there in the looped clip is the
  // wrapped tail.
  EXPECT_EQ(Rms(plain, 0.0, 0.45), 0.0);
  for (size_t i = 0; i < looped.size() / 2; ++i) {  // the second half is the note itself
    ASSERT_FLOAT_EQ(looped[i + looped.size() / 2], plain[i + looped.size() / 2]);
  }
}

TEST_F(SynthesisTest, FiltersKeepTheirBandAndCutTheRest) {
  // The same tone unfiltered is the measure for the filtered one, so the limit doesn't depend on
  // how loud a square wave is by itself. Its 3000 Hz lies ten times above the cutoff.
  const auto bright = Render(R"({"layers": [{"wave": "square", "frequency": 3000, "duration": 0.5}]})");
  const auto lowPassed = Render(R"({"layers": [{"wave": "square", "frequency": 3000, "duration": 0.5,
                                    "filter": {"type": "lowpass", "cutoff": 300}}]})");
  EXPECT_LT(Rms(lowPassed, 0.1, 0.4), 0.1 * Rms(bright, 0.1, 0.4));
  const auto deep = Render(R"({"layers": [{"frequency": 100, "duration": 0.5, "filter": {"type": "highpass", "cutoff": 4000}}]})");
  EXPECT_LT(Rms(deep, 0.1, 0.4), 0.01);
  // The cutoff starts at 50 Hz, below the 220 Hz fundamental, and ends at 8000, above some 36 of
  // its harmonics. The late window must therefore be much louder than the early one.
  const auto opening = Render(R"({"layers": [{"wave": "saw", "frequency": 220, "duration": 1,
                                  "filter": {"type": "lowpass", "cutoff": 50, "cutoffEnd": 8000}}]})");
  EXPECT_GT(Rms(opening, 0.8, 0.95), 3.0 * Rms(opening, 0.05, 0.2));
}

TEST_F(SynthesisTest, NoiseRepeatsForItsSeedAndDiffersForAnother) {
  // A printf format whose only placeholder is the seed, so the two descriptions differ in nothing
  // else.
  const char* const kNoise = R"({"layers": [{"wave": "noise", "duration": 0.2, "seed": %d}]})";
  char first[128], second[128];
  std::snprintf(first, sizeof first, kNoise, 7);
  std::snprintf(second, sizeof second, kNoise, 8);
  // Compares every sample exactly: the noise must depend on the seed alone and not on what was
  // rendered before.
  EXPECT_EQ(Render(first), Render(first));
  EXPECT_NE(Render(first), Render(second));
  EXPECT_GT(Rms(Render(first), 0.02, 0.18), 0.4);
}

TEST_F(SynthesisTest, PartialsAddUpAndVelocityAndVolumesScale) {
  const auto pure = Render(R"({"layers": [{"frequency": 200, "duration": 0.5}]})");
  const auto rich = Render(R"({"layers": [{"frequency": 200, "duration": 0.5, "partials": [[1, 0.5], [2, 0.5]]}]})");
  // Two sines of different frequency add by power, not by amplitude. Each at half amplitude has a
  // quarter of the power, together a half, and so the RMS is √0.5 of the pure tone's.
  EXPECT_NEAR(Rms(rich, 0.1, 0.4), Rms(pure, 0.1, 0.4) * std::sqrt(0.5), 0.01);
  const auto soft = Render(R"({"volume": 0.5, "layers": [{"notes": "x:1@0.5", "frequency": 200, "volume": 0.5}]})");
  const auto full = Render(R"({"layers": [{"notes": "x:1", "frequency": 200}]})");
  // Clip volume, layer volume and velocity multiply: 0.5 × 0.5 × 0.5 = 1/8.
  EXPECT_NEAR(Rms(soft, 0.1, 0.4), Rms(full, 0.1, 0.4) / 8.0, 0.005);
}

TEST_F(SynthesisTest, AMixAboveOneIsClippedWithAWarningNamingTheFile) {
  // Two identical sines run in phase, so their peaks add to well above 1.
  const auto loud = Render(R"({"layers": [{"frequency": 100, "duration": 0.2}, {"frequency": 100, "duration": 0.2}]})");
  float peak = 0.0f;
  for (float sample : loud) peak = std::max(peak, std::abs(sample));
  EXPECT_FLOAT_EQ(peak, 1.0f);
  // Checks the text on both sides of the measured peak, leaving the number itself open.
  EXPECT_TRUE(test.Logged("test.json: the mix peaks at "));
  EXPECT_TRUE(test.Logged("is clipped; lower the layer volumes"));
}

struct ReportCase {
  const char* name;
  const char* json;
  const char* message;
  bool loads;  // the sound parts still make a clip
};
void PrintTo(const ReportCase& c, std::ostream* out) { *out << c.name; }

class SynthReportTest : public SynthesisTest, public ::testing::WithParamInterface<ReportCase> {};

TEST_P(SynthReportTest, AProblemIsLoggedWithTheFieldAndWhatToDo) {
  const std::optional<SynthDescription> description = ReadSynthDescription(GetParam().json, "audio/x.json");
  // Only text that isn't a JSON object and a clip without layers give no description. Any other
  // problem is logged and the rest of the description still loads.
  EXPECT_EQ(description.has_value(), GetParam().loads);
  // Looks at the log's size first, since back() on an empty log is undefined.
  EXPECT_TRUE(test.Logged(GetParam().message)) << (test.log().empty() ? "nothing logged" : test.log().back().message);
}

// Messages give the path to the faulty field, with list positions counted from 0: in the
// BadPartial case [1, 1] is accepted and [0, 1], with its ratio of 0, is reported as partials[1].
INSTANTIATE_TEST_SUITE_P(
    Problems, SynthReportTest,
    ::testing::Values(
        ReportCase{"NotJson", "{layers", "audio/x.json: not a JSON object", false},
        ReportCase{"NoLayers", R"({"layers": []})", "audio/x.json: layers: expected a list of at least one layer", false},
        ReportCase{"ALayerThatIsNoObject", R"({"layers": [3]})", "audio/x.json: layers[0]: expected an object", true},
        ReportCase{"UnknownWave", R"({"layers": [{"wave": "sinus"}]})",
                   "audio/x.json: layers[0].wave: expected one of sine, triangle, square, saw, noise", true},
        ReportCase{"UnknownField", R"({"layers": [{"wav": "sine"}]})", "audio/x.json: layers[0].wav: unknown field", true},
        ReportCase{"UnknownClipField", R"({"tempi": 90, "layers": [{}]})", "audio/x.json: tempi: unknown field", true},
        ReportCase{"OutOfRange", R"({"layers": [{"envelope": {"sustain": 2}}]})",
                   "audio/x.json: layers[0].envelope.sustain: expected a number from 0 to 1", true},
        ReportCase{"NotANumber", R"({"layers": [{}], "tempo": "fast"})", "audio/x.json: tempo: expected a number from 20 to 400", true},
        ReportCase{"FilterWithoutType", R"({"layers": [{"filter": {"cutoff": 500}}]})",
                   "audio/x.json: layers[0].filter.type: expected one of lowpass, highpass, bandpass", true},
        ReportCase{"BadNote", R"({"layers": [{"notes": "C4 H4"}]})", "audio/x.json: layers[0].notes: bad note 'H4'", true},
        ReportCase{"BadPitchName", R"({"layers": [{"note": "do"}]})", "audio/x.json: layers[0].note: expected a pitch", true},
        ReportCase{"NotesNotText", R"({"layers": [{"notes": [1, 2]}]})",
                   "audio/x.json: layers[0].notes: expected a string of notes or a list of such strings", true},
        ReportCase{"BadPartial", R"({"layers": [{"partials": [[1, 1], [0, 1]]}]})",
                   "audio/x.json: layers[0].partials[1]: expected [ratio, amplitude]", true},
        ReportCase{"PartialsOnSquare", R"({"layers": [{"wave": "square", "partials": [[1, 1]]}]})",
                   "audio/x.json: layers[0].partials: only the sine wave has partials", true},
        ReportCase{"FractionalRepeat", R"({"layers": [{"repeat": 2.5}]})", "audio/x.json: layers[0].repeat: expected a whole number", true},
        ReportCase{"ToneFieldsOnASequence", R"({"layers": [{"notes": "C4", "duration": 2}]})",
                   "audio/x.json: layers[0].notes: a layer with notes takes no note or duration", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SynthesisTest, ALayerOfTooManyNotesKeepsTheFirstOnes) {
  std::string bar;
  // 21 notes repeated 1000 times would be 21,000, just over the limit. 21 doesn't divide 20,000,
  // so the count shows whether the cut falls between repeats.
  for (int i = 0; i < 21; ++i) bar += "x:0.01 ";
  const auto description =
      ReadSynthDescription(R"({"layers": [{"notes": ")" + bar + R"(", "repeat": 1000}]})", "audio/x.json");
  ASSERT_TRUE(description);
  // 952 × 21 = 19,992 still fits, while one more repeat would make 20,013.
  EXPECT_EQ(description->layers.at(0).notes.size(), 21u * 952u);  // whole bars up to 20,000 notes
  EXPECT_TRUE(test.Logged("audio/x.json: layers[0].notes: more than 20000 notes in one layer"));
}

TEST_F(SynthesisTest, NotesListedAsBarsReadAsOneLine) {
  // Equal samples mean equal notes and timing. The bars must be joined with a separator, or "D4"
  // and "E4" would run together into one bad token.
  EXPECT_EQ(Render(R"({"layers": [{"notes": ["C4 D4", "E4 -"]}]})"), Render(R"({"layers": [{"notes": "C4 D4 E4 -"}]})"));
}

}  // namespace
}  // namespace engine::testing

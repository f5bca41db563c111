// Audio costs: mixing one frame of 16 sounding voices (the main-thread cost per frame), and
// synthesising clips from their descriptions (the cost at load time).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioModule.h"
#include "engine/audio/SynthDescriptionReader.h"
#include "engine/audio/SynthRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/runtime/Runtime.h"

namespace engine {
namespace {

RuntimeConfig QuietConfig() {
  RuntimeConfig config;
  config.echoLog = false;
  return config;
}

// 16 voices: 8 sources playing a looping stereo track, each with one overlapping mono one-shot.
void BM_Mix16VoicesOneFrame(benchmark::State& state) {
  Runtime runtime(QuietConfig());
  const auto music = AudioClip::Create("music", 2, std::vector<float>(2 * 4 * kMixerSampleRate, 0.1f));
  const auto effect = AudioClip::Create("effect", 1, std::vector<float>(30 * kMixerSampleRate, 0.1f));
  for (int i = 0; i < 8; ++i) {
    auto* source = GameObject::Create("Source")->AddComponent<AudioSource>();
    source->clip = music;
    source->loop = true;
    source->volume = 0.5f;
    source->Play();
    source->PlayOneShot(effect, 0.5f);
  }
  for (auto _ : state) {
    Audio().Advance(1.0 / 60.0);
    benchmark::DoNotOptimize(Audio().lastMix().data());
  }
  state.counters["frames_per_mix"] = double(Audio().lastMix().size() / kMixerChannels);
}
BENCHMARK(BM_Mix16VoicesOneFrame)->Unit(benchmark::kMicrosecond);

void BM_Synthesise(benchmark::State& state, const std::string& json) {
  Runtime runtime(QuietConfig());
  const auto description = ReadSynthDescription(json, "bench.json");
  size_t frames = 0;
  for (auto _ : state) {
    const std::vector<float> samples = RenderSynth(*description, "bench.json");
    frames = samples.size();
    benchmark::DoNotOptimize(samples.data());
  }
  state.counters["clip_seconds"] = double(frames) / kMixerSampleRate;
}

// A pick-up "pop": a short sine with a pitch bend, and a filtered noise click.
const char* const kEffect = R"({"layers": [
  {"wave": "sine", "frequency": 600, "bend": 7, "duration": 0.12, "volume": 0.7, "envelope": {"attack": 0.002, "decay": 0.1, "sustain": 0, "release": 0.05}},
  {"wave": "noise", "duration": 0.02, "volume": 0.3, "filter": {"type": "bandpass", "cutoff": 3000, "resonance": 2}}]})";

// A 16-bar loop at 112 bpm (about 34 s): melody, chords, bass and drums.
const char* const kMusic = R"({"tempo": 112, "volume": 0.85, "loopable": true, "echo": {"delay": 0.27, "feedback": 0.3, "mix": 0.2}, "layers": [
  {"wave": "triangle", "notes": "E5:0.5 G5:0.5 A5 G5 E5 D5:0.5 C5:0.5 D5 E5:2", "repeat": 8, "volume": 0.35,
   "envelope": {"attack": 0.01, "decay": 0.2, "sustain": 0.5, "release": 0.2}, "vibrato": {"rate": 5, "depth": 0.1}},
  {"wave": "square", "duty": 0.3, "notes": "C4+E4+G4:4 A3+C4+E4:4 F3+A3+C4:4 G3+B3+D4:4", "repeat": 4, "volume": 0.12,
   "filter": {"type": "lowpass", "cutoff": 1200}, "envelope": {"attack": 0.05, "sustain": 0.8, "release": 0.3}},
  {"wave": "saw", "notes": "C2:2 C2:2 A1:2 A1:2 F1:2 F1:2 G1:2 G1:2", "repeat": 4, "volume": 0.3, "gate": 0.8,
   "filter": {"type": "lowpass", "cutoff": 400}},
  {"wave": "noise", "notes": "x:0.5 x:0.5 x:0.5 x:0.5", "repeat": 32, "volume": 0.1, "gate": 0.1,
   "filter": {"type": "highpass", "cutoff": 6000}, "envelope": {"release": 0.03}}]})";

BENCHMARK_CAPTURE(BM_Synthesise, Effect, std::string(kEffect))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Synthesise, MusicLoop16Bars, std::string(kMusic))->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine

BENCHMARK_MAIN();

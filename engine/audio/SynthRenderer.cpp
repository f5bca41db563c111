/*
 * Turns a description into mono samples: the notes are added into one buffer, then the echo, the
 * wrap or fade to the final length and the volume are applied, in that order. SynthFrames works
 * out the length without rendering, and a finished render has exactly that many frames, so a
 * caller can know the length beforehand. The render only measures clipping; WarnIfClipped logs it
 * separately.
 */
#include "engine/audio/SynthRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/audio/AudioFormat.h"
#include "engine/audio/Envelope.h"
#include "engine/audio/Oscillator.h"
#include "engine/audio/ResonantFilter.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr double kLongestSeconds = 120.0;
constexpr double kLongestEchoSeconds = 10.0;
constexpr double kCutFadeSeconds = 0.005;  // a clip cut short by its length ends without a click

size_t FramesOf(double seconds) { return static_cast<size_t>(std::llround(seconds * kMixerSampleRate)); }

// How long the echo's repeats stay audible (above -60 dB).
double EchoTail(const EchoShape& echo) {
  if (echo.delay <= 0.0f || echo.mix <= 0.0f) return 0.0;
  if (echo.feedback <= 0.0f) return echo.delay;
  // Counts the repeats until mix * feedback^n falls to 0.001: a mix and feedback of 0.3 give 4.74,
  // so 5 repeats, or 1.25 s at a delay of 0.25 s. A mix of 0.001 or less would count none, hence
  // the floor of 1. Feedback must stay below 1, whose logarithm is 0.
  const double repeats = std::ceil(std::log(0.001 / echo.mix) / std::log(echo.feedback));
  return std::min(std::max(repeats, 1.0) * echo.delay, kLongestEchoSeconds);
}

double SoundingEnd(const SynthDescription& description) {
  double end = 0.0;
  for (const SynthLayer& layer : description.layers) {
    for (const NoteEvent& note : layer.notes) {
      end = std::max(end, note.start + note.held + layer.instrument.envelope.release);
    }
  }
  return end;
}

double BeatEnd(const SynthDescription& description) {
  double end = 0.0;
  for (const SynthLayer& layer : description.layers) end = std::max(end, layer.end);
  return end;
}

double ClipLength(const SynthDescription& description) {
  if (description.length > 0.0) return description.length;
  // A loop ends on its last beat, not its last sound: a layer that ends at 2.0 s with a note
  // ringing to 2.05 s loops at 2.0 s, and FinishLength wraps the rest.
  if (description.loopable) return BeatEnd(description);
  return SoundingEnd(description) + EchoTail(description.echo);
}

// Pitch and cutoff move at a control rate (every 32 samples, 0.7 ms): smooth to the ear, and it
// keeps the exponentials and the filter's coefficients out of the per-sample loop.
constexpr size_t kControlFrames = 32;

void RenderNote(const Instrument& instrument, const NoteEvent& note, std::vector<float>& out) {
  const size_t first = FramesOf(note.start);
  if (first >= out.size()) return;
  const size_t count = std::min(FramesOf(note.held + instrument.envelope.release), out.size() - first);
  const FilterShape& shape = instrument.filter;
  Oscillator oscillator(instrument);
  ResonantFilter filter(shape.kind, shape.resonance, shape.cutoff);
  const bool filtered = shape.kind != FilterKind::None;
  const bool sweeps = filtered && shape.cutoffEnd != shape.cutoff;
  const bool modulated = instrument.bend != 0.0f || instrument.vibratoDepth > 0.0f;
  const double bendTime = instrument.bendTime >= 0.0f ? instrument.bendTime : note.held;
  const float gain = instrument.volume * note.velocity;
  float frequency = note.frequency;
  for (size_t i = 0; i < count; ++i) {
    const double seconds = static_cast<double>(i) / kMixerSampleRate;
    if (i % kControlFrames == 0 && modulated) {
      // The slide is linear in semitones: a bend of 12 over 0.5 s has reached 6 at 0.25 s, which
      // takes 440 Hz to about 622. A bend time of 0 applies the whole bend at once instead of
      // dividing by it.
      const double bent = bendTime > 0.0 ? instrument.bend * std::min(seconds / bendTime, 1.0) : instrument.bend;
      const double wobble =
          instrument.vibratoDepth * std::sin(2.0 * std::numbers::pi * instrument.vibratoRate * seconds);
      frequency = static_cast<float>(note.frequency * std::exp2((bent + wobble) / 12.0));
    }
    if (i % kControlFrames == 0 && sweeps) {
      const double progress = note.held > 0.0 ? std::min(seconds / note.held, 1.0) : 1.0;
      // The glide is geometric, so it covers equal octaves in equal times: from 1000 to 4000 Hz it
      // passes 2000 halfway.
      filter.SetCutoff(static_cast<float>(shape.cutoff * std::pow(shape.cutoffEnd / shape.cutoff, progress)));
    }
    float sample = oscillator.Next(frequency);
    if (filtered) sample = filter.Process(sample);
    out[first + i] += sample * gain * EnvelopeLevel(instrument.envelope, seconds, note.held);
  }
}

void ApplyEcho(const EchoShape& echo, std::vector<float>& samples) {
  const size_t delay = FramesOf(echo.delay);
  if (delay == 0 || echo.mix <= 0.0f) return;
  // Repeats[n] = dry[n - delay] + feedback * repeats[n - delay], added at `mix`.
  std::vector<float> repeats(samples.size(), 0.0f);
  // Runs forward because a repeat reads the one written a delay earlier. `samples` stays dry until
  // the second loop. A single 1.0 with feedback and mix at 0.3 comes back as 0.3, 0.09 and 0.027.
  for (size_t i = delay; i < samples.size(); ++i) {
    repeats[i] = samples[i - delay] + echo.feedback * repeats[i - delay];
  }
  for (size_t i = 0; i < samples.size(); ++i) samples[i] += echo.mix * repeats[i];
}

void FinishLength(const SynthDescription& description, size_t frames, std::vector<float>& samples) {
  if (description.loopable) {
    // The modulo lets a tail longer than the clip wrap more than once; it needs `frames` above 0,
    // which SynthFrames ensures.
    for (size_t i = frames; i < samples.size(); ++i) samples[i % frames] += samples[i];
  } else if (description.length > 0.0) {
    const size_t fade = std::min(FramesOf(kCutFadeSeconds), frames);
    // Works back from the end: the last sample is multiplied by 0, and with the full 240 frames of
    // fade the one 120 before it by a half.
    for (size_t i = 0; i < fade; ++i) samples[frames - 1 - i] *= static_cast<float>(i) / fade;
  }
  samples.resize(frames);
}

float ApplyVolume(float volume, std::vector<float>& samples) {
  float peak = 0.0f;
  for (float& sample : samples) {
    sample *= volume;
    // Measured before the clamp, so a sample of 1.25 is stored as 1 but still reported.
    peak = std::max(peak, std::abs(sample));
    sample = std::clamp(sample, -1.0f, 1.0f);
  }
  return peak;
}
}  // namespace

size_t SynthFrames(const SynthDescription& description) {
  return std::max<size_t>(FramesOf(std::min(ClipLength(description), kLongestSeconds)), 1);
}

std::optional<RenderedSynth> RenderSynthSilently(const SynthDescription& description,
                                                 const std::function<bool()>& abandon) {
  const size_t frames = SynthFrames(description);
  // Tails that ring past a set length are rendered too, to wrap (loopable) or fade (cut).
  const double tail = std::max(SoundingEnd(description) + EchoTail(description.echo) - frames / double(kMixerSampleRate), 0.0);
  const bool keepsTail = description.loopable || description.length > 0.0;
  RenderedSynth rendered;
  std::vector<float>& samples = rendered.samples;
  samples.assign(frames + (keepsTail ? FramesOf(std::min(tail, kLongestSeconds)) : 0), 0.0f);
  for (const SynthLayer& layer : description.layers) {
    for (const NoteEvent& note : layer.notes) {
      if (abandon && abandon()) return std::nullopt;
      RenderNote(layer.instrument, note, samples);
    }
  }
  // The echo comes before the wrap, so repeats past the end of a loop land on its start too.
  ApplyEcho(description.echo, samples);
  FinishLength(description, frames, samples);
  rendered.peak = ApplyVolume(description.volume, samples);
  return rendered;
}

void WarnIfClipped(const RenderedSynth& rendered, std::string_view where) {
  if (rendered.peak <= 1.0f) return;
  LogWarning(std::string(where) + ": the mix peaks at " + std::to_string(rendered.peak) +
             " and is clipped; lower the layer volumes or the clip's volume");
}

std::vector<float> RenderSynth(const SynthDescription& description, std::string_view where) {
  RenderedSynth rendered = *RenderSynthSilently(description);
  WarnIfClipped(rendered, where);
  // Without the move the vector would be copied, since it is a member of the local and not the
  // local itself.
  return std::move(rendered.samples);
}

}  // namespace engine

#pragma once
// A synthesised clip, as read from its .json description (docs/audio.md has the file format) and
// resolved to absolute times: layers of notes, each layer played by one instrument. The reader
// (SynthDescriptionReader.h) makes it; the renderer (SynthRenderer.h) turns it into samples.
// Times are seconds, frequencies hertz, pitch offsets semitones.
#include <cstdint>
#include <vector>

namespace engine {

enum class Waveform { Sine, Triangle, Square, Saw, Noise };
enum class FilterKind { None, LowPass, HighPass, BandPass };

// Attack, decay and release in seconds; sustain is a level 0..1 held until the note is let go.
struct EnvelopeShape {
  float attack = 0.005f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.05f;
};

// A resonant filter whose cutoff glides from `cutoff` to `cutoffEnd` over the held note.
struct FilterShape {
  FilterKind kind = FilterKind::None;
  float cutoff = 1000.0f;
  float cutoffEnd = 1000.0f;
  float resonance = 0.707f;  // Q; 0.707 is flat, higher rings at the cutoff
};

// A sine partial: `ratio` times the note's frequency at `amplitude`.
struct Partial {
  float ratio = 1.0f;
  float amplitude = 1.0f;
};

struct Instrument {
  Waveform wave = Waveform::Sine;
  float duty = 0.5f;                        // square: share of the cycle that is high
  std::vector<Partial> partials = std::vector<Partial>(1);  // sine: the partials summed
  EnvelopeShape envelope;
  FilterShape filter;
  float bend = 0.0f;        // pitch slide over `bendTime`, semitones
  float bendTime = -1.0f;   // seconds; below 0: the note's held length
  float vibratoRate = 0.0f;   // hertz
  float vibratoDepth = 0.0f;  // semitones
  float volume = 1.0f;
  uint32_t seed = 1;        // noise: the same seed gives the same noise
};

struct NoteEvent {
  double start = 0.0;    // seconds from the clip's start
  double held = 0.0;     // seconds until the note is let go (its release follows)
  float frequency = 440.0f;
  float velocity = 1.0f;
};

struct SynthLayer {
  Instrument instrument;
  std::vector<NoteEvent> notes;
  double end = 0.0;  // where the layer's last beat slot (or tone) ends, release not counted
};

struct EchoShape {
  float delay = 0.0f;     // seconds; 0 = no echo
  float feedback = 0.3f;  // share of each repeat fed into the next, 0..0.95
  float mix = 0.3f;       // level of the repeats against the dry sound
};

struct SynthDescription {
  std::vector<SynthLayer> layers;
  float volume = 1.0f;
  double length = -1.0;   // seconds; below 0: worked out (docs/audio.md)
  bool loopable = false;  // tails that ring past the end wrap onto the start
  EchoShape echo;
};

}  // namespace engine

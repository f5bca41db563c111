/*
 * Reads the JSON text of a synthesised clip into a SynthDescription, turning beats into seconds
 * and note names into hertz. ReadSynthDescription takes the clip-wide fields, then gives each
 * layer object to ReadLayer, which reads the instrument, builds one Pattern from a note sequence
 * or a single tone, and lays copies of it along the clip. The helpers write a field when it is
 * present and valid, so defaults set beforehand stand otherwise. Problems are logged and reading
 * goes on; nullopt comes back when the text is not a JSON object or has no filled list of layers.
 */
#include "engine/audio/SynthDescriptionReader.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/NoteNotation.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
using nlohmann::json;

// Keeps a clip (and the memory of its load) within what a game sound or a music loop needs.
constexpr double kLongestClipSeconds = 120.0;
// Counted per layer, with its repeats included.
constexpr size_t kMostNotes = 20000;

const char* const kClipFields[] = {"comment", "layers", "tempo", "volume", "length", "loopable", "echo"};
const char* const kLayerFields[] = {"comment", "wave",  "duty",   "partials", "envelope", "filter",
                                    "bend",    "bendTime", "vibrato", "volume", "seed",  "frequency",
                                    "note",    "duration", "notes", "tempo",   "gate",   "transpose",
                                    "at",      "repeat",  "every"};

// Reads typed fields and logs problems under the clip's name. The at argument of its methods is
// the path of the object within the clip, such as "layers[0].envelope.", and ends in a dot because
// the key is appended to it. where_ is a view, so its text must outlive the Reader.
class Reader {
 public:
  explicit Reader(std::string_view where) : where_(where) {}

  void Error(const std::string& field, const std::string& what) const {
    LogError(std::string(where_) + ": " + field + ": " + what);
  }
  void Warning(const std::string& field, const std::string& what) const {
    LogWarning(std::string(where_) + ": " + field + ": " + what);
  }

  // Catches misspelt fields, which would otherwise leave the default in place without a word.
  template <size_t N>
  void CheckKnown(const json& object, const std::string& at, const char* const (&known)[N]) const {
    for (const auto& [key, value] : object.items()) {
      if (std::find_if(std::begin(known), std::end(known), [&](const char* name) { return key == name; }) ==
          std::end(known)) {
        Warning(at + key, "unknown field, ignored (docs/audio.md lists the fields)");
      }
    }
  }

  // A number in [low, high] into `out`; absent keeps `out`; anything else is reported.
  template <class T>
  void Number(const json& object, const char* key, const std::string& at, T& out, double low, double high) const {
    const auto found = object.find(key);
    if (found == object.end()) return;
    // The type is tested first because get<double>() throws on a value such as a string.
    if (!found->is_number() || found->get<double>() < low || found->get<double>() > high) {
      Error(at + key, "expected a number from " + Format(low) + " to " + Format(high));
      return;
    }
    // For a whole-number target the cast drops the fraction, so 2.5 is stored as 2 with no error
    // from here.
    out = static_cast<T>(found->get<double>());
  }

  void Bool(const json& object, const char* key, const std::string& at, bool& out) const {
    const auto found = object.find(key);
    if (found == object.end()) return;
    if (!found->is_boolean()) {
      Error(at + key, "expected true or false");
      return;
    }
    out = found->get<bool>();
  }

  // An object under `key`, or null (reporting anything that is not an object).
  const json* Object(const json& object, const char* key, const std::string& at) const {
    const auto found = object.find(key);
    if (found == object.end()) return nullptr;
    if (!found->is_object()) {
      Error(at + key, "expected an object");
      return nullptr;
    }
    return &*found;
  }

  // Strips the padding of std::to_string for messages: 400.000000 becomes "400." and then "400",
  // and 0.050000 becomes "0.05". The point stops the search, so zeros before it survive.
  static std::string Format(double value) {
    std::string text = std::to_string(value);
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.') text.pop_back();
    return text;
  }

 private:
  std::string_view where_;
};

// A value that is not a string matches no name and ends at the same error as an unknown one; the
// instrument keeps its wave.
void ReadWave(const Reader& reader, const json& layer, const std::string& at, Instrument& instrument) {
  const auto found = layer.find("wave");
  if (found == layer.end()) return;
  static const std::pair<const char*, Waveform> kWaves[] = {{"sine", Waveform::Sine},
                                                            {"triangle", Waveform::Triangle},
                                                            {"square", Waveform::Square},
                                                            {"saw", Waveform::Saw},
                                                            {"noise", Waveform::Noise}};
  for (const auto& [name, wave] : kWaves) {
    if (found->is_string() && found->get<std::string>() == name) {
      instrument.wave = wave;
      return;
    }
  }
  reader.Error(at + "wave", "expected one of sine, triangle, square, saw, noise");
}

// Bad pairs are reported by index and skipped, and the good ones replace the default list as a
// whole. If none is good the default single partial stays, so a sine still has something to sum.
void ReadPartials(const Reader& reader, const json& layer, const std::string& at, Instrument& instrument) {
  const auto found = layer.find("partials");
  if (found == layer.end()) return;
  if (instrument.wave != Waveform::Sine) reader.Warning(at + "partials", "only the sine wave has partials");
  std::vector<Partial> partials;
  const bool isList = found->is_array() && !found->empty();
  for (size_t i = 0; isList && i < found->size(); ++i) {
    const json& pair = (*found)[i];
    const bool valid = pair.is_array() && pair.size() == 2 && pair[0].is_number() && pair[1].is_number() &&
                       pair[0].get<double>() > 0.0 && pair[0].get<double>() <= 64.0 &&
                       pair[1].get<double>() >= 0.0 && pair[1].get<double>() <= 4.0;
    if (!valid) {
      reader.Error(at + "partials[" + std::to_string(i) + "]",
                   "expected [ratio, amplitude] with a ratio above 0 up to 64 and an amplitude from 0 to 4");
      continue;
    }
    partials.push_back(Partial{pair[0].get<float>(), pair[1].get<float>()});
  }
  if (!isList) reader.Error(at + "partials", "expected a list of [ratio, amplitude] pairs");
  if (!partials.empty()) instrument.partials = std::move(partials);
}

void ReadEnvelope(const Reader& reader, const json& layer, const std::string& at, EnvelopeShape& envelope) {
  const json* object = reader.Object(layer, "envelope", at);
  if (!object) return;
  const std::string inside = at + "envelope.";
  static const char* const kKnown[] = {"attack", "decay", "sustain", "release"};
  reader.CheckKnown(*object, inside, kKnown);
  reader.Number(*object, "attack", inside, envelope.attack, 0.0, 30.0);
  reader.Number(*object, "decay", inside, envelope.decay, 0.0, 30.0);
  reader.Number(*object, "sustain", inside, envelope.sustain, 0.0, 1.0);
  reader.Number(*object, "release", inside, envelope.release, 0.0, 30.0);
}

void ReadFilter(const Reader& reader, const json& layer, const std::string& at, FilterShape& filter) {
  const json* object = reader.Object(layer, "filter", at);
  if (!object) return;
  const std::string inside = at + "filter.";
  static const char* const kKnown[] = {"type", "cutoff", "cutoffEnd", "resonance"};
  reader.CheckKnown(*object, inside, kKnown);
  static const std::pair<const char*, FilterKind> kKinds[] = {
      {"lowpass", FilterKind::LowPass}, {"highpass", FilterKind::HighPass}, {"bandpass", FilterKind::BandPass}};
  const auto type = object->find("type");
  for (const auto& [name, kind] : kKinds) {
    if (type != object->end() && type->is_string() && type->get<std::string>() == name) filter.kind = kind;
  }
  // A missing, misspelt or non-string type ends here with the kind still None, and the cutoff and
  // resonance are not read.
  if (filter.kind == FilterKind::None) {
    reader.Error(inside + "type", "expected one of lowpass, highpass, bandpass");
    return;
  }
  reader.Number(*object, "cutoff", inside, filter.cutoff, 20.0, 20000.0);
  // Set between the two reads so that a filter without cutoffEnd does not glide: cutoff 500 alone
  // gives 500 to 500, not 500 to the default 1000.
  filter.cutoffEnd = filter.cutoff;
  reader.Number(*object, "cutoffEnd", inside, filter.cutoffEnd, 20.0, 20000.0);
  reader.Number(*object, "resonance", inside, filter.resonance, 0.1, 20.0);
}

void ReadVibrato(const Reader& reader, const json& layer, const std::string& at, Instrument& instrument) {
  const json* object = reader.Object(layer, "vibrato", at);
  if (!object) return;
  const std::string inside = at + "vibrato.";
  static const char* const kKnown[] = {"rate", "depth"};
  reader.CheckKnown(*object, inside, kKnown);
  reader.Number(*object, "rate", inside, instrument.vibratoRate, 0.0, 50.0);
  reader.Number(*object, "depth", inside, instrument.vibratoDepth, 0.0, 12.0);
}

Instrument ReadInstrument(const Reader& reader, const json& layer, const std::string& at, size_t index) {
  Instrument instrument;
  // Layers get different default seeds, 1 for the first and 2 for the second, so two noise layers
  // do not play the same noise. A seed field overrides this below.
  instrument.seed = static_cast<uint32_t>(index + 1);
  // Must come before ReadPartials, which looks at the wave to decide on its warning.
  ReadWave(reader, layer, at, instrument);
  reader.Number(layer, "duty", at, instrument.duty, 0.01, 0.99);
  ReadPartials(reader, layer, at, instrument);
  ReadEnvelope(reader, layer, at, instrument.envelope);
  ReadFilter(reader, layer, at, instrument.filter);
  reader.Number(layer, "bend", at, instrument.bend, -96.0, 96.0);
  // When absent this stays at -1, the mark for the note's held length; the range keeps a clip from
  // writing a negative value itself.
  reader.Number(layer, "bendTime", at, instrument.bendTime, 0.0, 30.0);
  ReadVibrato(reader, layer, at, instrument);
  reader.Number(layer, "volume", at, instrument.volume, 0.0, 4.0);
  // The upper limit is the largest uint32_t, which a double holds exactly, so the cast cannot
  // overflow.
  reader.Number(layer, "seed", at, instrument.seed, 0.0, 4294967295.0);
  return instrument;
}

// The notes string, or a list of strings (one a bar, say) read as one line.
std::optional<std::string> NotesText(const Reader& reader, const json& notes, const std::string& at) {
  if (notes.is_string()) return notes.get<std::string>();
  std::string text;
  bool valid = notes.is_array();
  // The loop also runs over an object or a lone number, but valid is already false then and
  // nothing is appended. An empty list is valid and gives an empty text, hence no notes.
  for (const json& part : notes) {
    valid = valid && part.is_string();
    // The space keeps neighbours apart: "C4" and "E4" become "C4 E4 ", not the bad token "C4E4".
    // Later strings are not appended once one part has proved wrong.
    if (valid) text += part.get<std::string>() + " ";
  }
  if (!valid) {
    reader.Error(at + "notes", "expected a string of notes or a list of such strings");
    return std::nullopt;
  }
  return text;
}

// One pass of a layer, which ReadLayer copies once per repeat. The length counts rests and the
// gaps left by the gate, so copies spaced by it stay on the beat.
struct Pattern {
  std::vector<NoteEvent> notes;  // from 0
  double length = 0.0;           // seconds of the pattern's beat slots
};

// Lays the notes end to end, giving each parsed token a slot of its beats times 60 / tempo
// seconds. At tempo 120 a beat is 0.5 s, so "C4 -:2 E4" starts C4 at 0 and E4 at 1.5, with a
// length of 2.
Pattern ReadSequence(const Reader& reader, const json& layer, const std::string& at, float clipTempo) {
  Pattern pattern;
  float tempo = clipTempo;
  float gate = 1.0f;
  float transpose = 0.0f;
  float hitFrequency = 440.0f;
  reader.Number(layer, "tempo", at, tempo, 20.0, 400.0);
  reader.Number(layer, "gate", at, gate, 0.05, 1.0);
  reader.Number(layer, "transpose", at, transpose, -48.0, 48.0);
  reader.Number(layer, "frequency", at, hitFrequency, 1.0, 20000.0);
  // The const operator[] needs the key to exist; ReadLayer comes here only after contains("notes")
  // has said so.
  const std::optional<std::string> text = NotesText(reader, layer["notes"], at);
  // Unusable notes give an empty pattern of length 0, and the layer stays in the clip without
  // notes.
  if (!text) return pattern;
  const double secondsPerBeat = 60.0 / tempo;
  // Transpose 12 gives a factor of 2 and -12 gives 0.5. It multiplies x hits as well as pitches.
  const float pitchFactor = std::pow(2.0f, transpose / 12.0f);
  const auto report = [&](const std::string& what) { reader.Error(at + "notes", what); };
  for (const ParsedNote& note : ParseNotes(*text, hitFrequency, report)) {
    const double slot = note.beats * secondsPerBeat;
    for (float frequency : note.frequencies) {
      // Chord notes share one start. The gate shortens the held time but not the slot: at 0.5 a
      // slot of 0.5 s is held for 0.25 s, and the next note still starts 0.5 s later.
      pattern.notes.push_back(NoteEvent{pattern.length, slot * gate, frequency * pitchFactor, note.velocity});
    }
    pattern.length += slot;
  }
  return pattern;
}

// Builds a pattern of one note that is as long as the tone is held. With no fields given that is
// 440 Hz for 0.25 s.
Pattern ReadTone(const Reader& reader, const json& layer, const std::string& at) {
  NoteEvent tone;
  tone.held = 0.25;
  reader.Number(layer, "frequency", at, tone.frequency, 1.0, 20000.0);
  reader.Number(layer, "duration", at, tone.held, 0.001, kLongestClipSeconds);
  // Read after frequency so that it overrides it; a bad note is reported and leaves the frequency
  // as it was.
  if (const auto note = layer.find("note"); note != layer.end()) {
    const std::optional<float> frequency = note->is_string() ? PitchFrequency(note->get<std::string>()) : std::nullopt;
    if (frequency) tone.frequency = *frequency;
    else reader.Error(at + "note", "expected a pitch like A4, C#5 or Bb3");
  }
  if (layer.contains("frequency") && layer.contains("note")) reader.Warning(at + "frequency", "both frequency and note given; note wins");
  float transpose = 0.0f;
  reader.Number(layer, "transpose", at, transpose, -48.0, 48.0);
  tone.frequency *= std::pow(2.0f, transpose / 12.0f);
  return Pattern{{tone}, tone.held};
}

// Reads the instrument, then the pattern, then where its copies go. The pattern must be ready
// before the placement, because its length is the default distance between copies.
SynthLayer ReadLayer(const Reader& reader, const json& layer, size_t index, float clipTempo) {
  const std::string at = "layers[" + std::to_string(index) + "].";
  reader.CheckKnown(layer, at, kLayerFields);
  SynthLayer result;
  result.instrument = ReadInstrument(reader, layer, at, index);
  const bool sequence = layer.contains("notes");
  if (sequence && (layer.contains("note") || layer.contains("duration"))) {
    reader.Warning(at + "notes", "a layer with notes takes no note or duration; they are ignored");
  }
  if (!sequence) {
    for (const char* key : {"tempo", "gate"}) {
      if (layer.contains(key)) reader.Warning(at + key, "only a layer with notes has this; ignored");
    }
  }
  Pattern pattern = sequence ? ReadSequence(reader, layer, at, clipTempo) : ReadTone(reader, layer, at);
  double start = 0.0;
  int repeat = 1;
  double every = pattern.length;
  reader.Number(layer, "at", at, start, 0.0, kLongestClipSeconds);
  reader.Number(layer, "repeat", at, repeat, 1.0, 1000.0);
  reader.Number(layer, "every", at, every, 0.001, kLongestClipSeconds);
  // Number has already cut 2.5 to 2, so the type is tested here; the error is logged and the layer
  // still repeats twice.
  if (layer.contains("repeat") && !layer["repeat"].is_number_integer()) reader.Error(at + "repeat", "expected a whole number");
  for (int r = 0; r < repeat; ++r) {
    // Compares with the room left, which cannot drop below zero because a copy is added only if it
    // fits whole. With 6000 notes a pass, three copies make 18000 and the fourth is dropped, as
    // 6000 is more than 2000.
    if (pattern.notes.size() > kMostNotes - result.notes.size()) {
      reader.Error(at + "notes", "more than " + std::to_string(kMostNotes) + " notes in one layer; the rest are dropped");
      break;
    }
    // Multiplied out from r, not summed, so rounding does not build up: at 1 and every 0.5 put the
    // third copy at 2.
    const double offset = start + r * every;
    for (NoteEvent note : pattern.notes) {
      note.start += offset;
      result.notes.push_back(note);
    }
    // Ends up as the end of the last copy placed, counted in beat slots, so a rest at the end of
    // the pattern is included.
    result.end = offset + pattern.length;
  }
  return result;
}

// The smallest delay accepted is 0.001, so writing 0 is reported as an error, though the delay
// then keeps its default of 0, which means no echo.
void ReadEcho(const Reader& reader, const json& clip, EchoShape& echo) {
  const json* object = reader.Object(clip, "echo", "");
  if (!object) return;
  static const char* const kKnown[] = {"delay", "feedback", "mix"};
  reader.CheckKnown(*object, "echo.", kKnown);
  reader.Number(*object, "delay", "echo.", echo.delay, 0.001, 2.0);
  reader.Number(*object, "feedback", "echo.", echo.feedback, 0.0, 0.95);
  reader.Number(*object, "mix", "echo.", echo.mix, 0.0, 1.0);
}
}  // namespace

std::optional<SynthDescription> ReadSynthDescription(std::string_view text, std::string_view where) {
  const Reader reader(where);
  // The false turns exceptions off, so a syntax error gives a discarded value for the test below.
  const json clip = json::parse(text, nullptr, false);
  if (clip.is_discarded() || !clip.is_object()) {
    LogError(std::string(where) + ": not a JSON object; a synthesised clip is {\"layers\": [...]} (docs/audio.md)");
    return std::nullopt;
  }
  const auto layers = clip.find("layers");
  if (layers == clip.end() || !layers->is_array() || layers->empty()) {
    reader.Error("layers", "expected a list of at least one layer");
    return std::nullopt;
  }
  reader.CheckKnown(clip, "", kClipFields);
  SynthDescription description;
  float tempo = 120.0f;
  // Read before the layers, since a layer without a tempo of its own takes this one.
  reader.Number(clip, "tempo", "", tempo, 20.0, 400.0);
  reader.Number(clip, "volume", "", description.volume, 0.0, 4.0);
  reader.Number(clip, "length", "", description.length, 0.001, kLongestClipSeconds);
  reader.Bool(clip, "loopable", "", description.loopable);
  ReadEcho(reader, clip, description.echo);
  // A bad entry is skipped but still counted, so messages and default seeds follow the position in
  // the list: with layers[0] bad, layers[1] still gets seed 2. If no entry is an object, the
  // description is returned with no layers.
  for (size_t i = 0; i < layers->size(); ++i) {
    if (!(*layers)[i].is_object()) {
      reader.Error("layers[" + std::to_string(i) + "]", "expected an object");
      continue;
    }
    description.layers.push_back(ReadLayer(reader, (*layers)[i], i, tempo));
  }
  return description;
}

}  // namespace engine

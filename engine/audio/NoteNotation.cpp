/*
 * Turns a line of note text into frequencies, lengths in beats and velocities. ParseNotes splits
 * the text at white space and gives each token to ParseToken, which cuts off the velocity, then
 * the beats, and passes the rest to PitchFrequency, one call per chord note. A failure comes back
 * as an empty optional and is reported in ParseNotes, so a bad token costs only itself.
 */
#include "engine/audio/NoteNotation.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace engine {

namespace {
std::optional<double> ParseNumber(std::string_view text) {
  double value = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must fill the text: "0.5s" stops at the s and is refused, as is an empty text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A decimal or a fraction "a/b", above zero.
std::optional<double> ParseBeats(std::string_view text) {
  const size_t slash = text.find('/');
  // Without a slash, the position is npos and substr takes the whole text. "1/4" gives 0.25, while
  // "1/0" gives nothing.
  std::optional<double> beats = ParseNumber(text.substr(0, slash));
  if (beats && slash != std::string_view::npos) {
    const std::optional<double> divisor = ParseNumber(text.substr(slash + 1));
    beats = divisor && *divisor > 0.0 ? std::optional(*beats / *divisor) : std::nullopt;
  }
  if (beats && *beats <= 0.0) return std::nullopt;
  return beats;
}

std::vector<std::string_view> SplitTokens(std::string_view text) {
  std::vector<std::string_view> tokens;
  size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
    size_t end = at;
    while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    // White space at the end of the text leaves end equal to at, and this test keeps that from
    // becoming an empty token.
    if (end > at) tokens.push_back(text.substr(at, end - at));
    at = end;
  }
  return tokens;
}

std::optional<ParsedNote> ParseToken(std::string_view token, float hitFrequency) {
  ParsedNote note;
  const size_t at = token.find('@');
  if (at != std::string_view::npos) {
    const std::optional<double> velocity = ParseNumber(token.substr(at + 1));
    if (!velocity || *velocity < 0.0) return std::nullopt;
    note.velocity = static_cast<float>(*velocity);
    token = token.substr(0, at);
  }
  const size_t colon = token.find(':');
  if (colon != std::string_view::npos) {
    const std::optional<double> beats = ParseBeats(token.substr(colon + 1));
    if (!beats) return std::nullopt;
    note.beats = *beats;
    token = token.substr(0, colon);
  }
  // A rest has no frequencies but keeps its beats, so it still takes up time in a sequence.
  if (token == "-") return note;
  if (token == "x") {
    note.frequencies.push_back(hitFrequency);
    return note;
  }
  size_t start = 0;
  // The <= gives a token that ends in '+' one more round: "C4+" then yields an empty pitch, which
  // is refused. A plain "C4" sets start to 3, past its size of 2, and ends.
  while (start <= token.size()) {
    const size_t plus = std::min(token.find('+', start), token.size());
    const std::optional<float> frequency = PitchFrequency(token.substr(start, plus - start));
    if (!frequency) return std::nullopt;
    note.frequencies.push_back(*frequency);
    start = plus + 1;
  }
  return note;
}
}  // namespace

std::optional<float> PitchFrequency(std::string_view pitch) {
  static constexpr int kSemitoneOfLetter[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (pitch.size() < 2 || pitch[0] < 'A' || pitch[0] > 'G') return std::nullopt;
  int semitone = kSemitoneOfLetter[pitch[0] - 'A'];
  size_t at = 1;
  // The semitone may leave 0..11, which the sum below absorbs: Cb4 gives 5 * 12 - 1 = 59, the same
  // note as B3.
  if (pitch[at] == '#' || pitch[at] == 'b') semitone += pitch[at++] == '#' ? 1 : -1;
  int octave = 0;
  const auto [end, error] = std::from_chars(pitch.data() + at, pitch.data() + pitch.size(), octave);
  if (error != std::errc() || end != pitch.data() + pitch.size() || at == pitch.size() || octave < -1 ||
      octave > 9) {
    return std::nullopt;
  }
  const int midi = (octave + 1) * 12 + semitone;  // C4 = 60, A4 = 69
  // Twelve steps double the frequency: C#5 is 73, four steps above A4, so about 554.4 Hz.
  return static_cast<float>(440.0 * std::pow(2.0, (midi - 69) / 12.0));
}

std::vector<ParsedNote> ParseNotes(std::string_view text, float hitFrequency,
                                   const std::function<void(const std::string&)>& error) {
  std::vector<ParsedNote> notes;
  for (std::string_view token : SplitTokens(text)) {
    if (std::optional<ParsedNote> note = ParseToken(token, hitFrequency)) {
      notes.push_back(std::move(*note));
    } else {
      error("bad note '" + std::string(token) +
            "': write PITCH[:BEATS][@VELOCITY] like C#5:0.5, a chord like C4+E4+G4:2, x for a hit or - for a rest");
    }
  }
  return notes;
}

}  // namespace engine

/*
 * Computes the level of a note from its age alone, with no stored state: HeldLevel covers attack,
 * decay and sustain, and EnvelopeLevel adds the release.
 */
#include "engine/audio/Envelope.h"

namespace engine {

namespace {
double Ease(double fraction) { return (1.0 - fraction) * (1.0 - fraction); }

double HeldLevel(const EnvelopeShape& shape, double seconds) {
  // An attack of 0 fails this test, so the division by zero is not reached; decay works alike.
  if (seconds < shape.attack) return seconds / shape.attack;
  const double intoDecay = seconds - shape.attack;
  if (intoDecay < shape.decay) return shape.sustain + (1.0 - shape.sustain) * Ease(intoDecay / shape.decay);
  return shape.sustain;
}
}  // namespace

float EnvelopeLevel(const EnvelopeShape& shape, double seconds, double held) {
  if (seconds < 0.0) return 0.0f;
  if (seconds < held) return static_cast<float>(HeldLevel(shape, seconds));
  const double intoRelease = seconds - held;
  if (intoRelease >= shape.release) return 0.0f;
  // The release starts from the level reached when the note is let go: attack 0.1 and held 0.05
  // fade from 0.5.
  return static_cast<float>(HeldLevel(shape, held) * Ease(intoRelease / shape.release));
}

}  // namespace engine

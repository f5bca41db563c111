/*
 * Stamps each buzz from the shared TimeState, which must outlive the Vibrator.
 */
#include "engine/audio/Vibrator.h"

namespace engine {

void Vibrator::Vibrate() { calls_.push_back(VibrationCall{time_.frameCount, time_.unscaledTime}); }

}  // namespace engine

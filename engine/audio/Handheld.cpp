/*
 * Passes a vibration request on to the current Runtime's audio module.
 */
#include "engine/audio/Handheld.h"

#include "engine/audio/AudioModule.h"

namespace engine {

void Handheld::Vibrate() { Audio().vibrator.Vibrate(); }

}  // namespace engine

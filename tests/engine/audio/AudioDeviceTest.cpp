// The sound card opens on a thread of its own beside the start; the first mix takes it, and why
// there is none is logged then, on the main thread. The game mixes the same either way.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/audio/AudioModule.h"
#include "engine/time/TimeState.h"
#include "tests/support/LogCapture.h"

namespace engine::testing {
namespace {

struct DeviceCase {
  const char* name;
  const char* driver;  // SDL's audio driver
  bool opens;
  const char* warning;  // logged when it does not
};

TEST(AudioDeviceTest, TheDeviceOpensBesideTheStartAndTheFirstMixTakesIt) {
  const DeviceCase cases[] = {
      {"a driver with a device", "dummy", true, ""},
      {"no such driver", "no-such-driver", false, "No audio: SDL cannot start its audio"},
  };
  for (const DeviceCase& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_SetHint(SDL_HINT_AUDIODRIVER, c.driver);
    LogCapture log;
    TimeState time;
    {
      AudioModule audio(time, true);
      audio.Advance(0.05);
      EXPECT_EQ(audio.lastMix().size(), 2u * 2400u);
      EXPECT_EQ(audio.hasDevice(), c.opens);
    }
    if (c.opens) {
      EXPECT_TRUE(log.MessagesAt(LogLevel::Warning).empty());
    } else {
      EXPECT_EQ(log.CountLogged(c.warning), 1);
    }
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
  }
}

}  // namespace
}  // namespace engine::testing

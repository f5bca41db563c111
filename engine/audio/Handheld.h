#pragma once
// Handheld: the phone's platform calls, as the game's code makes them.
namespace engine {

class Handheld {
 public:
  // One short vibration of the device (recorded on the desktop: Audio().vibrator).
  static void Vibrate();
};

}  // namespace engine

#pragma once
// SdlAudioDevice: the sound card, fed by queueing the frame's mixed samples (SDL_QueueAudio), so
// the mixer runs on the main thread with the frame clock and SDL's audio thread only copies.
// The queue is kept a little ahead of the card (about 40 ms) so that uneven frames do not gap:
// when it runs dry (the first frame, a long hitch) that much silence goes first; when it has
// grown past 200 ms (the frame clock ran ahead of the card) the stale part is dropped.
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

class SdlAudioDevice {
 public:
  struct Opened {
    std::unique_ptr<SdlAudioDevice> device;  // null when there is none
    std::string warning;                     // why there is none, for the log
  };
  // The default output opened in the mixer's format. Logs nothing, so it may run on a thread of
  // its own beside the main thread's start (SDL's audio is started on that thread).
  static Opened Open();
  ~SdlAudioDevice();
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  // `frames` interleaved stereo float frames.
  void Submit(const float* samples, int frames);

 private:
  explicit SdlAudioDevice(uint32_t device) : device_(device) {}
  uint32_t device_;
};

}  // namespace engine

#pragma once
// AudioSource: plays clips on its object. `Play` plays `clip` from its start (again, if it was
// playing); `PlayOneShot` adds a sound that overlaps whatever the source is already playing.
// The sounds move on with the frame clock (docs/audio.md): unscaled, so a time scale of 0 does not
// stop them; only the global pause (Audio().pause) does.
//
// Rules: `volume`, `loop` and `mute` are read at every mix, so changing them acts at once; a new
// `clip` is used by the next Play. A muted source keeps playing silently. `isPlaying` is true while
// any of its sounds plays and the source is not paused; it turns false when the last one ends.
// Pause holds every sound of the source (including one-shots started while paused) until
// UnPause, Play or Stop. Deactivating, disabling or destroying the source stops it. Only an active
// and enabled source plays; Play and PlayOneShot on any other, or without a clip, log a warning.
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
 public:
  std::shared_ptr<AudioClip> clip;
  float volume = 1.0f;       // 0..1
  bool loop = false;         // Play's clip starts over at its end
  bool mute = false;
  bool playOnAwake = true;   // Play whenever the source becomes active and enabled, if it has a clip

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  void PlayOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);

  bool isPlaying() const;
  // Seconds into the clip of Play; 0 when it is not playing.
  float time() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioModule;
  // At each mix: adds `frames` of this source's sound, at `masterVolume`, to the interleaved
  // stereo `out` and moves its sounds on. False once it has nothing left to play.
  bool Mix(float* out, int frames, float masterVolume);
  bool CanStart(std::string_view what, const AudioClip* sound) const;
  void Started(const AudioClip& sound);

  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
  bool paused_ = false;
  bool mixed_ = false;  // in the audio module's list of sounding sources
};

}  // namespace engine

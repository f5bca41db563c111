#pragma once
// QRVSoundManagement: plays short sound effects by name from a table filled in the editor. It
// stands on one long-lived object (the loading scene's) and is reached through `instance()`;
// the first one created stays for the game's life, and every later copy removes its own object
// at creation, so its table is never used.
//
// Each entry gets an audio source of its own at creation, so different names can sound at once
// while one name never overlaps itself. Play of a looping entry that is already playing leaves
// it undisturbed (a scrub sound asked for on every drag step starts once); Play of a one-shot
// entry restarts it. It has no volume or mute setting of its own: AudioManager's effect mute
// does not silence it.
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

namespace game {

// One entry of the table (editor data, except `source`).
struct QRVSound {
  std::string name;  // compared exactly (case-sensitive); the first entry of a name wins
  std::shared_ptr<engine::AudioClip> clip;
  float volume = 1.0f;  // 0..1
  float pitch = 1.0f;   // kept, not applied: every entry plays at normal pitch
  bool loop = false;    // the source loops; a playing looping entry is not restarted
  bool playOnAwake = false;  // played on the player's first frame
  engine::Ref<engine::AudioSource> source;  // made at creation, one per entry
};

class QRVSoundManagement : public engine::Behaviour {
 public:
  // The live player, or null when none was created.
  static QRVSoundManagement* instance();

  std::vector<QRVSound> sounds;

  // A name not in the table logs the warning "Sound: <name> is not found" and plays nothing.
  void Play(const std::string& name);
  // Stops the entry's source; a name not in the table logs the same warning.
  void Stop(const std::string& name);

  void Awake() override;
  void Start() override;

 private:
  // The first entry named `name`; null (after the warning) when there is none.
  QRVSound* FindSound(const std::string& name);
};

}  // namespace game

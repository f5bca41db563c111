#pragma once
// AudioClip: a sound held whole in memory as float samples (-1..1) at the mixer's rate
// (AudioFormat.h), mono or stereo, interleaved. Loaded by path from a .wav file or from a .json
// synthesis description (docs/audio.md); immutable once made and shared by every source that
// plays it. A pending clip knows its length at once and gets its samples (a synthesis) when they
// are first read, on the main thread; Prepare() starts making them on a worker beforehand, for a
// clip that is about to play.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

class AudioClip : public Asset {
 public:
  // `samples` holds whole frames of `channels` (1 or 2) values each.
  static std::shared_ptr<AudioClip> Create(std::string name, int channels, std::vector<float> samples);
  // A clip of `frames` sample frames whose samples `collect` gives (making them, or waiting for
  // them if need be) when they are first read; what it gives is cut or padded with silence to
  // that length. `prepare` starts making them without waiting (Prepare()).
  static std::shared_ptr<AudioClip> CreatePending(std::string name, int channels, int64_t frames,
                                                  std::function<std::vector<float>()> collect,
                                                  std::function<void()> prepare = {});
  // Starts making a pending clip's samples off the main thread, so that its first play need not
  // wait for them; nothing when they are made or being made already.
  void Prepare() const;

  // The file name without its extension ("snap" for "audio/sfx/snap.json").
  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int frequency() const;           // sample frames per second
  int64_t samples() const { return frames_; }  // sample frames (per channel)
  float length() const;            // seconds
  const std::vector<float>& data() const {
    if (collect_) [[unlikely]] Collect();
    return data_;
  }

 private:
  AudioClip(std::string name, int channels, std::vector<float> samples);
  void Collect() const;

  std::string name_;
  int channels_;
  int64_t frames_;
  mutable std::vector<float> data_;
  mutable std::function<std::vector<float>()> collect_;  // set while the samples are pending
  mutable std::function<void()> prepare_;                 // set until Prepare() or the first read
};

}  // namespace engine

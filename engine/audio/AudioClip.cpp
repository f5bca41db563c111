#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cassert>

#include "engine/audio/AudioFormat.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int channels, std::vector<float> samples) {
  // std::make_shared cannot reach the private constructor.
  return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, std::move(samples)));
}

std::shared_ptr<AudioClip> AudioClip::CreatePending(std::string name, int channels, int64_t frames,
                                                 std::function<std::vector<float>()> collect,
                                                 std::function<void()> prepare) {
  std::shared_ptr<AudioClip> clip = Create(std::move(name), channels, {});
  clip->frames_ = std::max<int64_t>(frames, 0);
  clip->collect_ = std::move(collect);
  clip->prepare_ = std::move(prepare);
  return clip;
}

void AudioClip::Prepare() const {
  if (!prepare_) return;
  const std::function<void()> prepare = std::move(prepare_);
  prepare_ = nullptr;
  prepare();
}

void AudioClip::Collect() const {
  prepare_ = nullptr;
  const std::function<std::vector<float>()> collect = std::move(collect_);
  collect_ = nullptr;
  data_ = collect();
  data_.resize(static_cast<size_t>(frames_) * channels_, 0.0f);
}

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : name_(std::move(name)), channels_(channels), data_(std::move(samples)) {
  assert((channels_ == 1 || channels_ == 2) && "a clip is mono or stereo");
  // Five stereo values lose the last one, leaving 2 frames.
  data_.resize(data_.size() - data_.size() % channels_);  // whole frames only
  frames_ = static_cast<int64_t>(data_.size()) / channels_;
}

int AudioClip::frequency() const { return kMixerSampleRate; }

float AudioClip::length() const { return static_cast<float>(frames_) / static_cast<float>(kMixerSampleRate); }

}  // namespace engine

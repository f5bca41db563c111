#include "engine/ui/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RawImage.h"

namespace engine {

namespace {
[[maybe_unused]] const auto registration = RegisterType<VideoPlayer>("VideoPlayer")
                                               .Base<Behaviour>()
                                               .Field("clip", &VideoPlayer::clip)
                                               .Field("targetRawImage", &VideoPlayer::targetRawImage)
                                               .Field("isLooping", &VideoPlayer::isLooping)
                                               .Field("playOnAwake", &VideoPlayer::playOnAwake)
                                               .Method("Prepare", &VideoPlayer::Prepare)
                                               .Method("Play", &VideoPlayer::Play)
                                               .Method("Pause", &VideoPlayer::Pause)
                                               .Method("Stop", &VideoPlayer::Stop);
}  // namespace

void VideoPlayer::Awake() { Effects().Add(*this); }

void VideoPlayer::OnEnable() {
  if (playOnAwake && clip) Play();
}

void VideoPlayer::OnDisable() { Stop(); }

void VideoPlayer::Play() {
  if (!clip) {
    LogWarning("VideoPlayer on '" + name() + "': Play has no clip to play; set one");
    return;
  }
  if (playing_) return;
  AttachTexture();
  if (!paused_) time_ = 0.0;
  playing_ = true;
  paused_ = false;
  frame_ = -1;
  ShowFrameAt(time_);
}

void VideoPlayer::Prepare() {
  if (!clip) {
    LogWarning("VideoPlayer on '" + name() + "': Prepare has no clip to show; set one");
    return;
  }
  if (playing_ || paused_) return;
  AttachTexture();
  ShowFrameAt(0.0);
}

void VideoPlayer::AttachTexture() {
  if (!targetTexture) targetTexture = std::make_shared<RenderTexture>(clip->width(), clip->height());
  if (RawImage* image = targetRawImage.Get()) image->texture = targetTexture;
}

void VideoPlayer::Pause() {
  if (!playing_) return;
  playing_ = false;
  paused_ = true;
}

void VideoPlayer::Stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0.0;
  frame_ = -1;
  if (targetTexture) targetTexture->Clear(Color::clear());
}

void VideoPlayer::AdvanceEffect(float, float unscaledDeltaTime) {
  if (!playing_ || !clip) return;
  time_ += unscaledDeltaTime;
  const double length = clip->length();
  if (time_ >= length) {
    if (isLooping) {
      time_ = std::fmod(time_, length);
    } else {
      time_ = length;
      playing_ = false;
    }
    ShowFrameAt(time_);
    loopPointReached.Invoke(*this);  // last: a handler may play or stop it
    return;
  }
  ShowFrameAt(time_);
}

void VideoPlayer::ShowFrameAt(double seconds) {
  const int64_t frame = std::min(static_cast<int64_t>(std::floor(seconds * clip->frameRate() + 1e-9)), clip->frameCount() - 1);
  if (frame == frame_) return;
  frame_ = frame;
  clip->DrawFrame(frame, *targetTexture);
}

}  // namespace engine

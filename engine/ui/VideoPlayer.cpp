/*
 * Plays a clip by turning elapsed time into a frame number and drawing that frame into
 * targetTexture, which a RawImage can show. ShowFrameAt is the shared path for playing, preparing
 * and advancing; while playing, it also has a worker paint the next frame onto a separate canvas.
 * When that frame falls due it is copied, and the canvas returns through spare_ for reuse.
 */
#include "engine/ui/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Graphics.h"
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
bool SameShape(const Texture& a, const Texture& b) {
  return a.width() == b.width() && a.height() == b.height() && a.format() == b.format();
}
}  // namespace

void VideoPlayer::Awake() { Effects().Add(*this); }

void VideoPlayer::OnEnable() {
  // Runs at each enabling, not just the first; as OnDisable stops the player, playback then starts
  // from 0.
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
  // Only a pause keeps the position; after Stop or the end of a clip, playback starts over.
  if (!paused_) time_ = 0.0;
  playing_ = true;
  paused_ = false;
  // No frame has this number, so ShowFrameAt draws even if the same frame was shown before.
  // playing_ is already set, since painting ahead depends on it.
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
  // An existing texture is kept, whatever its size; only a missing one is made to fit the clip.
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
  ahead_ = {};
  if (targetTexture) targetTexture->Clear(Color::clear());
}

// The unnamed first argument is ignored: playback follows unscaled time.
void VideoPlayer::AdvanceEffect(float, float unscaledDeltaTime) {
  if (!playing_ || !clip) return;
  time_ += unscaledDeltaTime;
  const double length = clip->length();
  if (time_ >= length) {
    if (isLooping) {
      // The remainder keeps the overshoot: for a 10-second clip, 10.02 continues at 0.02.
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
  // The small addition guards against products just below a whole number: 0.29 * 100 computes as
  // 28.999999999999996 and would give frame 28. The upper bound matters at the very end: 10
  // seconds at 30 frames per second is 300, but the last of 300 frames is 299.
  const int64_t frame = std::min(static_cast<int64_t>(std::floor(seconds * clip->frameRate() + 1e-9)), clip->frameCount() - 1);
  if (frame == frame_) return;
  frame_ = frame;
  // A skipped frame, a jump in time or a new clip makes the prepared picture the wrong one; it is
  // then dropped and the frame drawn here.
  const bool paintedAhead = ahead_.painted.valid() && ahead_.clip == clip && ahead_.frame == frame;
  if (paintedAhead) spare_ = ahead_.painted.Get();
  ahead_ = {};
  if (paintedAhead && SameShape(*spare_, *targetTexture)) {
    Graphics::CopyTexture(*spare_, *targetTexture);
  } else {
    clip->DrawFrame(frame, *targetTexture);
  }
  if (playing_ && frame + 1 < clip->frameCount()) PaintAhead(frame + 1);
}

void VideoPlayer::PaintAhead(int64_t frame) {
  clip->ReadyPicturesOf(frame);
  // The move empties spare_, so this canvas has no second user while the worker draws on it.
  std::shared_ptr<RenderTexture> canvas = std::move(spare_);
  if (!canvas || !SameShape(*canvas, *targetTexture)) {
    canvas = std::make_shared<RenderTexture>(targetTexture->width(), targetTexture->height(), targetTexture->format());
  }
  ahead_.clip = clip;
  ahead_.frame = frame;
  // Due within a few frames: started before work that can wait, such as sounds not yet played.
  ahead_.painted = WorkerPool::Shared().Submit(
      [clip = ahead_.clip, frame, canvas = std::move(canvas)] {
        // The job uses its own copies of the clip handle, frame number and canvas, so it does not
        // depend on the player's fields.
        clip->DrawFrame(frame, *canvas);
        return canvas;
      },
      WorkerPool::Need::ThisFrame);
}

}  // namespace engine

#pragma once
// VideoPlayer: plays a VideoClip into a RenderTexture, which a RawImage shows. The texture is
// `targetTexture`, or, when that is empty, one the player makes at the clip's size the first
// time it plays; each Play hands it to `targetRawImage` (when set) as that image's texture.
//
// Prepare hands the texture to the image and shows the first frame without playing, so a surface
// fading in before the video starts shows the video, not a blank.
// Time runs at frame step 7 (EffectsModule) on unscaled time, so a paused game does not hold a
// finale. Play starts from the beginning, or goes on after Pause (a playing player goes on), and
// shows its frame at once.
// While it plays, the frame after the one shown is painted ahead on a worker thread and copied
// in when its time comes (the same pixels as painted then), so a frame that shows a new video
// picture does not wait for its painting.
// At the end loopPointReached is raised; then a looping player starts over, and any other stops
// on its last frame (isPlaying false). Stop goes back to 0 and clears the texture to transparent.
// With playOnAwake it plays each time it becomes active and enabled (when it has a clip);
// deactivating or disabling it stops it. Play without a clip logs a warning.
// Scene fields: clip (path), targetRawImage, isLooping, playOnAwake (targetTexture is set in
// code; a copy made by Instantiate makes its own).
#include <cstdint>
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/WorkerPool.h"
#include "engine/render/EffectsModule.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/VideoClip.h"

namespace engine {

class RawImage;

class VideoPlayer : public Behaviour, public TimedEffect {
 public:
  std::shared_ptr<VideoClip> clip;
  std::shared_ptr<RenderTexture> targetTexture;
  Ref<RawImage> targetRawImage;
  bool isLooping = false;
  bool playOnAwake = true;
  Event<VideoPlayer&> loopPointReached;

  void Prepare();
  void Play();
  void Pause();
  void Stop();

  bool isPlaying() const { return playing_; }
  bool isPaused() const { return paused_; }
  double time() const { return time_; }  // seconds
  int64_t frame() const { return frame_; }  // the frame shown; -1 before the first
  double length() const { return clip ? clip->length() : 0.0; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void AdvanceEffect(float deltaTime, float unscaledDeltaTime) override;

 private:
  // The next frame painted ahead: which clip and frame, and the texture it is painted into.
  struct AheadFrame {
    std::shared_ptr<const VideoClip> clip;
    int64_t frame = -1;
    PooledWork<std::shared_ptr<RenderTexture>> painted;
  };

  void ShowFrameAt(double seconds);
  void PaintAhead(int64_t frame);
  void AttachTexture();

  bool playing_ = false;
  bool paused_ = false;
  double time_ = 0.0;
  int64_t frame_ = -1;
  AheadFrame ahead_;
  std::shared_ptr<RenderTexture> spare_;  // the texture the last frame painted ahead came in
};

}  // namespace engine

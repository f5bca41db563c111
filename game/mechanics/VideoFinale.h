#pragma once
// VideoFinale: how a level ends on a video. StartFinale, once per finale:
//
//   0 s                         the level's completion calls StartFinale
//   videoDelay                  onShowVideo; rawImage fades in over fadeInDuration, on the first frame
//   videoDelay + fadeInDuration videoPlayer plays
//   winDelay                    onWin; rawImage fades out over fadeOutDuration
//   winDelay + fadeOutDuration  onFinished, then GameStateChecker's GameWin (when callGameWin)
//
// All on scaled time (the video itself runs on unscaled time, VideoPlayer.h). The steps are
// also callable alone: ShowVideo (fade in, then play; the surface stays), for a picture's own
// video, and Win (fade out, then finish), which a scene event may call; each runs once. A stage
// that hands over to the next one instead of winning clears callGameWin and listens to
// onFinished. Without a GameStateChecker (a level started on its own) the finale ends with a
// warning and no win. A missing rawImage skips the fades; a missing videoPlayer plays nothing.
//
// The component lives in the level scene (usually on the canvas that holds the video surface)
// and ends with it: its pending steps end when it is destroyed.
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/SceneEvent.h"

namespace game {

class VideoFinale : public engine::Behaviour {
 public:
  engine::Ref<engine::RawImage> rawImage;        // the video's surface; transparent until the finale
  engine::Ref<engine::VideoPlayer> videoPlayer;  // plays onto rawImage
  float videoDelay = 0.0f;       // seconds from StartFinale to the fade-in
  float fadeInDuration = 1.0f;   // seconds
  float winDelay = 7.0f;         // seconds from StartFinale to the fade-out
  float fadeOutDuration = 1.5f;  // seconds
  bool callGameWin = true;
  engine::SceneEvent<> onShowVideo;  // the fade-in starts
  engine::SceneEvent<> onWin;        // the fade-out starts
  engine::SceneEvent<> onFinished;   // the fade-out has ended (before GameWin)

  bool started() const { return started_; }

  void StartFinale();
  void ShowVideo();
  void Win();

  void Awake() override;

 private:
  void Finish();

  bool started_ = false;
  bool shown_ = false;
  bool winning_ = false;
};

}  // namespace game

/*
 * Runs a closing sequence: show and fade in a video, then after a delay fade it out and optionally
 * end the level as won. StartFinale schedules ShowVideo and Win, and Win leads to Finish directly
 * or through its fade. Three flags, never reset here, let each step run once per component.
 */
#include "game/mechanics/VideoFinale.h"

#include "engine/core/Log.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/tween/UiTweens.h"
#include "game/shell/ShellCalls.h"

namespace game {

using namespace engine;

void VideoFinale::Awake() {
  if (!rawImage || !videoPlayer) {
    // Only a warning: later steps test both references again, so the sequence still reaches Finish
    // without them.
    LogWarning("VideoFinale on '" + name() + "' needs rawImage and videoPlayer set in the scene");
  }
}

void VideoFinale::StartFinale() {
  if (std::exchange(started_, true)) return;
  if (videoDelay > 0.0f) {
    Invoke("ShowVideo", videoDelay);
  } else {
    ShowVideo();
  }
  // Counted from StartFinale, not from the video: videoDelay 2 and winDelay 5 leave 3 seconds
  // between ShowVideo and Win.
  Invoke("Win", winDelay);
}

void VideoFinale::ShowVideo() {
  if (std::exchange(shown_, true)) return;
  onShowVideo.Invoke();
  if (RawImage* surface = rawImage.Get()) {
    if (VideoPlayer* video = videoPlayer.Get()) video->Prepare();  // the fade shows the first frame
    // Playback waits for the fade to complete; the callback holds a reference to the player, not
    // to this component.
    Tween::Fade(*surface, 1.0f, fadeInDuration).OnComplete([player = videoPlayer] {
      if (VideoPlayer* video = player.Get()) video->Play();
    });
  } else if (VideoPlayer* video = videoPlayer.Get()) {
    video->Play();
  }
}

void VideoFinale::Win() {
  // If Win is called early, the scheduled call finds the flag set and does nothing.
  if (std::exchange(winning_, true)) return;
  onWin.Invoke();
  if (RawImage* surface = rawImage.Get()) {
    Tween::Fade(*surface, 0.0f, fadeOutDuration).OnComplete([self = Ref<VideoFinale>(this)] {
      if (VideoFinale* finale = self.Get()) finale->Finish();
    });
  } else {
    Finish();
  }
}

void VideoFinale::Finish() {
  // Listeners run before the level is ended.
  onFinished.Invoke();
  if (callGameWin) EndLevelAsWon("VideoFinale");
}

namespace {
[[maybe_unused]] const auto registration = RegisterType<VideoFinale>("VideoFinale")
                                               .Base<Behaviour>()
                                               .Field("rawImage", &VideoFinale::rawImage)
                                               .Field("videoPlayer", &VideoFinale::videoPlayer)
                                               .Field("videoDelay", &VideoFinale::videoDelay)
                                               .Field("fadeInDuration", &VideoFinale::fadeInDuration)
                                               .Field("winDelay", &VideoFinale::winDelay)
                                               .Field("fadeOutDuration", &VideoFinale::fadeOutDuration)
                                               .Field("callGameWin", &VideoFinale::callGameWin)
                                               .Field("onShowVideo", &VideoFinale::onShowVideo)
                                               .Field("onWin", &VideoFinale::onWin)
                                               .Field("onFinished", &VideoFinale::onFinished)
                                               .Method("StartFinale", &VideoFinale::StartFinale)
                                               .Method("ShowVideo", &VideoFinale::ShowVideo)
                                               .Method("Win", &VideoFinale::Win);
}  // namespace

}  // namespace game

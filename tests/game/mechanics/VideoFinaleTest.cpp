// The video finale on a small scene (a canvas with the video surface and the player): when the
// surface fades in, the video plays, the surface fades out and the level is won, for the shapes
// the levels use, and what a repeated start, a missing surface and unset fields do.
#include <cmath>
#include <optional>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/scene/Objects.h"
#include "game/mechanics/VideoFinale.h"
#include "game/shell/GameStateChecker.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {
namespace {

using namespace engine;

constexpr float kFrame = 0.01f;

// When each moment of the finale was first seen, in seconds after StartFinale.
struct Moments {
  std::optional<double> showVideo, videoPlaying, win, finished, gameWin;
  float alphaWhenPlaying = -1.0f;
  bool fadedInOnTheFirstFrame = false;  // the surface showed the video's first frame while it faded in
};

// The small scene, and a level state keeper made in code.
class FinaleScene {
 public:
  FinaleScene() {
    EXPECT_TRUE(test.LoadScene("VideoFinale"));
    keeper = GameObject::Create("GameStateChecker")->AddComponent<GameStateChecker>();
    finale = Find("FinaleCanvas")->GetComponent<VideoFinale>();
    surface = Find("FinaleCanvas/VideoSurface")->GetComponent<RawImage>();
    video = Find("FinaleCanvas/FinaleVideo")->GetComponent<VideoPlayer>();
    test.Step();
  }

  // Starts the finale and watches it for `seconds`.
  Moments Watch(double seconds) {
    Moments seen;
    double now = 0.0;
    const auto mark = [&now](std::optional<double>& moment) {
      if (!moment) moment = now;
    };
    finale->onShowVideo.AddListener([&] { mark(seen.showVideo); });
    finale->onWin.AddListener([&] { mark(seen.win); });
    finale->onFinished.AddListener([&] { mark(seen.finished); });
    finale->StartFinale();
    for (; now < seconds; now += kFrame) {
      test.Step(kFrame);
      if (seen.showVideo && !seen.videoPlaying && surface->color.a > 0.0f && surface->color.a < 1.0f) {
        seen.fadedInOnTheFirstFrame = surface->texture && surface->texture == video->targetTexture && video->frame() == 0;
      }
      if (video->isPlaying() && !seen.videoPlaying) {
        seen.videoPlaying = now;
        seen.alphaWhenPlaying = surface->color.a;
      }
      if (keeper->isPause) mark(seen.gameWin);
    }
    return seen;
  }

  engine::testing::TestRuntime test{engine::testing::TestAssets()};
  GameStateChecker* keeper = nullptr;
  VideoFinale* finale = nullptr;
  RawImage* surface = nullptr;
  VideoPlayer* video = nullptr;
};

void ExpectAt(const std::optional<double>& moment, double seconds, const char* what) {
  ASSERT_TRUE(moment.has_value()) << what << " never came";
  // A moment is seen in the frame that reaches it, up to two frames late.
  EXPECT_NEAR(*moment, seconds, 2.5 * kFrame) << what;
}

TEST(VideoFinaleTest, TheSurfaceFadesInTheVideoPlaysTheSurfaceFadesOutAndTheLevelIsWon) {
  const struct {
    const char* name;
    float videoDelay, fadeIn, winDelay, fadeOut;
    bool callGameWin;
  } cases[] = {
      {"video at once, win by name at 7 s", 0.0f, 1.5f, 7.0f, 1.5f, true},
      {"video after a 1.5 s camera move", 1.5f, 1.5f, 11.0f, 1.5f, true},
      {"a stage that hands over instead of winning", 3.0f, 1.0f, 10.0f, 1.5f, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    FinaleScene scene;
    VideoFinale* finale = scene.finale;
    finale->videoDelay = c.videoDelay;
    finale->fadeInDuration = c.fadeIn;
    finale->winDelay = c.winDelay;
    finale->fadeOutDuration = c.fadeOut;
    finale->callGameWin = c.callGameWin;
    const Moments seen = scene.Watch(c.winDelay + c.fadeOut + 1.0);
    ExpectAt(seen.showVideo, c.videoDelay, "the fade-in");
    ExpectAt(seen.videoPlaying, c.videoDelay + c.fadeIn, "the video");
    EXPECT_NEAR(seen.alphaWhenPlaying, 1.0f, 1e-4f) << "the video plays on an opaque surface";
    EXPECT_TRUE(seen.fadedInOnTheFirstFrame) << "the fade-in shows the video's first frame, not a blank";
    ExpectAt(seen.win, c.winDelay, "the fade-out");
    ExpectAt(seen.finished, c.winDelay + c.fadeOut, "the end");
    if (c.callGameWin) {
      ExpectAt(seen.gameWin, c.winDelay + c.fadeOut, "GameWin");
    } else {
      EXPECT_FALSE(seen.gameWin) << "no GameWin";
    }
    EXPECT_EQ(scene.surface->color.a, 0.0f);
  }
}

TEST(VideoFinaleTest, ASecondStartChangesNothingAndTheLevelIsWonOnce) {
  FinaleScene scene;
  VideoFinale* finale = scene.finale;
  int wins = 0;
  finale->onWin.AddListener([&wins] { ++wins; });
  finale->StartFinale();
  scene.test.StepSeconds(3.0, kFrame);
  finale->StartFinale();  // the completion test of a level that keeps finding the level done
  scene.test.StepSeconds(12.0, kFrame);
  EXPECT_EQ(wins, 1);
  EXPECT_TRUE(scene.keeper->isPause);
  EXPECT_FALSE(scene.test.Logged("GameWin: this level is won already"));
}

TEST(VideoFinaleTest, WithoutASurfaceTheVideoPlaysAtOnceAndTheWinComesWithoutAFade) {
  FinaleScene scene;
  scene.finale->rawImage = Ref<RawImage>();
  const Moments seen = scene.Watch(scene.finale->winDelay + 0.5);
  ExpectAt(seen.videoPlaying, 0.0, "the video");
  ExpectAt(seen.gameWin, scene.finale->winDelay, "GameWin");
}

TEST(VideoFinaleTest, AFinaleWithoutItsSurfaceAndPlayerIsReportedWithTheObjectsName) {
  FinaleScene scene;
  const engine::testing::TestRuntime& test = scene.test;
  EXPECT_TRUE(test.Logged("VideoFinale on 'UnsetFinale' needs rawImage and videoPlayer set in the scene"));
  EXPECT_FALSE(test.Logged("VideoFinale on 'FinaleCanvas'"));
  EXPECT_THAT(test.Errors(), ::testing::IsEmpty());
}

}  // namespace
}  // namespace game::testing

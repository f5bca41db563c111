// Video players: the frames of an animated scene and of an image sequence reaching the render
// texture, the end of a clip (once, or every pass when looping), pause, stop, the clock it runs
// on, the hand-over of its texture to a raw image, and how bad clip files are reported.
#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "engine/ui/VideoPlayer.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RawImage.h"
#include "tests/support/TestRuntime.h"
#include "engine/assets/AssetDatabase.h"

namespace engine::testing {
namespace {

void ExpectColor(const Color& actual, const Color& expected) {
  EXPECT_NEAR(actual.r, expected.r, 0.01f);
  EXPECT_NEAR(actual.g, expected.g, 0.01f);
  EXPECT_NEAR(actual.b, expected.b, 0.01f);
  EXPECT_NEAR(actual.a, expected.a, 0.01f);
}

class VideoPlayerTest : public ::testing::Test {
 protected:
  // videos/fade.json: 8 x 8 at 10 frames a second for 1 s; a red layer fades in over black while
  // a green 2 x 2 square slides along the bottom from x = 1 to x = 7.
  VideoPlayer* MakePlayer(const char* clipPath = "videos/fade.json") {
    GameObject* object = GameObject::Create("Video");
    auto* player = object->AddComponent<VideoPlayer>();
    player->clip = Assets().Load<VideoClip>(clipPath);
    player->loopPointReached.Add([this](VideoPlayer&) { ++ends; });
    return player;
  }

  TestRuntime test{TestAssets()};
  int ends = 0;
};

TEST_F(VideoPlayerTest, AnAnimatedSceneShowsItsKeyframesFrameByFrame) {
  VideoPlayer* player = MakePlayer();
  ASSERT_TRUE(player->clip);
  EXPECT_EQ(player->clip->frameCount(), 10);
  player->Play();
  ASSERT_TRUE(player->targetTexture);
  EXPECT_EQ(player->targetTexture->width(), 8);
  EXPECT_EQ(player->frame(), 0);
  ExpectColor(player->targetTexture->GetPixel(4, 4), Color(0, 0, 0, 1));  // red still transparent
  ExpectColor(player->targetTexture->GetPixel(0, 0), Color(0, 1, 0, 1));
  test.StepFrames(5, 0.1f);
  EXPECT_EQ(player->frame(), 5);
  ExpectColor(player->targetTexture->GetPixel(4, 4), Color(0.5f, 0, 0, 1));
  ExpectColor(player->targetTexture->GetPixel(4, 0), Color(0, 1, 0, 1));  // the square is halfway
  ExpectColor(player->targetTexture->GetPixel(0, 0), Color(0.5f, 0, 0, 1));
}

// Frames painted ahead on a worker show exactly as they paint when due: every frame of a looping
// clip over its passes, two game frames each, across a pause and after a stop, byte for byte.
TEST_F(VideoPlayerTest, EveryFrameShowsAsItPaintsWhenDue) {
  VideoPlayer* player = MakePlayer();
  player->isLooping = true;
  player->Play();
  const auto expectShownAsPainted = [&](const char* when) {
    RenderTexture painted(player->targetTexture->width(), player->targetTexture->height());
    player->clip->DrawFrame(player->frame(), painted);
    EXPECT_TRUE(std::ranges::equal(player->targetTexture->GetRawTextureData(), painted.GetRawTextureData()))
        << when << ", frame " << player->frame();
  };
  expectShownAsPainted("started");
  for (int step = 0; step < 45; ++step) {
    test.StepFrames(1, 0.05f);
    expectShownAsPainted("playing");
  }
  player->Pause();
  test.StepFrames(3, 0.05f);
  player->Play();
  expectShownAsPainted("resumed");
  test.StepFrames(2, 0.05f);
  expectShownAsPainted("after resuming");
  player->Stop();
  player->Play();
  expectShownAsPainted("started again");
  test.StepFrames(2, 0.05f);
  expectShownAsPainted("after starting again");
}

TEST_F(VideoPlayerTest, TheEndIsRaisedOnceAndTheLastFrameStays) {
  VideoPlayer* player = MakePlayer();
  player->Play();
  test.StepFrames(9, 0.1f);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(player->isPlaying());
  test.Step(0.1f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 9);
  ExpectColor(player->targetTexture->GetPixel(4, 4), Color(0.9f, 0, 0, 1));
  test.StepFrames(10, 0.1f);
  EXPECT_EQ(ends, 1);
  player->Play();  // from the start again
  EXPECT_EQ(player->frame(), 0);
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, ALoopingPlayerStartsOverAndRaisesTheEndEveryPass) {
  VideoPlayer* player = MakePlayer();
  player->isLooping = true;
  player->Play();
  test.StepFrames(25, 0.1f);
  EXPECT_EQ(ends, 2);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_NEAR(player->time(), 0.5, 1e-4);
}

TEST_F(VideoPlayerTest, PauseHoldsPlayGoesOnAndStopRewindsAndClears) {
  VideoPlayer* player = MakePlayer();
  player->Play();
  test.StepFrames(3, 0.1f);
  player->Pause();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_TRUE(player->isPaused());
  test.StepFrames(5, 0.1f);
  EXPECT_EQ(player->frame(), 3);
  player->Play();
  player->Play();  // a playing player goes on
  test.StepFrames(2, 0.1f);
  EXPECT_EQ(player->frame(), 5);
  player->Stop();
  EXPECT_EQ(player->time(), 0.0);
  ExpectColor(player->targetTexture->GetPixel(4, 4), Color::clear());
  test.StepFrames(3, 0.1f);
  EXPECT_EQ(player->frame(), -1);
}

TEST_F(VideoPlayerTest, ItRunsOnUnscaledTime) {
  VideoPlayer* player = MakePlayer();
  Time().timeScale = 0.0f;
  player->Play();
  test.StepFrames(4, 0.1f);
  EXPECT_EQ(player->frame(), 4);
}

TEST_F(VideoPlayerTest, AnImageSequenceShowsEachImageForItsShareOfTime) {
  VideoPlayer* player = MakePlayer("videos/flip.json");  // two 8 x 8 images at 4 a second
  ASSERT_TRUE(player->clip);
  EXPECT_DOUBLE_EQ(player->length(), 0.5);
  EXPECT_EQ(player->clip->name(), "flip");
  player->Play();
  ExpectColor(player->targetTexture->GetPixel(3, 3), Color(1, 0, 0, 1));
  test.StepFrames(3, 0.1f);
  ExpectColor(player->targetTexture->GetPixel(3, 3), Color(0, 0, 1, 1));
  EXPECT_TRUE(test.Errors().empty());
}

TEST_F(VideoPlayerTest, PlayHandsTheTextureToTheRawImageAndPlayOnAwakePlays) {
  GameObject* surface = GameObject::Create("Surface");
  auto* image = surface->AddComponent<RawImage>();
  GameObject* object = GameObject::Create("Video");
  object->SetActive(false);
  auto* player = object->AddComponent<VideoPlayer>();
  player->clip = Assets().Load<VideoClip>("videos/fade.json");
  player->targetRawImage = image;
  object->SetActive(true);  // plays on awake
  EXPECT_TRUE(player->isPlaying());
  ASSERT_TRUE(image->texture);
  EXPECT_EQ(image->texture, player->targetTexture);
  object->SetActive(false);
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, PrepareShowsTheFirstFrameOnTheImageWithoutPlaying) {
  auto* image = GameObject::Create("Surface")->AddComponent<RawImage>();
  VideoPlayer* player = MakePlayer();
  player->playOnAwake = false;
  player->targetRawImage = image;
  player->Prepare();
  ASSERT_TRUE(image->texture);
  EXPECT_EQ(image->texture, player->targetTexture);
  EXPECT_EQ(player->frame(), 0);
  ExpectColor(player->targetTexture->GetPixel(0, 0), Color(0, 1, 0, 1));  // the square at its start
  test.StepFrames(5, 0.1f);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 0) << "a prepared video waits for Play";
  player->Play();
  test.StepFrames(5, 0.1f);
  EXPECT_EQ(player->frame(), 5);
  player->Pause();
  player->Prepare();  // a paused video keeps its place
  EXPECT_EQ(player->frame(), 5);
}

TEST_F(VideoPlayerTest, ProblemsAreReportedAndTheSoundPartsStillPlay) {
  const auto broken = Assets().Load<VideoClip>("videos/broken.json");
  ASSERT_TRUE(broken);
  EXPECT_TRUE(test.Logged("videos/broken.json: frameRate: expected a number from 1"));
  EXPECT_TRUE(test.Logged("videos/broken.json: scene.layers[0].keys[0].ease: expected a standard easing name"));
  EXPECT_TRUE(test.Logged("videos/broken.json: scene.layers[0].keys[0].colour: unknown field"));
  EXPECT_FALSE(Assets().Load<VideoClip>("videos/none.json"));
  VideoPlayer* player = MakePlayer();
  player->clip = nullptr;
  player->Play();
  EXPECT_TRUE(test.Logged("VideoPlayer on 'Video': Play has no clip to play"));
  EXPECT_FALSE(player->isPlaying());
}

}  // namespace
}  // namespace engine::testing

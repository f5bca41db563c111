// The ring pictures level "Lv3" on its real scene, played with real touches: each picture tapped
// and zoomed onto, its rings turned upright by circling the finger (the mouse's path) and locked
// at the release, its video and the camera back, then the final video and one saved win; a ring
// turned through upright mid-drag, a picture tapped while the camera moves, a sprite over a ring,
// the pause, and video lists too short for the pictures.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "engine/core/Mathf.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Objects.h"
#include "engine/ui/RawImage.h"
#include "game/levels/ring_pictures/CameraGlide.h"
#include "game/levels/ring_pictures/Lv24_CheckWin.h"
#include "game/levels/ring_pictures/Lv3_CameraController.h"
#include "game/levels/ring_pictures/RotatingCircle.h"
#include "game/mechanics/PictureFinishedLog.h"
#include "tests/game/levels/LevelPlayFixture.h"

namespace game::testing {
namespace {

using engine::Mathf;
using engine::Vector3;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

constexpr int kPictures = 4;
constexpr int kRings = 3;
constexpr std::array<float, kRings> kBandMiddle = {0.5f, 1.5f, 2.5f};  // ring 0 is the centre disc
constexpr int kSnapFrames = 30;  // the 0.4 s snap, and a little more

class RingPicturesTest : public LevelPlayTest {
 protected:
  void SetUp() override {
    OpenLevel("Lv3", "Lv4");
    checker = Lv24_CheckWin::Instance();
    ASSERT_NE(checker, nullptr);
  }

  static std::string PicturePath(int picture) { return "Picture" + std::to_string(picture); }
  RotatingCircle& Ring(int picture, int ring) const {
    return *checker->shapeGroups.at(static_cast<size_t>(picture)).circles.at(static_cast<size_t>(2 - ring));
  }
  static engine::Camera& MainCamera() { return *engine::Camera::main(); }
  static bool Locked(const RotatingCircle& ring) { return !ring.GetComponent<engine::Collider2D>()->enabled(); }

  // Taps the picture and waits for the camera to get there.
  void ZoomOnto(int picture) {
    Tap(At(PicturePath(picture)));
    test.StepSeconds(2.1);
  }
  // The finger down on the ring's band, then round its centre (a step of at most 2 degrees a
  // frame) by a fifth of `ringDegrees`, as the ring turns five times the sweep.
  void CircleOn(int picture, int ring, float ringDegrees, float fromDegrees = 30.0f) {
    const Vector3 centre = At(PicturePath(picture));
    const auto on = [&](float degrees) {
      const float radians = degrees * Mathf::Deg2Rad;
      return centre + Vector3(std::cos(radians), std::sin(radians), 0.0f) * kBandMiddle[static_cast<size_t>(ring)];
    };
    const float sweep = ringDegrees / RotatingCircle::kSweepFactor;
    const int steps = std::max(1, static_cast<int>(std::ceil(std::abs(sweep) / 2.0f)));
    Press(on(fromDegrees));
    for (int i = 1; i <= steps; ++i) MoveTo(on(fromDegrees + sweep * static_cast<float>(i) / static_cast<float>(steps)));
  }
  // Circles the ring the short way to upright and lets go.
  void TurnUpright(int picture, int ring) {
    const float reading = Ring(picture, ring).Reading();
    CircleOn(picture, ring, reading <= 180.0f ? -reading : 360.0f - reading);
    Release();
    test.StepFrames(kSnapFrames);
  }
  void SolvePicture(int picture) {
    ZoomOnto(picture);
    for (int ring = kRings - 1; ring >= 0; --ring) TurnUpright(picture, ring);
  }

  Lv24_CheckWin* checker = nullptr;
};

TEST_F(RingPicturesTest, EachPictureZoomedOntoAndItsRingsCircledUprightThenTheFinalVideoAndOneSavedWin) {
  EXPECT_FLOAT_EQ(MainCamera().orthographicSize, kOverviewCameraSize);
  for (int picture = 0; picture < kPictures; ++picture) {
    ZoomOnto(picture);
    EXPECT_EQ(MainCamera().transform().position(), At(PicturePath(picture)));
    EXPECT_FLOAT_EQ(MainCamera().orthographicSize, 6.0f);
    EXPECT_TRUE(checker->handGuideArc->activeSelf());
    for (int ring = kRings - 1; ring >= 1; --ring) {
      TurnUpright(picture, ring);
      EXPECT_TRUE(Locked(Ring(picture, ring))) << picture << "/" << ring;
    }
    // The centre comes upright under the finger: the picture is done before the release.
    TurnUpright(picture, 0);
    EXPECT_TRUE(test.Logged("Xong shape " + std::to_string(picture + 1)));
    EXPECT_FALSE(Ring(picture, 0).gameObject().activeSelf());
    EXPECT_TRUE(checker->shapeGroups[static_cast<size_t>(picture)].finishedPicture->activeSelf()) << "in the rings' place";
    EXPECT_GT(Part<engine::RawImage>("VideoCanvas/Video" + std::to_string(picture) + "/Surface").color.a, 0.0f);
    test.StepSeconds(2.1);
    EXPECT_EQ(MainCamera().transform().position(), kOverviewCameraPosition) << "back to the overview";
    EXPECT_FLOAT_EQ(MainCamera().orthographicSize, kOverviewCameraSize);
  }
  EXPECT_EQ(Played(RotatingCircle::kLockSound), kPictures * (kRings - 1));
  EXPECT_EQ(Played(Lv24_CheckWin::kCompleteSound), kPictures);
  EXPECT_TRUE(checker->gameWon);
  EXPECT_TRUE(test.Logged(kPictureFinishedLog));
  EXPECT_GT(Part<engine::RawImage>("VideoCanvas/FinalVideo/Surface").color.a, 0.0f) << "from 2 s after the last picture";
  test.StepSeconds(6.0);
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(0.8);  // the final video fades out from 7.5 s for 1.5 s
  ExpectOneSavedWin("Lv3", "Lv4");
  EXPECT_THAT(test.Errors(), IsEmpty());
}

TEST_F(RingPicturesTest, AReleasedRingSnapsToTheGridAndOnlyAnUprightOneLocks) {
  ZoomOnto(0);
  RotatingCircle& outer = Ring(0, 2);  // starts at 120
  CircleOn(0, 2, -70.0f);              // to 50
  EXPECT_TRUE(outer.isDragging);
  EXPECT_NEAR(outer.Reading(), 50.0f, 0.5f);
  EXPECT_NEAR(outer.transform().localScale().x, RotatingCircle::kHeldScale, 1e-3) << "held rings grow";
  Release();
  test.StepFrames(kSnapFrames);
  EXPECT_NEAR(outer.Reading(), 60.0f, 1e-3);
  EXPECT_FALSE(Locked(outer));
  EXPECT_NEAR(outer.transform().localScale().x, 1.0f, 1e-3);

  CircleOn(0, 2, -48.0f);  // to 12: settles upright
  Release();
  test.StepFrames(kSnapFrames);
  EXPECT_NEAR(Mathf::EulerReadback(outer.Reading()), 0.0f, 1e-3);
  EXPECT_TRUE(Locked(outer));
  EXPECT_EQ(Played(RotatingCircle::kLockSound), 1);
  CircleOn(0, 2, 90.0f);
  Release();
  EXPECT_NEAR(Mathf::EulerReadback(outer.Reading()), 0.0f, 1e-3) << "a locked ring takes no finger";
}

TEST_F(RingPicturesTest, ARingTurnedThroughUprightCompletesItsPictureInTheMiddleOfTheTurn) {
  ZoomOnto(0);
  TurnUpright(0, 2);
  TurnUpright(0, 1);
  CircleOn(0, 0, -Ring(0, 0).Reading());  // upright, the finger still down
  EXPECT_TRUE(test.Logged("Xong shape 1"));
  EXPECT_FALSE(Ring(0, 0).gameObject().activeSelf());
  Release();
  test.Step();
  EXPECT_EQ(Played(RotatingCircle::kLockSound), 2) << "the centre never locked: its picture was done first";
}

TEST_F(RingPicturesTest, APictureIsZoomedOntoOnceAndNoneWhileTheCameraMoves) {
  Tap(At(PicturePath(0)));
  Tap(At(PicturePath(3)));  // while the camera moves: its tap area is off
  test.StepSeconds(2.1);
  EXPECT_EQ(MainCamera().transform().position(), At(PicturePath(0)));
  EXPECT_TRUE(Part<Lv3_CameraController>(PicturePath(0)).hasChangeCam);
  EXPECT_FALSE(Part<Lv3_CameraController>(PicturePath(3)).hasChangeCam);
  EXPECT_TRUE(Part<engine::BoxCollider2D>(PicturePath(3)).enabled()) << "on again once the camera is there";
  Tap(At(PicturePath(0)) + Vector3(2.9f, 2.9f, 0.0f));  // the frame's corner, off every ring
  test.StepSeconds(0.5);
  EXPECT_EQ(MainCamera().transform().position(), At(PicturePath(0)));
}

TEST_F(RingPicturesTest, ATouchOnASpriteOverARingOrDuringThePauseTurnsNothing) {
  ZoomOnto(0);
  RotatingCircle& outer = Ring(0, 2);
  const float start = outer.Reading();
  engine::GameObject* sticker = engine::GameObject::Create("Sticker");
  sticker->transform().SetPosition(At(PicturePath(0)) + Vector3(2.5f * std::cos(0.5236f), 2.5f * std::sin(0.5236f), 0.0f));
  sticker->AddComponent<engine::BoxCollider2D>()->SetSize(engine::Vector2(1, 1));
  sticker->AddComponent<engine::SpriteRenderer>()->sortingOrder = 10;
  CircleOn(0, 2, -90.0f);
  Release();
  test.StepFrames(kSnapFrames);
  EXPECT_FLOAT_EQ(outer.Reading(), start) << "the sprite on top takes the touch";
  engine::Destroy(sticker);

  keeper->isPause = true;
  CircleOn(0, 2, -90.0f);
  Release();
  test.StepFrames(kSnapFrames);
  EXPECT_FLOAT_EQ(outer.Reading(), start);
  keeper->isPause = false;

  CircleOn(0, 2, -90.0f);  // held, then the pause comes and the finger lets go during it
  keeper->isPause = true;
  MoveTo(At(PicturePath(0)) + Vector3(0.0f, 2.5f, 0.0f));
  Release();
  test.StepFrames(kSnapFrames);
  EXPECT_NEAR(outer.Reading(), start - 90.0f, 0.5f) << "held still by the pause, and no snap";
  EXPECT_FALSE(outer.isDragging);
  EXPECT_NEAR(outer.transform().localScale().x, 1.0f, 1e-3) << "back to its size";
  EXPECT_FALSE(Locked(outer));
}

TEST_F(RingPicturesTest, PicturesWithoutTheirVideosAreLoggedAndTheLevelIsStillWon) {
  checker->videos.resize(2);  // pictures 3 and 4 and the final video have none
  // Every ring upright at once: all four pictures are done in one frame, and the final sequence.
  for (int picture = 0; picture < kPictures; ++picture) {
    for (int ring = 0; ring < kRings; ++ring) Ring(picture, ring).transform().SetEulerAngles(Vector3::zero());
  }
  test.Step();
  EXPECT_EQ(Played(Lv24_CheckWin::kCompleteSound), kPictures);
  EXPECT_TRUE(checker->gameWon);
  EXPECT_EQ(test.CountLogged("has no entry"), 3);
  EXPECT_TRUE(test.Logged("picture 3 has no entry 2 in videos (2 set)"));
  EXPECT_GT(Part<engine::RawImage>("VideoCanvas/Video0/Surface").color.a, 0.0f);
  test.StepSeconds(7.3);
  EXPECT_EQ(Played(kWinSound), 0);
  test.StepSeconds(0.4);
  ExpectOneSavedWin("Lv3", "Lv4");
}

}  // namespace
}  // namespace game::testing

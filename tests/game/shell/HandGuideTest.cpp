// The tutorial hands: when they start, the loop each one plays, the first touch that stops them
// for good, game time, and the points of the arc and the figure of eight.
#include <cmath>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "engine/runtime/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Objects.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/shell/HandClickEffect.h"
#include "game/shell/HandGuideArc.h"
#include "game/shell/HandGuideInfinity.h"
#include "game/shell/HandGuideOptimized.h"
#include "tests/support/TestRuntime.h"

namespace game::testing {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Transform;
using engine::Vector2;
using engine::Vector3;
using engine::testing::TestRuntime;

// A frame length that adds up exactly, so the loop's phases fall on known frames.
constexpr float kDt = 1.0f / 32.0f;
// The centre lies at z = 5 because the two paths treat depth differently: the arc is laid out at z
// = 0 while the figure of eight keeps the centre's z.
const Vector3 kPointA(-1.0f, -2.0f, 0.0f);
const Vector3 kPointB(2.0f, 3.0f, 0.0f);
const Vector3 kCenter(1.0f, 1.0f, 5.0f);
const Vector2 kScreenPoint(500.0f, 800.0f);

// The helpers are public because the parameter lambdas further down call them from outside the
// class, through a HandGuideTest reference.
class HandGuideTest : public ::testing::Test {
 public:
  Transform& Point(const char* name, const Vector3& position) {
    Transform& point = GameObject::Create(name)->transform();
    point.SetPosition(position);
    return point;
  }
  // A hand object far from every point, with its renderer shown as a scene might leave it.
  template <class Guide>
  Guide& MakeHand() {
    GameObject* hand = GameObject::Create("Hand");
    hand->transform().SetPosition(Vector3(9.0f, 9.0f, 0.0f));
    // Added before the guide, so the renderer is already there whenever the guide first looks for
    // it.
    hand->AddComponent<SpriteRenderer>();
    return *hand->AddComponent<Guide>();
  }
  // The points are assigned after the component exists but before any frame runs; the guide starts
  // in the first Step, so a caller must not step in between.
  HandGuideOptimized& MakeSlide() {
    auto& guide = MakeHand<HandGuideOptimized>();
    guide.pointA = engine::Ref<Transform>(&Point("A", kPointA));
    guide.pointB = engine::Ref<Transform>(&Point("B", kPointB));
    return guide;
  }
  // For the guides that move around one centre; as with the slide, the centre must be set before
  // the first Step.
  template <class Guide>
  Guide& MakeAroundCenter() {
    auto& guide = MakeHand<Guide>();
    guide.centerPoint = engine::Ref<Transform>(&Point("Center", kCenter));
    return guide;
  }

  // Both conditions are needed, as a guide can be out of sight in two ways: during the start delay
  // its object is active with the renderer off, and after a touch the whole object is inactive.
  static bool Shown(const HandGuide& guide) {
    return guide.gameObject().activeSelf() && guide.GetComponent<SpriteRenderer>()->enabled();
  }
  static float Alpha(const HandGuide& guide) { return guide.GetComponent<SpriteRenderer>()->color.a; }
  static Vector3 At(const HandGuide& guide) { return guide.transform().position(); }

  double Now() { return test.runtime().time.time; }
  // Runs whole frames, so a time between two frames is overshot: start + 0.3 is 9.6 frames and
  // stops at the tenth, 0.3125 s. The small tolerance keeps rounding from adding a frame when the
  // time falls on one.
  void StepUntil(double time) {
    while (Now() < time - 1e-9) test.Step(kDt);
  }
  // Steps until the guide's start operation has shown the hand; returns the time at which the
  // loop's clock read 0 (a sequence made during a frame already moves by that frame's delta).
  double StepUntilStarted(const HandGuide& guide) {
    // The cap of 200 frames is 6.25 s; a guide that never starts then fails the check below
    // instead of looping for good.
    for (int frame = 0; frame < 200 && !guide.guideSequence.IsActive(); ++frame) test.Step(kDt);
    EXPECT_TRUE(Shown(guide)) << "the guide never started";
    return Now() - kDt;
  }

  TestRuntime test;
};

TEST_F(HandGuideTest, TheSlideStaysHiddenUntilHalfASecondAfterItsStart) {
  auto& guide = MakeSlide();
  test.Step(kDt);  // the guide starts
  const double start = Now();
  // One frame before the delay ends, and further down one frame after it, so the start is pinned
  // to within a frame on either side.
  StepUntil(start + 0.5 - kDt);
  EXPECT_FALSE(Shown(guide));
  EXPECT_EQ(At(guide), Vector3(9.0f, 9.0f, 0.0f)) << "no motion before the start delay";
  StepUntil(start + 0.5 + kDt);
  EXPECT_TRUE(Shown(guide));
  EXPECT_FLOAT_EQ(Alpha(guide), 1.0f);
  // The hand has been moving for a frame or so by now, hence a small distance and not equality.
  EXPECT_LT(Vector3::Distance(At(guide), kPointA), 0.1f) << "it leaves from A";
}

TEST_F(HandGuideTest, OneSlideLoopMovesFadesJumpsBackAndFadesInOver2Point4Seconds) {
  auto& guide = MakeSlide();
  const double start = StepUntilStarted(guide);
  // A and B are about 5.8 apart, so being more than 1 away from both means the hand is really
  // between them.
  StepUntil(start + 0.5);
  const Vector3 midMove = At(guide);
  EXPECT_GT(Vector3::Distance(midMove, kPointA), 1.0f);
  EXPECT_GT(Vector3::Distance(midMove, kPointB), 1.0f);

  // This and the next three times are whole frames (1.25 s is frame 40, 1.65625 s is frame 53), so
  // each sample falls inside its phase and not near an edge of it.
  StepUntil(start + 1.25);  // fading out on B
  EXPECT_EQ(At(guide), kPointB);
  EXPECT_GT(Alpha(guide), 0.0f);
  EXPECT_LT(Alpha(guide), 1.0f);
  StepUntil(start + 1.65625);  // the wait between loops
  EXPECT_EQ(At(guide), kPointB);
  EXPECT_FLOAT_EQ(Alpha(guide), 0.0f);
  StepUntil(start + 1.96875);  // back on A, fading in
  EXPECT_EQ(At(guide), kPointA);
  EXPECT_GT(Alpha(guide), 0.0f);
  EXPECT_LT(Alpha(guide), 1.0f);
  StepUntil(start + 2.34375);  // the short pause before the next loop
  EXPECT_EQ(At(guide), kPointA);
  EXPECT_FLOAT_EQ(Alpha(guide), 1.0f);

  // 2.9 s is 0.5 s into the second loop, the same phase at which midMove was taken.
  StepUntil(start + 2.9);  // 2.4 s is not a whole number of frames: up to one frame late
  EXPECT_LT(Vector3::Distance(At(guide), midMove), 0.1f) << "the second loop repeats the first 2.4 s later";
}

TEST_F(HandGuideTest, TheSlideJumpsBackToWherePointAIsThenButKeepsTheBItTookAtSetUp) {
  auto& guide = MakeSlide();
  const double start = StepUntilStarted(guide);
  const Vector3 newA(-3.0f, 0.0f, 0.0f);
  // Both points move while the loop is already running, so the two checks below tell a position
  // stored at set-up from one read at the jump.
  guide.pointA->SetPosition(newA);
  guide.pointB->SetPosition(Vector3(0.0f, 8.0f, 0.0f));
  StepUntil(start + 1.25);
  EXPECT_EQ(At(guide), kPointB);
  StepUntil(start + 2.34375);
  EXPECT_EQ(At(guide), newA);
}

TEST_F(HandGuideTest, TheArcSweepsTheUpperHalfCircleFromRightToLeft) {
  auto& guide = MakeAroundCenter<HandGuideArc>();
  const auto arc = guide.ArcPoints(kCenter);
  ASSERT_EQ(arc.size(), 20u);
  // With centre (1, 1) and radius 2 the sweep begins at x = 1 + 2 = 3 and ends at x = 1 - 2 = -1;
  // the centre's z of 5 is dropped.
  EXPECT_EQ(arc.front(), Vector3(3.0f, 1.0f, 0.0f)) << "right of the centre, in the plane z = 0";
  EXPECT_EQ(arc.back(), Vector3(-1.0f, 1.0f, 0.0f));
  for (const Vector3& point : arc) {
    // Measured from the centre flattened to z = 0, since the true centre is 5 units off the arc's
    // plane.
    EXPECT_NEAR(Vector3::Distance(point, Vector3(kCenter.x, kCenter.y, 0.0f)), 2.0f, 1e-4f);
    EXPECT_GE(point.y, kCenter.y - 1e-4f);
  }

  const double start = StepUntilStarted(guide);
  EXPECT_LT(Vector3::Distance(At(guide), arc.front()), 0.05f) << "it leaves from the first point";
  // Half way the hand should be one radius above the centre, at y = 1 + 2 = 3. Twenty points have
  // no middle one, so a small distance is allowed.
  StepUntil(start + 0.5);
  EXPECT_LT(Vector3::Distance(At(guide), Vector3(1.0f, 3.0f, 0.0f)), 0.05f) << "the top of the arc half way";
  StepUntil(start + 1.25);
  EXPECT_EQ(At(guide), arc.back());
  StepUntil(start + 2.34375);
  EXPECT_EQ(At(guide), arc.front()) << "it jumps back to the arc's first point";
}

TEST_F(HandGuideTest, TheFigureOfEightStartsAndEndsOnTheCentreRightLoopFirst) {
  auto& guide = MakeAroundCenter<HandGuideInfinity>();
  // Five samples hit the crossing and both far ends: the x offsets are 0, 2, 0, -2 and 0, which
  // also fixes that the right loop comes first.
  guide.pointsCount = 5;  // t = 0, π/2, π, 3π/2, 2π
  const auto five = guide.InfinityPoints(kCenter);
  ASSERT_EQ(five.size(), 5u);
  EXPECT_EQ(five[0], kCenter);
  EXPECT_EQ(five[1], kCenter + Vector3(2.0f, 0.0f, 0.0f));
  EXPECT_EQ(five[2], kCenter);
  EXPECT_EQ(five[3], kCenter - Vector3(2.0f, 0.0f, 0.0f));
  EXPECT_EQ(five[4], kCenter);

  // Raised before any frame has run, so the guide goes through its start with the dense path and
  // not with the five points above.
  guide.pointsCount = 100;
  const auto figure = guide.InfinityPoints(kCenter);
  EXPECT_EQ(figure.front(), kCenter);
  EXPECT_EQ(figure.back(), kCenter);
  const double start = StepUntilStarted(guide);
  StepUntil(start + 0.75);  // a quarter of the 3 s trace: the far right of the right loop
  EXPECT_LT(Vector3::Distance(At(guide), kCenter + Vector3(2.0f, 0.0f, 0.0f)), 0.05f);
  EXPECT_FLOAT_EQ(At(guide).z, kCenter.z);
  // Three quarters of the trace, t = 3π/2: the far end of the left loop.
  StepUntil(start + 2.25);
  EXPECT_LT(Vector3::Distance(At(guide), kCenter - Vector3(2.0f, 0.0f, 0.0f)), 0.05f);
  StepUntil(start + 3.125);  // the 0.3 s pause on the centre, without fading
  EXPECT_EQ(At(guide), kCenter);
  EXPECT_FLOAT_EQ(Alpha(guide), 1.0f);
  // 0.75 s into the second loop, where the first one was at the far right; the tolerance is wider
  // than before because of the late frame.
  StepUntil(start + 3.3 + 0.75);  // up to one frame late
  EXPECT_LT(Vector3::Distance(At(guide), kCenter + Vector3(2.0f, 0.0f, 0.0f)), 0.1f) << "a loop lasts 3.3 s";
}

// What the three moving guides share, for each of them.
struct GuideKind {
  // Also becomes the end of the test's name, so it must be unique in the list and hold no spaces
  // or punctuation.
  const char* name;
  // A function and not a ready guide, because the parameter values are set up apart from the
  // tests, while a guide has to be created inside the running test's own runtime.
  std::function<HandGuide&(HandGuideTest&)> make;
  // The flag is a member of each concrete guide, and the figure of eight names it differently, so
  // it cannot be reached through HandGuide.
  std::function<void(HandGuide&)> keepOnTouch;  // turns the guide's stop flag off
};
void PrintTo(const GuideKind& c, std::ostream* out) { *out << c.name; }

class MovingGuidesTest : public HandGuideTest, public ::testing::WithParamInterface<GuideKind> {
 protected:
  HandGuide& Make() { return GetParam().make(*this); }
  // Looks at the object and not at Shown(), because a guide still waiting out its start delay is
  // hidden too without having been stopped.
  bool Stopped(const HandGuide& guide) { return !guide.gameObject().activeSelf(); }
};

TEST_P(MovingGuidesTest, TheFirstTouchStopsTheGuideForGood) {
  HandGuide& guide = Make();
  const double start = StepUntilStarted(guide);
  // Well inside the first movement of all three guides.
  StepUntil(start + 0.3);
  test.input().Tap(kScreenPoint);
  test.Step(kDt);
  EXPECT_TRUE(Stopped(guide));
  EXPECT_FALSE(guide.guideSequence.IsActive());
  // Longer than the start delay and the longest loop (3.3 s) together, so a guide that restarted
  // itself would be caught.
  test.StepSeconds(5.0, kDt);
  EXPECT_TRUE(Stopped(guide)) << "it does not come back";
}

TEST_P(MovingGuidesTest, ATapBeforeTheStartDoesNotStopTheGuide) {
  HandGuide& guide = Make();
  test.Step(kDt);
  test.input().Tap(kScreenPoint);
  // Three frames are about 0.09 s, so the tap is over long before the half-second delay ends.
  test.StepFrames(3, kDt);
  StepUntilStarted(guide);
  test.StepSeconds(1.0, kDt);
  EXPECT_FALSE(Stopped(guide));
  EXPECT_TRUE(guide.guideSequence.IsActive());
}

TEST_P(MovingGuidesTest, AFingerHeldWhenTheLoopBeginsStopsTheGuideAtOnce) {
  HandGuide& guide = Make();
  test.Step(kDt);
  // Down without a release, unlike the tap in the previous test: what matters is that the finger
  // is still there when the loop begins.
  test.input().Down(kScreenPoint);
  const double pressed = Now();
  // Ends on the frame at 0.46875 s, the last one before the delay runs out.
  StepUntil(pressed + 0.45);
  ASSERT_FALSE(Stopped(guide)) << "the held finger does nothing before the loop";
  StepUntil(pressed + 0.5);
  // Leaves room for the frame that starts the loop and for the one that notices the finger.
  test.StepFrames(2, kDt);
  EXPECT_TRUE(Stopped(guide));
}

TEST_P(MovingGuidesTest, ATouchDoesNotStopAGuideWhoseStopFlagIsOff) {
  HandGuide& guide = Make();
  // Turned off before the first frame, so the guide never runs with the flag on.
  GetParam().keepOnTouch(guide);
  StepUntilStarted(guide);
  test.input().Tap(kScreenPoint);
  test.StepFrames(3, kDt);
  EXPECT_FALSE(Stopped(guide));
}

// A canvas with one image over the screen's middle (kScreenPoint included).
GameObject& CanvasOverTheMiddle(const char* name) {
  engine::RectTransform& canvas = engine::RectTransform::CreateObject(name);
  canvas.gameObject().AddComponent<engine::Canvas>();
  engine::RectTransform& image = engine::RectTransform::CreateObject("Image", &canvas);
  // The size matters to the tests: kScreenPoint lands on the image, while the later tap at (100,
  // 100) misses it.
  image.SetSizeDelta(Vector2(400.0f, 400.0f));
  image.gameObject().AddComponent<engine::Image>();
  return canvas.gameObject();
}

// A tap on the HUD, a shell panel or the first run's consent form (all in the persistent scene)
// is not the player touching the level: the tutorial hand must still be there when the form
// has gone.
TEST_P(MovingGuidesTest, ATapOnTheShellInterfaceDoesNotStopTheGuide) {
  GameObject& form = CanvasOverTheMiddle("Form");
  // This is what makes the canvas count as shell interface. The level's canvas comes from the same
  // helper and differs only in the scene it stays in.
  engine::DontDestroyOnLoad(form);
  HandGuide& guide = Make();
  StepUntilStarted(guide);
  test.input().Tap(kScreenPoint);
  test.StepFrames(3, kDt);
  form.SetActive(false);  // the form closes
  // Further frames after the form has gone, so a tap that was merely held back while the form was
  // open would show up here.
  test.StepFrames(3, kDt);
  EXPECT_FALSE(Stopped(guide));
  test.input().Tap(Vector2(100.0f, 100.0f));
  test.StepFrames(2, kDt);
  EXPECT_TRUE(Stopped(guide)) << "a tap on the level still stops it";
}

// The interface levels are played on a canvas of their own scene: a press there is the player
// starting to play.
TEST_P(MovingGuidesTest, APressOnTheLevelsOwnCanvasStopsTheGuide) {
  // Left in the active scene, with no DontDestroyOnLoad, so the guide must treat the press as play
  // although it lands on an interface image.
  CanvasOverTheMiddle("LevelCanvas");
  HandGuide& guide = Make();
  StepUntilStarted(guide);
  test.input().Down(kScreenPoint);
  test.StepFrames(2, kDt);
  EXPECT_TRUE(Stopped(guide));
}

TEST_P(MovingGuidesTest, TimeScaleZeroHoldsTheStartAndTheMotion) {
  HandGuide& guide = Make();
  test.Step(kDt);
  test.runtime().time.timeScale = 0.0f;
  // Four times the start delay in stopped time, so a delay counted in real time would have shown
  // the hand.
  test.StepSeconds(2.0, kDt);
  EXPECT_FALSE(Shown(guide)) << "the start delay is game time";
  test.runtime().time.timeScale = 1.0f;
  // The guide still has to start once time runs again; the stop may hold the delay but not cancel
  // it.
  const double start = StepUntilStarted(guide);
  StepUntil(start + 0.3);
  test.runtime().time.timeScale = 0.0f;
  // Taken in mid-movement, where a sequence that ignored the time scale would move the hand away
  // at once.
  const Vector3 held = At(guide);
  test.StepSeconds(2.0, kDt);
  EXPECT_EQ(At(guide), held);
}

// The lambdas spell out HandGuide& because a deduced return type would drop the reference. Each
// static_cast is valid since a row's flag function gets only the guide made by the same row.
INSTANTIATE_TEST_SUITE_P(
    Guides, MovingGuidesTest,
    ::testing::Values(
        GuideKind{"Slide", [](HandGuideTest& t) -> HandGuide& { return t.MakeSlide(); },
                  [](HandGuide& g) { static_cast<HandGuideOptimized&>(g).offGuideAfterClick = false; }},
        GuideKind{"Arc", [](HandGuideTest& t) -> HandGuide& { return t.MakeAroundCenter<HandGuideArc>(); },
                  [](HandGuide& g) { static_cast<HandGuideArc&>(g).offGuideAfterClick = false; }},
        GuideKind{"FigureOfEight", [](HandGuideTest& t) -> HandGuide& { return t.MakeAroundCenter<HandGuideInfinity>(); },
                  [](HandGuide& g) { static_cast<HandGuideInfinity&>(g).stopAfterClick = false; }}),
    [](const ::testing::TestParamInfo<GuideKind>& info) { return std::string(info.param.name); });

// A path of one point (or none asked for) must not divide by zero: the hand holds on its point.
struct OnePointCase {
  const char* name;
  std::function<HandGuide&(HandGuideTest&)> make;
  // The text the log must contain, followed by the one position the hand may take.
  const char* warning;
  Vector3 point;
};
void PrintTo(const OnePointCase& c, std::ostream* out) { *out << c.name; }

class OnePointGuideTest : public HandGuideTest, public ::testing::WithParamInterface<OnePointCase> {};

TEST_P(OnePointGuideTest, TheHandHoldsOnItsOnlyPointWithAWarning) {
  HandGuide& guide = GetParam().make(*this);
  const double start = StepUntilStarted(guide);
  EXPECT_TRUE(test.Logged(GetParam().warning));
  // The times spread over the movement, the fade, the stretch after the jump back and a second
  // loop, as a bad division might show in just one of them.
  for (double at : {0.5, 1.25, 2.0, 3.5}) {
    StepUntil(start + at);
    const Vector3 position = At(guide);
    // Checked first and with ASSERT, so a NaN or infinite coordinate ends the test here with a
    // clear cause.
    ASSERT_TRUE(std::isfinite(position.x) && std::isfinite(position.y) && std::isfinite(position.z));
    EXPECT_EQ(position, GetParam().point) << "at " << at << " s";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Guides, OnePointGuideTest,
    ::testing::Values(
        OnePointCase{"ArcOfOne",
                     [](HandGuideTest& t) -> HandGuide& {
                       auto& arc = t.MakeAroundCenter<HandGuideArc>();
                       arc.curveResolution = 1;
                       // Moves the single point off the default start: 90 degrees is straight up,
                       // (1, 1 + 2, 0), which shows that the point kept is the one at startAngle.
                       arc.startAngle = 90.0f;
                       return arc;
                     },
                     "curveResolution 1 gives a path of one point", Vector3(1.0f, 3.0f, 0.0f)},
        OnePointCase{"ArcOfNone",
                     [](HandGuideTest& t) -> HandGuide& {
                       auto& arc = t.MakeAroundCenter<HandGuideArc>();
                       // Asking for no points still yields one, at the default start on the right:
                       // (1 + 2, 1, 0).
                       arc.curveResolution = 0;
                       return arc;
                     },
                     "curveResolution 0 gives a path of one point", Vector3(3.0f, 1.0f, 0.0f)},
        OnePointCase{"FigureOfOne",
                     [](HandGuideTest& t) -> HandGuide& {
                       auto& eight = t.MakeAroundCenter<HandGuideInfinity>();
                       // The single sample is t = 0, the centre itself with its z of 5 kept.
                       eight.pointsCount = 1;
                       return eight;
                     },
                     "pointsCount 1 gives a path of one point", kCenter}),
    [](const ::testing::TestParamInfo<OnePointCase>& info) { return std::string(info.param.name); });

TEST_F(HandGuideTest, AGuideWithoutItsPointsSaysWhatToSetAndShowsNothing) {
  auto& slide = MakeHand<HandGuideOptimized>();
  auto& arc = MakeHand<HandGuideArc>();
  auto& eight = MakeHand<HandGuideInfinity>();
  // Twice the start delay, so a guide that meant to show itself would have done so.
  test.StepSeconds(1.0, kDt);
  EXPECT_TRUE(test.Logged("HandGuideOptimized needs pointA and pointB"));
  EXPECT_TRUE(test.Logged("HandGuideArc needs a centerPoint"));
  EXPECT_TRUE(test.Logged("HandGuideInfinity needs a centerPoint"));
  EXPECT_FALSE(Shown(slide) || Shown(arc) || Shown(eight));
  // A missing point is reported as a message and must not be raised as an error.
  EXPECT_TRUE(test.Errors().empty());
}

class HandClickEffectTest : public HandGuideTest {
 protected:
  HandClickEffect& MakeClick() {
    GameObject* hand = GameObject::Create("Hand");
    // Not a scale of one, and z differs from x and y, so returning to the original scale cannot be
    // confused with resetting it to 1.
    hand->transform().SetLocalScale(Vector3(2.0f, 2.0f, 1.0f));
    return *hand->AddComponent<HandClickEffect>();
  }
  static Vector3 Scale(const HandClickEffect& click) { return click.transform().localScale(); }
};

TEST_F(HandClickEffectTest, ItPressesDownAndBackThenWaitsAndPressesAgain) {
  auto& click = MakeClick();
  GameObject* burst = GameObject::Create("Burst");
  burst->AddComponent<engine::ParticleSystem>();
  click.clickParticle = engine::Ref<engine::ParticleSystem>(burst->GetComponent<engine::ParticleSystem>());
  test.Step(kDt);  // it starts: no delay
  // The same correction as in StepUntilStarted: the sequence has already advanced by the frame
  // that created it.
  const double start = Now() - kDt;
  EXPECT_EQ(click.originalScale, Vector3(2.0f, 2.0f, 1.0f));
  StepUntil(start + 0.21875);  // just past the press
  EXPECT_LT(Scale(click).x, 1.95f);
  // The press goes no deeper than nine tenths of the original: 0.9 * 2 = 1.8.
  EXPECT_GE(Scale(click).x, 1.8f - 1e-4f);
  StepUntil(start + 0.5);  // the wait after the press
  EXPECT_EQ(Scale(click), Vector3(2.0f, 2.0f, 1.0f));
  EXPECT_TRUE(click.clickParticle->isPlaying());
  // 1.0875 s is rounded up to frame 35, about 0.19 s into the second press, where the scale is
  // again close to its lowest.
  StepUntil(start + 0.9 + 0.1875);  // the second press, 0.9 s later
  EXPECT_LT(Scale(click).x, 1.85f);
}

TEST_F(HandClickEffectTest, TouchesStopItOnlyWithOffAfterClick) {
  auto& keepsGoing = MakeClick();
  auto& stops = MakeClick();
  // The two hands differ in this flag alone and get the same tap, so it accounts for the different
  // outcome.
  stops.offAfterClick = true;
  // Lets both loops get going first, so that the tap meets running sequences.
  test.StepSeconds(0.3, kDt);
  test.input().Tap(kScreenPoint);
  test.StepSeconds(1.0, kDt);
  EXPECT_FALSE(stops.gameObject().activeSelf());
  EXPECT_FALSE(stops.clickSequence.IsActive());
  EXPECT_TRUE(keepsGoing.gameObject().activeSelf());
  EXPECT_TRUE(keepsGoing.clickSequence.IsActive()) << "off by default: it keeps pressing while the player plays";
}

TEST_F(HandClickEffectTest, WithOffAfterClickAPressOnTheLevelsCanvasStopsItAndOneOnTheShellsDoesNot) {
  auto& click = MakeClick();
  click.offAfterClick = true;
  GameObject& hud = CanvasOverTheMiddle("Hud");
  engine::DontDestroyOnLoad(hud);
  test.StepSeconds(0.3, kDt);
  test.input().Tap(kScreenPoint);
  test.StepSeconds(0.5, kDt);
  ASSERT_TRUE(click.gameObject().activeSelf()) << "a HUD button is not the level";
  // Hidden before the level's canvas appears over the same spot, otherwise the second tap could
  // still land on the HUD.
  hud.SetActive(false);
  CanvasOverTheMiddle("LevelCanvas");
  test.input().Tap(kScreenPoint);
  test.StepSeconds(0.5, kDt);
  EXPECT_FALSE(click.gameObject().activeSelf());
}

TEST_F(HandClickEffectTest, StartClickLoopRestartsFromTheOriginalScale) {
  auto& click = MakeClick();
  // Must be set before the first frame, the one in which the loop would start by itself.
  click.autoStart = false;
  test.StepSeconds(0.5, kDt);
  EXPECT_FALSE(click.clickSequence.IsActive()) << "without autoStart it waits to be started";
  // Changed after the original was stored, so the check after the call tells the stored scale (2,
  // 2, 1) from the current one.
  click.transform().SetLocalScale(Vector3(5.0f, 5.0f, 5.0f));
  click.StartClickLoop();
  EXPECT_EQ(Scale(click), Vector3(2.0f, 2.0f, 1.0f));
  // A tenth of a second is enough for the press to have begun, which shows that the call runs the
  // loop and does not merely restore the scale.
  test.StepSeconds(0.1, kDt);
  EXPECT_LT(Scale(click).x, 2.0f);
}

}  // namespace
}  // namespace game::testing

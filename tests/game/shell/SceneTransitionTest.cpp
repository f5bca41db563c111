// Scene changes behind the covering shape: timings on unscaled time, one change at a time, the
// fallback to "Home", "level_start", and a new cover that never fights a running uncover.
#include <gtest/gtest.h>
#include <gmock/gmock.h>

#include "engine/runtime/Runtime.h"
#include "tests/game/shell/SceneTransitionFixture.h"
#include "engine/time/TimeState.h"

namespace game::testing {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;
using ::testing::Eq;
using ::testing::IsEmpty;

// SetUp builds the transition but runs no frame, so the first two checks read the state the object
// takes as it wakes: already covered, at scale 22. The uncovering starts with the first frame, and
// every later time in this test counts from there.
TEST_F(SceneTransitionTest, TheLoadingScreenOpensCoveredAndIsUncoveredOnceAtStart) {
  EXPECT_TRUE(ShapeShown());
  EXPECT_FLOAT_EQ(ShapeScale(), 22.0f);

  test.Step();
  EXPECT_TRUE(transition->hasPlayedInitialOut);
  EXPECT_FALSE(CoverShown()) << "the full cover shows only while a change holds the screen covered";
  test.StepSeconds(0.5);
  EXPECT_TRUE(ShapeShown());
  EXPECT_LT(ShapeScale(), 22.0f);
  // Together with the 0.5 s above this passes the 1 s the uncovering takes, so the scale has run
  // all the way from 22 down to 1.5.
  test.StepSeconds(0.55);
  EXPECT_FALSE(ShapeShown()) << "hidden once it has shrunk to its end scale in transitionTime (1 s)";
  EXPECT_FLOAT_EQ(ShapeScale(), 1.5f);
  EXPECT_THAT(LevelStarts(), IsEmpty()) << "the loading screen's own uncovering sends nothing";
}

// The parameter is the time scale. The same body runs for each value, so the timings below have to
// hold with game time stopped too.
class SceneTransitionTimeScaleTest : public SceneTransitionTest, public ::testing::WithParamInterface<float> {};

TEST_P(SceneTransitionTimeScaleTest, CoversLoadsSendsLevelStartAndUncoversOnUnscaledTime) {
  Settle();
  // Set only after Settle, so the analytics start and the first uncovering have already played out
  // at the normal scale.
  test.runtime().time.timeScale = GetParam();
  ASSERT_TRUE(transition->LoadScene("Home"));
  EXPECT_TRUE(transition->isTransitioning);
  EXPECT_TRUE(ShapeShown());
  EXPECT_FLOAT_EQ(ShapeScale(), 1.5f);
  // Any of the three colours passes, so the one in use is kept here for the comparison with the
  // full cover later.
  const engine::Color color = shape->color;
  EXPECT_THAT(engine::Color32(color), AnyOf(Eq(engine::Color32(215, 189, 161)), Eq(engine::Color32(209, 178, 255)),
                                             Eq(engine::Color32(255, 122, 200))));

  test.StepSeconds(1.4);
  EXPECT_NE(ActiveScene(), "Home") << "still covering: 1.5 s whatever the time scale";
  EXPECT_GT(ShapeScale(), 1.5f);
  EXPECT_FALSE(CoverShown());
  EXPECT_THAT(LevelStarts(), IsEmpty());

  // 1.55 s after the request: past the 1.5 s cover, but short of 1.6 s, when the uncovering
  // begins. A longer step would miss the moment in which the full cover is shown.
  test.StepSeconds(0.15);
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_FLOAT_EQ(ShapeScale(), 22.0f);
  EXPECT_TRUE(CoverShown());
  EXPECT_TRUE(engine::Color32(coverImage->color) == engine::Color32(color)) << "the full cover takes the same colour";
  EXPECT_THAT(LevelStarts(), ElementsAre("Home"));
  EXPECT_TRUE(transition->isTransitioning) << "until the uncovering begins, 0.1 s after the load";

  // At 1.7 s the uncovering has run for about 0.1 s of its 1 s, so the shape is still visible
  // though the change no longer counts as running. The next second takes it past its end at 2.6 s.
  test.StepSeconds(0.15);
  EXPECT_FALSE(transition->isTransitioning);
  EXPECT_FALSE(CoverShown());
  EXPECT_TRUE(ShapeShown());
  test.StepSeconds(1.0);
  EXPECT_FALSE(ShapeShown());
  EXPECT_THAT(LevelStarts(), ElementsAre("Home"));
}

INSTANTIATE_TEST_SUITE_P(TimeScales, SceneTransitionTimeScaleTest, ::testing::Values(1.0f, 0.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           // Test names must be unique within the suite: a further non-zero scale
                           // would also be called "Running" and clash with 1.0f.
                           return info.param == 0.0f ? std::string("Stopped") : std::string("Running");
                         });

TEST_F(SceneTransitionTest, ARequestDuringAChangeIsRefusedWithoutAnyEffect) {
  Settle();
  ASSERT_TRUE(transition->LoadScene("Home"));
  test.StepSeconds(0.3);
  const float scale = ShapeScale();
  EXPECT_FALSE(transition->LoadScene("Loading")) << "the caller learns that nothing will happen";
  // Had the refused request restarted the cover, the scale would have dropped back to 1.5 instead
  // of growing past the value read before it.
  test.Step();
  EXPECT_GT(ShapeScale(), scale) << "the running cover goes on as it was";

  test.StepSeconds(1.25);  // 1.57 s: loaded, the uncovering not yet begun
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_THAT(LevelStarts(), ElementsAre("Home"));
  EXPECT_FALSE(transition->LoadScene("Loading")) << "still refused until the uncovering begins";
  test.StepSeconds(0.1);
  EXPECT_TRUE(transition->LoadScene("Loading")) << "accepted again once the uncovering has begun";
}

TEST_F(SceneTransitionTest, ASceneOutsideTheBuildFallsBackToHomeWithTheWarning) {
  Settle();
  test.ClearLog();
  // An unknown name is still accepted, because the change goes ahead with "Home" in its place.
  // "level_start" then carries the scene really loaded, not the one asked for.
  ASSERT_TRUE(transition->LoadScene("Lv999"));
  EXPECT_TRUE(test.Logged("Scene 'Lv999' không tồn tại. Chuyển về scene 'Home'."));
  test.StepSeconds(1.6);
  EXPECT_EQ(ActiveScene(), "Home");
  EXPECT_THAT(LevelStarts(), ElementsAre("Home"));
}

TEST_F(SceneTransitionTest, ANewCoverEndsARunningUncoverSoTheShapeStaysUntilTheScreenIsCovered) {
  Settle();
  ASSERT_TRUE(transition->LoadScene("Home"));
  test.StepSeconds(1.8);  // loaded, and 0.2 s into the 1 s uncovering
  ASSERT_FALSE(transition->isTransitioning);
  ASSERT_TRUE(ShapeShown());

  // About 0.8 s of the old uncovering is left here, so the 1 s step below goes past its end while
  // the new 1.5 s cover is still growing.
  ASSERT_TRUE(transition->LoadScene("Loading"));
  test.StepSeconds(1.0);  // the old uncovering would have ended (and hidden the shape) by now
  EXPECT_TRUE(ShapeShown());
  EXPECT_GT(ShapeScale(), 1.5f);
  test.StepSeconds(0.6);
  EXPECT_EQ(ActiveScene(), "Loading");
  EXPECT_THAT(LevelStarts(), ElementsAre("Home", "Loading"));
}

TEST_F(SceneTransitionTest, ASecondTransitionRemovesItsOwnObject) {
  Settle();
  SceneTransition* first = transition;
  // This call points the fixture's transition, shape and coverImage at the second object, which is
  // why the first is kept aside. After the next frame those three fields must not be used.
  AddTransition();
  test.Step();
  EXPECT_EQ(SceneTransition::Instance(), first);
  EXPECT_EQ(engine::FindObjectsOfType<SceneTransition>().size(), 1u);
}

}  // namespace
}  // namespace game::testing

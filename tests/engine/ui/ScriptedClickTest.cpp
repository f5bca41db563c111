// A scripted input file drives the UI through the same path as a finger: the input script
// feeds the injector, the input state makes touches, the event system turns them into clicks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BuildPaths.h"
#include "engine/input/InputScript.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "engine/time/TimeState.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

TEST_F(UiTest, AScriptedTapClicksTheButtonUnderItAndAScriptedDragDoesNot) {
  ASSERT_TRUE(test.LoadScene("UiButtons"));
  std::optional<InputScript> script = InputScript::Load(TINYTASKS_SOURCE_DIR "/tests/assets/input/UiClicks.json");
  ASSERT_TRUE(script.has_value());
  // As the program's main loop does: feed what is due, then step the frame.
  while (!script->Finished() || test.runtime().time.unscaledTime < 1.2) {
    script->Feed(test.input(), test.runtime().time.unscaledTime, nullptr);
    test.Step();
  }
  // The tap on "Int"; the drag that starts on "String" leaves it; the press on "Plain" that
  // moves less than the drag threshold is still a click.
  EXPECT_THAT(Journal(), ElementsAre("Int 3", "Called"));
  EXPECT_TRUE(test.Errors().empty());
}

}  // namespace
}  // namespace engine::testing

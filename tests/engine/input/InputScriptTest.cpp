/*
 * Plays JSON input scripts against a real input state and compares the touches the game would see,
 * frame by frame. A test writes its script to a scratch file, loads it, and then calls FrameAt
 * with chosen times; each call feeds the due steps into the injector and begins a frame, which
 * turns the queued events into touches. The captured log is the second result: loads that should
 * work must leave it empty, and rejected files are checked by the messages they leave there.
 */
#include "engine/input/InputScript.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/LogCapture.h"
#include "tests/engine/input/TouchDescription.h"
#include "tests/support/ScratchDirectory.h"

namespace engine {
namespace {

using testing::DescribeTouches;

class InputScriptTest : public ::testing::Test {
 protected:
  // Writes the script to this test's own file, `path`.
  const std::string& WriteScript(const std::string& text) {
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file, so the text is complete before Load opens it. Opening also truncates, so a second call
    // in the same test replaces the earlier script.
    std::ofstream(path) << text;
    return path;
  }

  // Uses EXPECT because gtest's ASSERT macros need a function returning void. A failed load
  // therefore still returns an empty optional, and callers assert has_value before dereferencing
  // it.
  std::optional<InputScript> LoadGood(const std::string& text) {
    std::optional<InputScript> script = InputScript::Load(WriteScript(text));
    EXPECT_EQ(log.Messages(), std::vector<std::string>{});
    return script;
  }

  // Feeds the script at `time` and starts a frame, giving the touches the game sees.
  std::string FrameAt(InputScript& script, double time, const InputScript::WorldToScreen& convert = {}) {
    // Feeding only queues events; BeginFrame makes them visible. In the other order every expected
    // touch would show up one frame late.
    script.Feed(injector, time, convert);
    state.BeginFrame();
    return DescribeTouches(state.touches());
  }

  // Order matters here: `path` is built from `directory` and `injector` is bound to `state`, so
  // each must be declared after the member it uses.
  testing::ScratchDirectory directory{"input-script"};
  const std::string path = (directory.path() / "script.json").string();
  testing::LogCapture log;
  InputState state;
  InputInjector injector{state};
};

TEST_F(InputScriptTest, StepsAreQueuedOnceWhenDueInTimeOrder) {
  // The steps are listed as 1.0, 0.5, 0.75 so that playing them correctly depends on sorting by
  // time, not on file order.
  std::optional<InputScript> loaded = LoadGood(R"({"steps": [
    {"time": 1.0, "action": "up", "x": 30, "y": 40, "finger": 2},
    {"time": 0.5, "action": "down", "x": 10, "y": 20, "finger": 2},
    {"time": 0.75, "action": "move", "x": 30, "y": 40, "finger": 2, "space": "screen"}
  ]})");
  ASSERT_TRUE(loaded.has_value());
  InputScript& script = *loaded;
  EXPECT_EQ(FrameAt(script, 0.0), "");
  EXPECT_EQ(FrameAt(script, 0.5), "2:Began(10,20)");
  // Feeding the same time twice must not queue the down again; the finger is merely held.
  EXPECT_EQ(FrameAt(script, 0.5), "2:Stationary(10,20)");
  // A step need not be hit exactly: the move due at 0.75 is picked up by the frame at 0.8.
  EXPECT_EQ(FrameAt(script, 0.8), "2:Moved(30,40)");
  EXPECT_FALSE(script.Finished());
  EXPECT_EQ(FrameAt(script, 1.0), "2:Ended(30,40)");
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(FrameAt(script, 2.0), "");
}

TEST_F(InputScriptTest, ATapFedInOneFrameStillEnds) {
  std::optional<InputScript> loaded = LoadGood(R"({"steps": [{"time": 0.1, "action": "tap", "x": 5, "y": 6}]})");
  ASSERT_TRUE(loaded.has_value());
  InputScript& script = *loaded;
  // The tap queues a down and an up together, but a finger makes one transition a frame. The
  // script is finished as soon as both are queued, while the Ended is still to come in the next
  // frame.
  EXPECT_EQ(FrameAt(script, 0.2), "0:Began(5,6)");
  EXPECT_TRUE(script.Finished());
  EXPECT_EQ(FrameAt(script, 0.3), "0:Ended(5,6)");
}

TEST_F(InputScriptTest, DragExpandsIntoEvenlySpacedMoves) {
  std::optional<InputScript> loaded = LoadGood(R"({"steps": [
    {"time": 1.0, "action": "drag", "x": 0, "y": 100, "toX": 100, "toY": 300,
     "duration": 1.0, "moves": 4}
  ]})");
  ASSERT_TRUE(loaded.has_value());
  InputScript& script = *loaded;
  // Four moves cut the second into quarters: k quarters after the start the finger is at (25k, 100
  // + 50k), so k = 1 gives (25,150) at 1.25.
  EXPECT_EQ(FrameAt(script, 1.0), "0:Began(0,100)");
  EXPECT_EQ(FrameAt(script, 1.25), "0:Moved(25,150)");
  // Positions are those of the last due step, not interpolated to the frame's time: 1.6 shows the
  // point for 1.5, where interpolation would give (60,220).
  EXPECT_EQ(FrameAt(script, 1.6), "0:Moved(50,200)");
  EXPECT_EQ(FrameAt(script, 1.6), "0:Stationary(50,200)");
  EXPECT_EQ(FrameAt(script, 1.75), "0:Moved(75,250)");
  EXPECT_EQ(FrameAt(script, 2.0), "0:Ended(100,300)");
  EXPECT_TRUE(script.Finished());
}

TEST_F(InputScriptTest, DragWithoutMovesMovesEverySixtiethOfASecond) {
  std::optional<InputScript> loaded = LoadGood(R"({"steps": [
    {"time": 0, "action": "drag", "x": 0, "y": 0, "toX": 60, "toY": 0, "duration": 0.5}
  ]})");
  ASSERT_TRUE(loaded.has_value());
  InputScript& script = *loaded;
  EXPECT_EQ(FrameAt(script, 0.0), "0:Began(0,0)");
  // Half a second holds 30 sixtieths, so each one covers 60 / 30 = 2 units. At 0.49 seconds 29
  // whole sixtieths have passed, hence x = 58.
  EXPECT_EQ(FrameAt(script, 1.0 / 60.0), "0:Moved(2,0)");
  EXPECT_EQ(FrameAt(script, 0.49), "0:Moved(58,0)");
  EXPECT_EQ(FrameAt(script, 0.5), "0:Ended(60,0)");
}

TEST_F(InputScriptTest, WorldStepsAreConvertedWhenPlayed) {
  std::optional<InputScript> loaded = LoadGood(R"({"steps": [
    {"time": 0, "action": "down", "x": 1, "y": 2, "space": "world"},
    {"time": 1, "action": "up", "x": 1, "y": 2, "space": "world"}
  ]})");
  ASSERT_TRUE(loaded.has_value());
  InputScript& script = *loaded;
  float cameraX = 0.0f;
  // The camera is captured by reference so the test can move it between frames. World x = 1 gives
  // 540 + 100 = 640 with the camera at 0 and 540 with it at 1; a conversion done at load time
  // could not tell the two apart.
  const InputScript::WorldToScreen convert = [&cameraX](Vector3 world) {
    return Vector2{540.0f + (world.x - cameraX) * 100.0f, 960.0f + world.y * 100.0f};
  };
  EXPECT_EQ(FrameAt(script, 0.0, convert), "0:Began(640,1160)");
  cameraX = 1.0f;
  EXPECT_EQ(FrameAt(script, 1.0, convert), "0:Ended(540,1160)");
}

TEST_F(InputScriptTest, WorldStepWithoutAConversionIsLoggedOnceAndSkipped) {
  std::optional<InputScript> loaded = LoadGood(R"({"steps": [
    {"time": 0, "action": "drag", "space": "world", "x": 0, "y": 0, "toX": 1, "toY": 1,
     "duration": 0.1, "moves": 3},
    {"time": 0, "action": "tap", "x": 4, "y": 4, "finger": 1}
  ]})");
  ASSERT_TRUE(loaded.has_value());
  InputScript& script = *loaded;
  // FrameAt passes an empty conversion by default. The drag expands into several events, yet it is
  // reported once, under its number in the file counted from 1, and the skipped events still count
  // as played.
  EXPECT_EQ(FrameAt(script, 1.0), "1:Began(4,4)");
  EXPECT_TRUE(script.Finished());
  ASSERT_EQ(log.Messages().size(), 1u);
  EXPECT_EQ(log.Messages()[0],
            path + ": step 1 is in world units but nothing converts them to the screen; skipped");
}

TEST_F(InputScriptTest, EveryProblemIsReportedWithStepAndField) {
  WriteScript(R"({"steps": [
    {"time": 0, "action": "tap", "x": 1, "y": 2},
    {"time": -1, "action": "tap", "x": "left", "y": 2},
    {"action": "hover", "x": 1, "y": 2},
    {"time": 0, "action": "drag", "x": 1, "y": 2, "toX": 3, "duration": 0, "moves": 0},
    {"time": 0, "action": "down", "x": 1, "y": 2, "finger": -2, "space": "sky", "fingr": 1},
    {"time": 0, "action": "up", "x": 1, "y": 2, "duration": 1},
    7
  ], "speed": 2})");
  EXPECT_FALSE(InputScript::Load(path).has_value());
  // Loading goes on after a problem so that one run reports them all. The comparison is exact,
  // including order: the file's own fields first, then the steps in file order. Step 1 is valid
  // and adds no line, while step 2 adds two.
  const std::vector<std::string> expected = {
      path + ": 'speed' is not a field (only 'steps')",
      path + ": step 2: 'time' must be 0 or more seconds",
      path + ": step 2: 'x' must be a number",
      path + ": step 3: 'action' must be one of \"down\", \"move\", \"up\", \"tap\", \"drag\"",
      path + ": step 3: 'time' is missing",
      path + ": step 4: 'toY' is missing",
      path + ": step 4: 'duration' must be above 0 seconds",
      path + ": step 4: 'moves' must be a whole number from 1 to 100000",
      path + ": step 5: 'fingr' is not a field of \"down\" steps",
      path + ": step 5: 'finger' must be a whole number from 0 to 1000",
      path + ": step 5: 'space' must be \"screen\" or \"world\"",
      path + ": step 6: 'duration' is not a field of \"up\" steps",
      path + ": step 7: must be an object",
  };
  EXPECT_EQ(log.Messages(), expected);
}

TEST_F(InputScriptTest, FilesThatAreNotScriptsAreReported) {
  struct Case {
    const char* name;
    std::string text;
    std::string problem;
  };
  const std::vector<Case> cases = {
      {"NotJson", "{\"steps\": [", ": not valid JSON ("},
      // A number no double holds: the JSON reader throws another kind of error (found by fuzzing).
      {"NumberTooLarge", R"({"steps": [{"time": 171e30885, "action": "tap", "x": 1, "y": 1}]})", ": not valid JSON ("},
      {"NoSteps", "[]", ": the file must be an object with a 'steps' list"},
      {"StepsNotAList", R"({"steps": {}})", ": the file must be an object with a 'steps' list"},
  };
  for (const Case& c : cases) {
    // The cases share the fixture's log, so without clearing it the second case would find two
    // messages.
    log.Clear();
    WriteScript(c.text);
    EXPECT_FALSE(InputScript::Load(path).has_value()) << c.name;
    ASSERT_EQ(log.Messages().size(), 1u) << c.name;
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test. The JSON cases need that, as the parser's own wording follows the bracket.
    EXPECT_EQ(log.Messages()[0].rfind(path + c.problem, 0), 0u) << log.Messages()[0];
  }
}

TEST_F(InputScriptTest, MissingFileIsReported) {
  // Removing a file that does not exist is not an error, so this holds whether or not anything was
  // written to the path.
  std::filesystem::remove(path);
  EXPECT_FALSE(InputScript::Load(path).has_value());
  ASSERT_EQ(log.Messages().size(), 1u);
  EXPECT_EQ(log.Messages()[0], path + ": cannot open the input script; check the path given to --input");
}

TEST_F(InputScriptTest, EmptyScriptIsFinishedAtOnce) {
  const std::optional<InputScript> script = LoadGood(R"({"steps": []})");
  ASSERT_TRUE(script.has_value());
  // With no steps there is nothing left to play, so no Feed is needed first.
  EXPECT_TRUE(script->Finished());
}

}  // namespace
}  // namespace engine

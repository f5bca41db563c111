/*
 * Queues input through InputInjector as the platform would, begins a frame, and compares what
 * InputState then reports with a short text. Most rules are rows in two tables of frames, one read
 * through the touch list and one through the mouse-style pointer, and the state lives across all
 * frames of a row. The rule behind many rows is that a finger makes at most one transition a
 * frame; whatever it has queued beyond that waits for later frames. Separate tests cover motion
 * deltas, a repeated down, bad indexes and the screen size.
 */
#include "engine/input/InputState.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/InputInjector.h"
#include "tests/support/LogCapture.h"
#include "tests/engine/input/TouchDescription.h"

namespace engine {
namespace {

using testing::DescribePoint;
using testing::DescribePointer;
using testing::DescribeTouches;

// What the platform queues before one BeginFrame, and what the game must see after it.
struct Frame {
  // Receives the injector as an argument because the tables are built before the fixture that owns
  // the injector exists.
  std::function<void(InputInjector&)> queue;
  std::string expected;
};

struct FramesCase {
  const char* name;
  std::vector<Frame> frames;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of FramesCase.
// Without it a failure would print the parameter as raw bytes.
void PrintTo(const FramesCase& c, std::ostream* out) { *out << c.name; }

// A frame without new events is not idle: Began turns into Stationary, and transitions held back
// earlier come out.
const auto Nothing = [](InputInjector&) {};

class InputStateFrames : public ::testing::TestWithParam<FramesCase> {
 protected:
  testing::LogCapture log;
  InputState state;
  // Bound to `state`, so it must be declared after it. gtest builds a new fixture for each row,
  // and no contact carries over from one row to the next.
  InputInjector inject{state};
};

// --- Phases -------------------------------------------------------------------------------

TEST_P(InputStateFrames, TouchesPerFrame) {
  int frameNumber = 1;
  for (const Frame& frame : GetParam().frames) {
    frame.queue(inject);
    state.BeginFrame();
    EXPECT_EQ(DescribeTouches(state.touches()), frame.expected) << "frame " << frameNumber;
    // Checked in every frame so that the count and the list cannot drift apart, also when the list
    // is empty.
    EXPECT_EQ(state.touchCount(), static_cast<int>(state.touches().size()));
    ++frameNumber;
  }
}

// The function at the end names each test after its row, so row names must be unique and hold only
// characters gtest accepts in a test name, with no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Phases, InputStateFrames,
    ::testing::Values(
        FramesCase{"TapInOneFrameEndsOneFrameLater",
                   {{[](InputInjector& in) { in.Tap({10, 20}); }, "0:Began(10,20)"},
                    {Nothing, "0:Ended(10,20)"},
                    {Nothing, ""}}},
        FramesCase{"HeldWithoutMotionIsStationary",
                   {{[](InputInjector& in) { in.Down({10, 20}); }, "0:Began(10,20)"},
                    {Nothing, "0:Stationary(10,20)"},
                    {[](InputInjector& in) { in.Move({10, 20}); }, "0:Stationary(10,20)"},
                    {[](InputInjector& in) { in.Move({30, 20}); }, "0:Moved(30,20)"},
                    {Nothing, "0:Stationary(30,20)"},
                    {[](InputInjector& in) { in.Up({35, 20}); }, "0:Ended(35,20)"},
                    {Nothing, ""}}},
        FramesCase{"MovesBetweenFramesFoldIntoOne",
                   {{[](InputInjector& in) { in.Down({0, 0}); }, "0:Began(0,0)"},
                    {[](InputInjector& in) {
                       // Moves are not transitions, so they do not wait for each other: the last
                       // position wins and the game never sees (5,5).
                       in.Move({5, 5});
                       in.Move({9, 7});
                     },
                     "0:Moved(9,7)"}}},
        FramesCase{"MoveQueuedWithTheDownWaitsAFrame",
                   {{[](InputInjector& in) {
                       // Began must report where the finger landed. Folding the move into it would
                       // give (4,0) and lose the start of the gesture, so the move is kept for the
                       // next frame.
                       in.Down({0, 0});
                       in.Move({4, 0});
                     },
                     "0:Began(0,0)"},
                    {Nothing, "0:Moved(4,0)"}}},
        FramesCase{"TwoTapsInOneFrameMakeOneTransitionAFrame",
                   {{[](InputInjector& in) {
                       // Two taps are four transitions of the same finger and so take four frames.
                       // The second down is kept until the first contact has ended and is not
                       // mistaken for a repeated down.
                       in.Tap({1, 1});
                       in.Tap({2, 2});
                     },
                     "0:Began(1,1)"},
                    {Nothing, "0:Ended(1,1)"},
                    {Nothing, "0:Began(2,2)"},
                    {Nothing, "0:Ended(2,2)"},
                    {Nothing, ""}}},
        FramesCase{"UpAndDownAgainOfAHeldFinger",
                   {{[](InputInjector& in) { in.Down({1, 1}); }, "0:Began(1,1)"},
                    {[](InputInjector& in) {
                       // A finger has one entry in the list, so the end of the old contact and the
                       // start of the new one cannot share a frame.
                       in.Up({1, 1});
                       in.Down({8, 8});
                     },
                     "0:Ended(1,1)"},
                    {Nothing, "0:Began(8,8)"}}},
        FramesCase{"TwoFingersInTheOrderTheyBegan",
                   {{[](InputInjector& in) {
                       // The list follows the order in which contacts began, not finger numbers.
                       // When finger 0 comes back in the last frame it is placed after finger 1,
                       // which has been down longer.
                       in.Down({1, 1}, 0);
                       in.Down({2, 2}, 1);
                     },
                     "0:Began(1,1) 1:Began(2,2)"},
                    {[](InputInjector& in) { in.Up({1, 1}, 0); }, "0:Ended(1,1) 1:Stationary(2,2)"},
                    {[](InputInjector& in) { in.Move({3, 3}, 1); }, "1:Moved(3,3)"},
                    {[](InputInjector& in) { in.Down({4, 4}, 0); }, "1:Stationary(3,3) 0:Began(4,4)"}}},
        FramesCase{"AWaitingFingerDoesNotHoldUpAnother",
                   {{[](InputInjector& in) {
                       // Waiting is per finger: the up of finger 0 is held back, but the down
                       // queued behind it for finger 1 still takes effect in the same frame.
                       in.Tap({1, 1}, 0);
                       in.Down({2, 2}, 1);
                     },
                     "0:Began(1,1) 1:Began(2,2)"},
                    {Nothing, "0:Ended(1,1) 1:Stationary(2,2)"}}},
        FramesCase{"CancelKeepsThePositionAndEndsTheContact",
                   {{[](InputInjector& in) { in.Down({6, 7}); }, "0:Began(6,7)"},
                    {[](InputInjector& in) { in.Cancel(); }, "0:Canceled(6,7)"},
                    {Nothing, ""}}},
        FramesCase{"CancelQueuedWithTheDownWaitsAFrame",
                   {{[](InputInjector& in) {
                       // A cancel is a transition like an up and waits in the same way. It carries
                       // no position, so the contact keeps its last one.
                       in.Down({6, 7});
                       in.Cancel();
                     },
                     "0:Began(6,7)"},
                    {Nothing, "0:Canceled(6,7)"}}},
        FramesCase{"StrayMoveAndUpMakeNoContact",
                   {{[](InputInjector& in) {
                       // Events for a finger that is not down are dropped, not kept: the down in
                       // the next frame begins normally and no leftover up ends it.
                       in.Move({1, 1});
                       in.Up({1, 1});
                     },
                     ""},
                    {[](InputInjector& in) { in.Down({2, 2}); }, "0:Began(2,2)"}}}),
    [](const ::testing::TestParamInfo<FramesCase>& info) { return info.param.name; });

TEST(InputState, DeltaPositionIsTheMotionSinceThePreviousFrame) {
  InputState state;
  InputInjector inject(state);
  // These functions can capture the local injector by reference because, unlike the table rows,
  // they are built and run inside one test.
  struct Step {
    std::function<void()> queue;
    const char* delta;
  };
  const std::vector<Step> steps = {
      {[&] { inject.Down({10, 10}); }, "(0,0)"},
      {[&] { inject.Move({15, 20}); }, "(5,10)"},
      {[&] {
         // The delta is taken from the previous frame's position, not from the previous move:
         // (15,20) to (18,25) is (3,5), while counting from (16,20) would give (2,5).
         inject.Move({16, 20});
         inject.Move({18, 25});
       },
       "(3,5)"},
      {[] {}, "(0,0)"},
      {[&] { inject.Up({20, 25}); }, "(2,0)"},
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    steps[i].queue();
    state.BeginFrame();
    // Asserted so that GetTouch(0) below has a touch to return. The frame of the up still counts
    // one touch, with its final motion from 18 to 20 as the delta.
    ASSERT_EQ(state.touchCount(), 1) << "frame " << i + 1;
    EXPECT_EQ(DescribePoint(state.GetTouch(0).deltaPosition), steps[i].delta) << "frame " << i + 1;
  }
}

TEST(InputState, SecondDownOfAHeldFingerIsIgnoredWithAWarning) {
  testing::LogCapture log;
  InputState state;
  InputInjector inject(state);
  inject.Down({1, 1});
  state.BeginFrame();
  // The ignored down must leave no trace in the contact: the finger neither jumps to (9,9) nor
  // begins again.
  inject.Down({9, 9});
  state.BeginFrame();
  EXPECT_EQ(DescribeTouches(state.touches()), "0:Stationary(1,1)");
  ASSERT_EQ(log.Messages().size(), 1u);
  EXPECT_EQ(log.Messages()[0], "Input: finger 0 went down while already down; the second down is ignored");
}

TEST(InputState, GetTouchOutOfRangeIsLoggedAndGivesACanceledDummy) {
  testing::LogCapture log;
  InputState state;
  InputInjector inject(state);
  inject.Down({3, 4}, 5);
  state.BeginFrame();
  // The argument is a place in the list, not a finger number: finger 5 is the only touch and so is
  // at index 0.
  EXPECT_EQ(state.GetTouch(0).fingerId, 5);
  // With one touch these are the nearest invalid indexes on either side. Each call logs its own
  // message, so the second message belongs to index 1.
  for (int index : {-1, 1}) {
    const Touch touch = state.GetTouch(index);
    EXPECT_EQ(touch.fingerId, -1) << index;
    EXPECT_EQ(touch.phase, TouchPhase::Canceled) << index;
  }
  ASSERT_EQ(log.Messages().size(), 2u);
  EXPECT_EQ(log.Messages()[1],
            "Input.GetTouch: index 1 is out of range (touchCount is 1); check touchCount first");
}

TEST(InputState, ScreenSizeIsTheLogicalScreen) {
  // A state built without arguments is portrait, 1080 by 1920; the constructor takes the width
  // first.
  EXPECT_EQ(InputState().ScreenWidth(), 1080);
  EXPECT_EQ(InputState().ScreenHeight(), 1920);
  const InputState landscape(1920, 1080);
  EXPECT_EQ(landscape.ScreenWidth(), 1920);
  EXPECT_EQ(landscape.ScreenHeight(), 1080);
}

// --- The pointer --------------------------------------------------------------------------

class InputStatePointer : public InputStateFrames {};

// The derived fixture gives this test a suite name of its own, so it runs with the pointer rows
// only and not with the touch rows above.
TEST_P(InputStatePointer, PointerPerFrame) {
  int frameNumber = 1;
  for (const Frame& frame : GetParam().frames) {
    frame.queue(inject);
    state.BeginFrame();
    EXPECT_EQ(DescribePointer(state), frame.expected) << "frame " << frameNumber;
    // Touches drive button 0 alone; button 1 must stay silent in every frame of every row.
    EXPECT_FALSE(state.GetMouseButtonDown(1) || state.GetMouseButton(1) || state.GetMouseButtonUp(1));
    ++frameNumber;
  }
}

// Held is already true in the frame of the down and already false in the frame of the up, hence
// "DH." and "..U". The position outlives the contact. A finger that was down beside the pointer's
// finger does not inherit the pointer, but it can drive it after lifting and pressing again, as
// finger 1 does at (4,4).
INSTANTIATE_TEST_SUITE_P(
    Pointer, InputStatePointer,
    ::testing::Values(
        FramesCase{"StartsReleasedAtTheOrigin", {{Nothing, "...(0,0)"}}},
        FramesCase{"TapDownThenUpKeepingThePosition",
                   {{[](InputInjector& in) { in.Tap({10, 20}); }, "DH.(10,20)"},
                    {Nothing, "..U(10,20)"},
                    {Nothing, "...(10,20)"}}},
        FramesCase{"FollowsADrag",
                   {{[](InputInjector& in) { in.Down({10, 20}); }, "DH.(10,20)"},
                    {[](InputInjector& in) { in.Move({50, 60}); }, ".H.(50,60)"},
                    {[](InputInjector& in) { in.Up({55, 60}); }, "..U(55,60)"}}},
        FramesCase{"ASecondFingerNeverDrivesIt",
                   {{[](InputInjector& in) { in.Down({1, 1}, 0); }, "DH.(1,1)"},
                    {[](InputInjector& in) { in.Down({2, 2}, 1); }, ".H.(1,1)"},
                    {[](InputInjector& in) { in.Up({1, 1}, 0); }, "..U(1,1)"},
                    {[](InputInjector& in) { in.Move({3, 3}, 1); }, "...(1,1)"},
                    {[](InputInjector& in) { in.Up({3, 3}, 1); }, "...(1,1)"},
                    {[](InputInjector& in) { in.Down({4, 4}, 1); }, "DH.(4,4)"}}},
        FramesCase{"LowestFingerWhenSeveralBeginTogether",
                   {{[](InputInjector& in) {
                       // Finger 3 is queued first, yet the pointer follows finger 2: the choice
                       // goes by finger number, not by arrival.
                       in.Down({3, 3}, 3);
                       in.Down({2, 2}, 2);
                     },
                     "DH.(2,2)"},
                    {[](InputInjector& in) { in.Up({2, 2}, 2); }, "..U(2,2)"}}},
        FramesCase{"AFingerBeginningAsThePointerEndsDoesNotTakeOver",
                   {{[](InputInjector& in) { in.Down({1, 1}, 0); }, "DH.(1,1)"},
                    {[](InputInjector& in) {
                       // The pointer is still busy reporting its release when finger 1 begins, and
                       // a finger can be taken up only in the frame it begins. Finger 1 therefore
                       // stays without the pointer in the next frame too, although it is still
                       // held.
                       in.Up({1, 1}, 0);
                       in.Down({5, 5}, 1);
                     },
                     "..U(1,1)"},
                    {Nothing, "...(1,1)"}}},
        FramesCase{"CancelReleasesIt",
                   {{[](InputInjector& in) { in.Down({7, 7}); }, "DH.(7,7)"},
                    {[](InputInjector& in) { in.Cancel(); }, "..U(7,7)"},
                    {Nothing, "...(7,7)"}}}),
    [](const ::testing::TestParamInfo<FramesCase>& info) { return info.param.name; });

}  // namespace
}  // namespace engine

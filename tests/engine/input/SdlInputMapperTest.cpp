/*
 * Feeds handmade SDL events to SdlInputMapper and checks the touches and pointer that come out of
 * InputState. Events pass from the mapper through an InputInjector into the state, and BeginFrame
 * then makes them visible, so all events of a frame are handled before it is called. The left
 * mouse button acts as finger 0; real fingers get the lowest free number from 1, whatever id SDL
 * gives them. Positions arrive with y pointing down and come out with y pointing up on a 1080 by
 * 1920 screen.
 */
#include "engine/input/SdlInputMapper.h"

#include <gtest/gtest.h>

#include <SDL2/SDL_touch.h>

#include <string>
#include <vector>

#include "tests/engine/input/TouchDescription.h"

namespace engine {
namespace {

using testing::DescribePointer;
using testing::DescribeTouches;

// SDL_Event is a union whose members all start with the type, so setting it through `button` sets
// it for every view. `which` tells a real mouse from the copy SDL makes of a touch, marked
// SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event event{};
  event.button.type = type;
  event.button.which = which;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

// The button mask in `state` stays zero even for drags, so the rows that expect Moved show that
// the mapper does not depend on it.
SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event event{};
  event.motion.type = SDL_MOUSEMOTION;
  event.motion.which = which;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// Here x and y are fractions of the window from 0 to 1, unlike the pixels of mouse events. `touch`
// is the device; SDL_MOUSE_TOUCHID marks the copy SDL makes of a mouse press.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
  SDL_Event event{};
  event.tfinger.type = type;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// Window events share one type and are told apart by `event`; for a size change `data1` is the
// width and `data2` the height.
SDL_Event WindowResized(int width, int height) {
  SDL_Event event{};
  event.window.type = SDL_WINDOWEVENT;
  event.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  event.window.data1 = width;
  event.window.data2 = height;
  return event;
}

// SDL events handled before one frame, and the touches the game sees in it.
struct MappedFrame {
  std::vector<SDL_Event> events;
  std::string expected;
};

struct MappingCase {
  const char* name;
  std::vector<MappedFrame> frames;
};
// Keeps failure messages to the case name, since gtest would otherwise dump the bytes of a struct
// holding whole event lists.
void PrintTo(const MappingCase& c, std::ostream* out) { *out << c.name; }

class SdlInputMapperFrames : public ::testing::TestWithParam<MappingCase> {};

TEST_P(SdlInputMapperFrames, TouchesPerFrame) {
  InputState state(1080, 1920);
  InputInjector injector(state);
  // State and mapper get the same size. Until a resize event arrives the mapper also takes it as
  // the window size, which is why rows without one map the window onto the full screen.
  SdlInputMapper mapper(injector, 1080, 1920);
  int frameNumber = 1;
  for (const MappedFrame& frame : GetParam().frames) {
    for (const SDL_Event& event : frame.events) mapper.Handle(event);
    state.BeginFrame();
    EXPECT_EQ(DescribeTouches(state.touches()), frame.expected) << "frame " << frameNumber;
    ++frameNumber;
  }
}

// Letterbox rows use the smaller of the two window-to-screen ratios. For 2160 by 1920 that is 1,
// so x = 0.25 is pixel 540, less the 540 bar gives 0. For 540 by 1920 it is 0.5: the picture is
// 960 high with 480 above and below, so y = 0.25 is pixel 480, its top edge, giving 1920. Fingers
// can reach 1080 and 1920 because fractions include the far edge, while mouse pixels stop one
// short.
INSTANTIATE_TEST_SUITE_P(
    Mapping, SdlInputMapperFrames,
    ::testing::Values(
        // y flips as 1919 - y: the top row is 1919, the bottom row 0.
        MappingCase{"LeftButtonIsFingerZeroWithYFlipped",
                    {{{MouseButton(SDL_MOUSEBUTTONDOWN, 100, 0)}, "0:Began(100,1919)"},
                     {{MouseMotion(120, 1919)}, "0:Moved(120,0)"},
                     {{MouseButton(SDL_MOUSEBUTTONUP, 130, 920)}, "0:Ended(130,999)"}}},
        MappingCase{"OtherButtonsAndHoverAreIgnored",
                    {{{MouseMotion(5, 5), MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)}, ""},
                     {{MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5),
                       MouseButton(SDL_MOUSEBUTTONUP, 9, 9, SDL_BUTTON_RIGHT)},
                      "0:Began(5,1914)"},
                     {{}, "0:Stationary(5,1914)"}}},
        MappingCase{"MouseSynthesisedFromTouchIsIgnored",
                    {{{MouseButton(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID),
                       MouseMotion(6, 6, SDL_TOUCH_MOUSEID),
                       MouseButton(SDL_MOUSEBUTTONUP, 6, 6, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
                      ""}}},
        MappingCase{"TouchSynthesisedFromMouseIsIgnored",
                    {{{Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)}, ""}}},
        // Normalised window coordinates, y down, onto the screen: (0.5, 0.25) is (540, 1440).
        MappingCase{"FingersGetIdsFromOneAndReuseFreedOnes",
                    {{{Finger(SDL_FINGERDOWN, 77, 0.5f, 0.25f), Finger(SDL_FINGERDOWN, 99, 0.0f, 1.0f)},
                      "1:Began(540,1440) 2:Began(0,0)"},
                     {{Finger(SDL_FINGERMOTION, 77, 1.0f, 0.0f), Finger(SDL_FINGERUP, 99, 0.0f, 1.0f)},
                      "1:Moved(1080,1920) 2:Ended(0,0)"},
                     {{Finger(SDL_FINGERDOWN, 55, 0.5f, 0.5f)}, "1:Stationary(1080,1920) 2:Began(540,960)"}}},
        MappingCase{"MouseAndFingerAtOnceDoNotClash",
                    {{{MouseButton(SDL_MOUSEBUTTONDOWN, 0, 1919), Finger(SDL_FINGERDOWN, 0, 0.5f, 0.5f)},
                      "0:Began(0,0) 1:Began(540,960)"}}},
        MappingCase{"UnknownFingerMotionAndUpAreIgnored",
                    {{{Finger(SDL_FINGERMOTION, 4, 0.5f, 0.5f), Finger(SDL_FINGERUP, 4, 0.5f, 0.5f)}, ""}}},
        // A window twice as wide as the screen: the screen is centred with 540 pixels each side.
        MappingCase{"FingersAreMappedThroughTheLetterbox",
                    {{{WindowResized(2160, 1920), Finger(SDL_FINGERDOWN, 1, 0.25f, 0.5f),
                       Finger(SDL_FINGERDOWN, 2, 0.75f, 0.0f)},
                      "1:Began(0,960) 2:Began(1080,1920)"}}},
        MappingCase{"TallerWindowLetterboxesTopAndBottomAtHalfScale",
                    {{{WindowResized(540, 1920), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.25f),
                       Finger(SDL_FINGERDOWN, 2, 0.0f, 0.75f)},
                      "1:Began(540,1920) 2:Began(0,0)"}}}),
    [](const ::testing::TestParamInfo<MappingCase>& info) { return info.param.name; });

// One press is one contact: the pointer and the touch list are two views of it, in the same frames
// at the same place, whether it comes from the mouse (touch 0) or a finger (touch 1 and up), and
// the copy SDL makes of it for the other device never adds a second press.
TEST(SdlInputMapper, OnePressIsSeenOnceThroughThePointerAndOnceThroughTheTouchList) {
  // Mouse row 959 flips to 1919 - 959 = 960, the same height as a finger at 0.5, so both devices
  // can be held to the same places. `expected` has one entry more than there are event lists, for
  // a final frame without events: the pointer keeps its position and the touch text is empty,
  // which leaves the trailing space.
  const struct {
    const char* name;
    std::vector<SDL_Event> down, move, up;
    std::vector<std::string> expected;  // per frame: pointer, then touches
  } cases[] = {
      {"the mouse, with SDL's touch copy",
       {MouseButton(SDL_MOUSEBUTTONDOWN, 540, 959), Finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)},
       {MouseMotion(600, 959), Finger(SDL_FINGERMOTION, 1, 0.55f, 0.5f, SDL_MOUSE_TOUCHID)},
       {MouseButton(SDL_MOUSEBUTTONUP, 600, 959), Finger(SDL_FINGERUP, 1, 0.55f, 0.5f, SDL_MOUSE_TOUCHID)},
       {"DH.(540,960) 0:Began(540,960)", ".H.(600,960) 0:Moved(600,960)", "..U(600,960) 0:Ended(600,960)",
        "...(600,960) "}},
      {"a finger, with SDL's mouse copy",
       {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), MouseButton(SDL_MOUSEBUTTONDOWN, 540, 959, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
       {Finger(SDL_FINGERMOTION, 7, 0.75f, 0.5f), MouseMotion(810, 959, SDL_TOUCH_MOUSEID)},
       {Finger(SDL_FINGERUP, 7, 0.75f, 0.5f), MouseButton(SDL_MOUSEBUTTONUP, 810, 959, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID)},
       {"DH.(540,960) 1:Began(540,960)", ".H.(810,960) 1:Moved(810,960)", "..U(810,960) 1:Ended(810,960)",
        "...(810,960) "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    InputState state(1080, 1920);
    InputInjector injector(state);
    SdlInputMapper mapper(injector, 1080, 1920);
    // Needs a name because the loop below takes the address of each list.
    const std::vector<SDL_Event> nothing;
    std::vector<std::string> seen;
    // One state and mapper serve all four frames, so the press carries through from down to up. A
    // copy that got through would show as a second touch, or as a warning-free change of the
    // pointer's text.
    for (const std::vector<SDL_Event>* events : {&c.down, &c.move, &c.up, &nothing}) {
      for (const SDL_Event& event : *events) mapper.Handle(event);
      state.BeginFrame();
      // Both views are read before the next BeginFrame, so each entry describes a single frame.
      seen.push_back(DescribePointer(state) + " " + DescribeTouches(state.touches()));
    }
    EXPECT_EQ(seen, c.expected);
  }
}

}  // namespace
}  // namespace engine

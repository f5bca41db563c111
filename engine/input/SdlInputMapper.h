#pragma once
// SdlInputMapper: turns SDL's mouse, touch and window events into contacts on an InputInjector.
//
// - The left mouse button is finger 0. Mouse events SDL synthesises from touches (`which` ==
//   SDL_TOUCH_MOUSEID) and touch events it synthesises from the mouse (touchId ==
//   SDL_MOUSE_TOUCHID) are ignored, so one press never counts twice. Motion counts only while
//   the button is held.
// - Mouse coordinates arrive in the renderer's logical pixels (the renderer sets its logical size
//   to the screen size, so SDL has already removed the letterbox): x stays, y flips as
//   screenY = screenHeight - 1 - sdlY, so the top pixel row is screenHeight - 1 and the bottom
//   row 0, in whole pixels.
// - Touch fingers get the lowest free id from 1 up while down, so they never clash with the
//   mouse. Their coordinates arrive normalised to the window (0..1, y down); they are mapped
//   through the same centred letterbox SDL uses for the logical size, as continuous values:
//   the top edge of the letterboxed screen is y = screenHeight, its bottom edge y = 0.
//
// The window size (for the letterbox of touches) starts equal to the screen size; call
// SetWindowSize with the real one, later resizes arrive as SDL_WINDOWEVENT_SIZE_CHANGED.
// The mapper must not outlive the injector.
#include <SDL2/SDL_events.h>

#include <utility>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/input/InputInjector.h"

namespace engine {

class SdlInputMapper {
 public:
  static constexpr int MouseFingerId = 0;

  SdlInputMapper(InputInjector& injector, int screenWidth, int screenHeight);

  // Events that are not input are ignored, so every polled event may be passed.
  void Handle(const SDL_Event& event);
  void SetWindowSize(int windowWidth, int windowHeight);

 private:
  void HandleMouseButton(const SDL_MouseButtonEvent& button);
  void HandleMouseMotion(const SDL_MouseMotionEvent& motion);
  void HandleFinger(Uint32 type, const SDL_TouchFingerEvent& finger);
  Vector2 FromLogicalPixel(int x, int y) const;
  Vector2 FromNormalisedWindow(float x, float y) const;
  int AssignFingerId(SDL_FingerID sdlFinger);
  int FindFingerId(SDL_FingerID sdlFinger) const;  // -1 when not down
  void ReleaseFingerId(SDL_FingerID sdlFinger);

  InputInjector& injector_;
  int screenWidth_;
  int screenHeight_;
  int windowWidth_;
  int windowHeight_;
  bool mouseHeld_ = false;
  std::vector<std::pair<SDL_FingerID, int>> fingers_;  // SDL's finger → ours, while down
};

}  // namespace engine

#include "engine/input/SdlInputMapper.h"

#include <SDL2/SDL_touch.h>

#include <algorithm>

namespace engine {

SdlInputMapper::SdlInputMapper(InputInjector& injector, int screenWidth, int screenHeight)
    : injector_(injector),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight),
      windowWidth_(screenWidth),
      windowHeight_(screenHeight) {}

void SdlInputMapper::SetWindowSize(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return;  // a minimised window reports 0
  windowWidth_ = windowWidth;
  windowHeight_ = windowHeight;
}

void SdlInputMapper::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      HandleMouseButton(event.button);
      break;
    case SDL_MOUSEMOTION:
      HandleMouseMotion(event.motion);
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
      HandleFinger(event.type, event.tfinger);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        SetWindowSize(event.window.data1, event.window.data2);
      }
      break;
    default:
      break;
  }
}

void SdlInputMapper::HandleMouseButton(const SDL_MouseButtonEvent& button) {
  if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT) return;
  const bool down = button.type == SDL_MOUSEBUTTONDOWN;
  if (down == mouseHeld_) return;
  mouseHeld_ = down;
  const Vector2 position = FromLogicalPixel(button.x, button.y);
  if (down) {
    injector_.Down(position, MouseFingerId);
  } else {
    injector_.Up(position, MouseFingerId);
  }
}

void SdlInputMapper::HandleMouseMotion(const SDL_MouseMotionEvent& motion) {
  if (motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return;
  injector_.Move(FromLogicalPixel(motion.x, motion.y), MouseFingerId);
}

void SdlInputMapper::HandleFinger(Uint32 type, const SDL_TouchFingerEvent& finger) {
  if (finger.touchId == SDL_MOUSE_TOUCHID) return;
  const Vector2 position = FromNormalisedWindow(finger.x, finger.y);
  if (type == SDL_FINGERDOWN) {
    if (FindFingerId(finger.fingerId) >= 0) return;
    injector_.Down(position, AssignFingerId(finger.fingerId));
    return;
  }
  const int fingerId = FindFingerId(finger.fingerId);
  if (fingerId < 0) return;
  if (type == SDL_FINGERMOTION) {
    injector_.Move(position, fingerId);
  } else {
    injector_.Up(position, fingerId);
    ReleaseFingerId(finger.fingerId);
  }
}

Vector2 SdlInputMapper::FromLogicalPixel(int x, int y) const {
  return Vector2{static_cast<float>(x), static_cast<float>(screenHeight_ - 1 - y)};
}

Vector2 SdlInputMapper::FromNormalisedWindow(float x, float y) const {
  const float scale = std::min(static_cast<float>(windowWidth_) / static_cast<float>(screenWidth_),
                               static_cast<float>(windowHeight_) / static_cast<float>(screenHeight_));
  const float offsetX = (static_cast<float>(windowWidth_) - screenWidth_ * scale) / 2.0f;
  const float offsetY = (static_cast<float>(windowHeight_) - screenHeight_ * scale) / 2.0f;
  const float logicalX = (x * windowWidth_ - offsetX) / scale;
  const float logicalY = (y * windowHeight_ - offsetY) / scale;
  return Vector2{logicalX, static_cast<float>(screenHeight_) - logicalY};
}

int SdlInputMapper::AssignFingerId(SDL_FingerID sdlFinger) {
  int fingerId = MouseFingerId + 1;
  while (std::ranges::any_of(fingers_, [fingerId](const auto& entry) { return entry.second == fingerId; })) {
    ++fingerId;
  }
  fingers_.emplace_back(sdlFinger, fingerId);
  return fingerId;
}

int SdlInputMapper::FindFingerId(SDL_FingerID sdlFinger) const {
  for (const auto& [sdl, ours] : fingers_) {
    if (sdl == sdlFinger) return ours;
  }
  return -1;
}

void SdlInputMapper::ReleaseFingerId(SDL_FingerID sdlFinger) {
  std::erase_if(fingers_, [sdlFinger](const auto& entry) { return entry.first == sdlFinger; });
}

}  // namespace engine

#pragma once
// Renders a frame's touches as "0:Began(10,20) 1:Moved(5,5)" and its pointer as "DH.(10,20)", so
// tables of frames read at a glance.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/InputState.h"
#include "engine/input/Touch.h"

namespace engine::testing {

inline std::string DescribePoint(Vector2 point) {
  char text[64];
  std::snprintf(text, sizeof text, "(%g,%g)", point.x, point.y);
  return text;
}

inline std::string DescribeTouches(const std::vector<Touch>& touches) {
  std::string text;
  for (const Touch& touch : touches) {
    if (!text.empty()) text += ' ';
    text += std::to_string(touch.fingerId) + ":" + TouchPhaseName(touch.phase) +
            DescribePoint(touch.position);
  }
  return text;
}

// The pointer as "D" down, "H" held, "U" up ("." for not), then its position: "DH.(10,20)".
inline std::string DescribePointer(const InputState& state) {
  const Vector3 position = state.mousePosition();
  std::string text;
  text += state.GetMouseButtonDown(0) ? 'D' : '.';
  text += state.GetMouseButton(0) ? 'H' : '.';
  text += state.GetMouseButtonUp(0) ? 'U' : '.';
  return text + DescribePoint({position.x, position.y});
}

}  // namespace engine::testing

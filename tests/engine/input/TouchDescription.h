#pragma once
// Renders a frame's touches as "0:Began(10,20) 1:Moved(5,5)" so tables of frames read at a glance.
#include <cstdio>
#include <string>
#include <vector>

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

}  // namespace engine::testing

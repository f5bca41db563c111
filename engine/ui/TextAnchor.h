#pragma once
// TextAnchor: where content sits in a rectangle (a grid's cells, a text's lines). Registered
// by name for scene files ("MiddleCenter").
namespace engine {

enum class TextAnchor {
  UpperLeft = 0,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

}  // namespace engine

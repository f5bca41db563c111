#pragma once
// Rect: an axis-aligned rectangle; (x, y) is the min corner, y up. Width and height are expected
// to be positive: a rectangle with a negative size contains no point.
#include <algorithm>

#include "engine/core/Vector2.h"

namespace engine {

struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  constexpr Rect() = default;
  constexpr Rect(float x, float y, float width, float height) : x(x), y(y), width(width), height(height) {}
  constexpr Rect(const Vector2& position, const Vector2& size)
      : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMaxRect(float xMin, float yMin, float xMax, float yMax) {
    return {xMin, yMin, xMax - xMin, yMax - yMin};
  }

  Vector2 position() const { return {x, y}; }
  Vector2 size() const { return {width, height}; }
  Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vector2 min() const { return {x, y}; }
  Vector2 max() const { return {x + width, y + height}; }
  float xMin() const { return x; }
  float yMin() const { return y; }
  float xMax() const { return x + width; }
  float yMax() const { return y + height; }

  // The min edges are inside, the max edges outside, so tiled rectangles never share a point.
  bool Contains(const Vector2& point) const {
    return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
  }
  // True when the interiors overlap; touching edges do not count.
  bool Overlaps(const Rect& other) const {
    return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() && other.yMin() < yMax();
  }
};

inline bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
inline bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

// The overlap of a and b; zero wide or high (where they part) when they do not overlap.
inline Rect Intersection(const Rect& a, const Rect& b) {
  const float xMin = std::max(a.xMin(), b.xMin());
  const float yMin = std::max(a.yMin(), b.yMin());
  const float xMax = std::min(a.xMax(), b.xMax());
  const float yMax = std::min(a.yMax(), b.yMax());
  return Rect::MinMaxRect(xMin, yMin, std::max(xMin, xMax), std::max(yMin, yMax));
}

}  // namespace engine

#pragma once
// ColliderShape2D: the outline a 2D collider gives the physics world, in the space of the body it
// is attached to. Each collider kind fills one from its own fields through a ShapeFrame2D, which
// places a point of the collider's local space (offset included) in body space with the
// transform's scale, turn and position; the world turns the outline into simulation shapes.
// Degenerate parts (zero size, a scale of 0) are dropped there, so such a collider is unhittable.
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

struct ShapeFrame2D {
  Vector2 scale{1.0f, 1.0f};  // the transform's lossy scale in x and y
  float cosine = 1.0f;        // the collider's turn relative to its body
  float sine = 0.0f;
  Vector2 translation;        // the collider's origin in body space

  // A local point, scaled, turned and moved into body space.
  Vector2 Place(const Vector2& local) const { return Turn(Vector2::Scale(local, scale)) + translation; }
  // A body-space direction of an already scaled vector.
  Vector2 Turn(const Vector2& v) const { return {v.x * cosine - v.y * sine, v.x * sine + v.y * cosine}; }
  float LargestScale() const { return Mathf::Max(Mathf::Abs(scale.x), Mathf::Abs(scale.y)); }
};

struct ColliderShape2D {
  struct Circle {
    Vector2 center;
    float radius = 0.0f;
  };
  std::vector<Circle> circles;
  std::vector<std::vector<Vector2>> polygons;  // closed outlines, any winding, convex or not
  std::vector<std::pair<Vector2, Vector2>> segments;
};

}  // namespace engine

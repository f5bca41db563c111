#pragma once
// Turns a collider's outline into Box2D shapes (internal to engine/physics). Box2D wants convex
// polygons of at most 8 vertices with area, circles with a radius and edges with a length;
// anything else would trip its asserts, so degenerate parts are dropped here (a collider at a
// scale of 0 ends up with no shape at all) and larger or concave outlines are cut into triangles.
#include <functional>

#include <box2d/box2d.h>

#include "engine/physics/ColliderShape2D.h"

namespace engine {

// Calls `add` once for each Box2D shape of the outline.
void ForEachBox2DShape(const ColliderShape2D& shape, const std::function<void(const b2Shape&)>& add);

}  // namespace engine

/*
 * Answers ray casts, closest points and overlaps for spheres, oriented boxes and triangle meshes.
 * The public functions choose a helper by the shape's kind; ShapesOverlap first compares bounds,
 * then uses closest points if a sphere is involved and separating axes otherwise. Box code needs
 * axes of unit length at right angles, and RaySphere needs a ray direction of unit length. Nothing
 * is kept between calls.
 */
#include "engine/physics/Shape3D.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {
using Triangle = std::array<Vector3, 3>;

float Dot(const Vector3& a, const Vector3& b) { return Vector3::Dot(a, b); }

// Ericson, Real-Time Collision Detection, 5.1.5.
Vector3 ClosestOnTriangle(const Vector3& p, const Triangle& t) {
  // Corners are tried first, then edges, then the face, and the first region that fits returns. d1
  // to d6 measure p from each corner along the two edges that leave t[0].
  const Vector3 ab = t[1] - t[0], ac = t[2] - t[0], ap = p - t[0];
  const float d1 = Dot(ab, ap), d2 = Dot(ac, ap);
  if (d1 <= 0.0f && d2 <= 0.0f) return t[0];
  const Vector3 bp = p - t[1];
  const float d3 = Dot(ab, bp), d4 = Dot(ac, bp);
  if (d3 >= 0.0f && d4 <= d3) return t[1];
  // vc, vb and va are unscaled barycentric weights; one at or below zero puts p beyond the
  // opposite edge. For corners (0,0,0), (4,0,0), (0,4,0) and p = (1,-2,0), d1 = 4, d3 = -12 and vc
  // = -128, so the result lies 4 / 16 along the first edge, at (1,0,0).
  const float vc = d1 * d4 - d3 * d2;
  if (vc <= 0.0f && d1 >= 0.0f && d3 <= 0.0f) return t[0] + ab * (d1 / (d1 - d3));
  const Vector3 cp = p - t[2];
  const float d5 = Dot(ab, cp), d6 = Dot(ac, cp);
  if (d6 >= 0.0f && d5 <= d6) return t[2];
  const float vb = d5 * d2 - d1 * d6;
  if (vb <= 0.0f && d2 >= 0.0f && d6 <= 0.0f) return t[0] + ac * (d2 / (d2 - d6));
  const float va = d3 * d6 - d5 * d4;
  if (va <= 0.0f && (d4 - d3) >= 0.0f && (d5 - d6) >= 0.0f) {
    return t[1] + (t[2] - t[1]) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  }
  // Only points over the face get here. Dividing by the sum makes the weights add up to 1.
  const float denominator = 1.0f / (va + vb + vc);
  return t[0] + ab * (vb * denominator) + ac * (vc * denominator);
}

Vector3 ToBoxSpace(const Shape3D& box, const Vector3& p) {
  const Vector3 d = p - box.center;
  return {Dot(d, box.axes[0]), Dot(d, box.axes[1]), Dot(d, box.axes[2])};
}

Vector3 FromBoxSpace(const Shape3D& box, const Vector3& local) {
  return box.center + box.axes[0] * local.x + box.axes[1] * local.y + box.axes[2] * local.z;
}

Vector3 ClosestOnBox(const Shape3D& box, const Vector3& p) {
  Vector3 local = ToBoxSpace(box, p);
  // Clamping in the box's own axes leaves an inside point where it is, so its distance is zero and
  // a sphere centred inside the box counts as touching.
  local.x = Mathf::Clamp(local.x, -box.halfSize.x, box.halfSize.x);
  local.y = Mathf::Clamp(local.y, -box.halfSize.y, box.halfSize.y);
  local.z = Mathf::Clamp(local.z, -box.halfSize.z, box.halfSize.z);
  return FromBoxSpace(box, local);
}

// Separating axes: the projections of both point sets on `axis` do not meet.
template <class A, class B>
bool Separated(const Vector3& axis, const A& projectA, const B& projectB) {
  // Parallel edges give a cross product near zero, on which everything projects to about the same
  // spot. Such an axis proves nothing, so the other axes must decide.
  if (axis.sqrMagnitude() < 1e-12f) return false;
  float minA, maxA, minB, maxB;
  projectA(axis, minA, maxA);
  projectB(axis, minB, maxB);
  // Strict comparisons make contact count as overlap: ranges 0 to 1 and 1 to 2 are not separated.
  return maxA < minB || maxB < minA;
}

auto BoxProjection(const Shape3D& box) {
  // Holds the box by reference, so it must outlive the returned function. The reach r adds each
  // half size weighted by how far its axis points along the tested one; the tested axis need not
  // be unit length, since both shapes scale alike.
  return [&box](const Vector3& axis, float& low, float& high) {
    const float c = Dot(box.center, axis);
    const float r = box.halfSize.x * std::abs(Dot(box.axes[0], axis)) +
                    box.halfSize.y * std::abs(Dot(box.axes[1], axis)) +
                    box.halfSize.z * std::abs(Dot(box.axes[2], axis));
    low = c - r;
    high = c + r;
  };
}

auto TriangleProjection(const Triangle& t) {
  return [&t](const Vector3& axis, float& low, float& high) {
    low = high = Dot(t[0], axis);
    for (int i = 1; i < 3; ++i) {
      const float d = Dot(t[i], axis);
      low = Mathf::Min(low, d);
      high = Mathf::Max(high, d);
    }
  };
}

// Tests 15 axes: three face normals from each box and the nine cross products of their edges. One
// gap is enough to rule out overlap; the cross products catch boxes that pass edge to edge.
bool BoxesOverlap(const Shape3D& a, const Shape3D& b) {
  const auto pa = BoxProjection(a);
  const auto pb = BoxProjection(b);
  for (int i = 0; i < 3; ++i) {
    if (Separated(a.axes[i], pa, pb) || Separated(b.axes[i], pa, pb)) return false;
    for (int j = 0; j < 3; ++j) {
      if (Separated(Vector3::Cross(a.axes[i], b.axes[j]), pa, pb)) return false;
    }
  }
  return true;
}

// The same test with 13 axes: the triangle's normal, the box's three axes and nine edge cross
// products.
bool BoxTriangleOverlap(const Shape3D& box, const Triangle& t) {
  const auto pb = BoxProjection(box);
  const auto pt = TriangleProjection(t);
  const std::array<Vector3, 3> edges{t[1] - t[0], t[2] - t[1], t[0] - t[2]};
  if (Separated(Vector3::Cross(edges[0], edges[1]), pb, pt)) return false;
  for (int i = 0; i < 3; ++i) {
    if (Separated(box.axes[i], pb, pt)) return false;
    for (const Vector3& edge : edges) {
      if (Separated(Vector3::Cross(box.axes[i], edge), pb, pt)) return false;
    }
  }
  return true;
}

bool SphereTouches(const Vector3& center, float radius, const Shape3D& other) {
  // Compares squared lengths to avoid a root. Spheres of radius 1 and 2 with centres 3 apart just
  // touch: the closest point is 1 away from the first centre.
  return (ClosestPointOnShape(other, center) - center).sqrMagnitude() <= radius * radius;
}

std::optional<ShapeHit3D> RaySphere(const Shape3D& sphere, const Ray& ray, float maxDistance) {
  const Vector3 m = ray.origin - sphere.center;
  const float c = Dot(m, m) - sphere.radius * sphere.radius;
  if (c <= 0.0f) return std::nullopt;  // starts inside
  const float b = Dot(m, ray.direction);
  const float discriminant = b * b - c;
  // With a unit direction the hit solves t*t + 2*b*t + c = 0. As the origin is outside, a positive
  // b means the sphere lies behind, and a negative discriminant means the ray passes by.
  if (b > 0.0f || discriminant < 0.0f) return std::nullopt;
  // The smaller root is the entry. From 5 units away, straight at a sphere of radius 1, b = -5 and
  // c = 24, so t = 5 - 1 = 4.
  const float t = -b - std::sqrt(discriminant);
  if (t > maxDistance) return std::nullopt;
  ShapeHit3D hit;
  hit.distance = t;
  hit.point = ray.GetPoint(t);
  hit.normal = (hit.point - sphere.center).normalized();
  return hit;
}

std::optional<ShapeHit3D> RayBox(const Shape3D& box, const Ray& ray, float maxDistance) {
  const Vector3 origin = ToBoxSpace(box, ray.origin);
  const Vector3 direction{Dot(ray.direction, box.axes[0]), Dot(ray.direction, box.axes[1]),
                          Dot(ray.direction, box.axes[2])};
  // The ray is inside the box between the latest entry and the earliest exit over the three pairs
  // of faces. With half sizes of 1, a ray from (-5,0,0) along x enters at 4 and leaves at 6.
  float enter = 0.0f, leave = maxDistance;
  int enterAxis = -1;
  float enterSign = 0.0f;
  for (int i = 0; i < 3; ++i) {
    const float o = (&origin.x)[i], d = (&direction.x)[i], h = (&box.halfSize.x)[i];
    // A ray parallel to these faces never crosses them, so it either misses outright or leaves the
    // range as it is; this also avoids dividing by almost zero.
    if (std::abs(d) < 1e-12f) {
      if (o < -h || o > h) return std::nullopt;
      continue;
    }
    float near = (-h - o) / d, far = (h - o) / d;
    // The normal faces against the ray: moving towards positive the ray enters through the
    // negative face, and the swap below marks the opposite case.
    float sign = -1.0f;
    if (near > far) {
      std::swap(near, far);
      sign = 1.0f;
    }
    if (near > enter) {
      enter = near;
      enterAxis = i;
      enterSign = sign;
    }
    leave = Mathf::Min(leave, far);
    if (enter > leave) return std::nullopt;
  }
  if (enterAxis < 0) return std::nullopt;  // starts inside
  ShapeHit3D hit;
  hit.distance = enter;
  hit.point = ray.GetPoint(enter);
  hit.normal = box.axes[static_cast<size_t>(enterAxis)] * enterSign;
  return hit;
}

// Möller and Trumbore, front faces only (clockwise as the ray sees them).
std::optional<ShapeHit3D> RayMesh(const Shape3D& mesh, const Ray& ray, float maxDistance) {
  std::optional<ShapeHit3D> best;
  for (size_t i = 0; i < mesh.triangles.size(); ++i) {
    const Triangle& t = mesh.triangles[i];
    const Vector3 e1 = t[1] - t[0], e2 = t[2] - t[0];
    const Vector3 normal = Vector3::Cross(e1, e2);
    // A triangle without area has a zero normal and is dropped here as well.
    if (Dot(normal, ray.direction) >= 0.0f) continue;  // back face or edge-on
    const Vector3 p = Vector3::Cross(ray.direction, e2);
    const float determinant = Dot(e1, p);
    if (std::abs(determinant) < 1e-12f) continue;
    const float inverse = 1.0f / determinant;
    const Vector3 s = ray.origin - t[0];
    // u and v are the weights of t[1] and t[2]; a negative one, or a sum above 1, puts the
    // crossing outside the triangle.
    const float u = Dot(s, p) * inverse;
    if (u < 0.0f || u > 1.0f) continue;
    const Vector3 q = Vector3::Cross(s, e1);
    const float v = Dot(ray.direction, q) * inverse;
    if (v < 0.0f || u + v > 1.0f) continue;
    const float distance = Dot(e2, q) * inverse;
    // Keeps the nearest hit; at equal distance the triangle with the lower index stays.
    if (distance < 0.0f || distance > maxDistance || (best && distance >= best->distance)) continue;
    ShapeHit3D hit;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal.normalized();
    hit.triangleIndex = static_cast<int>(i);
    hit.barycentric = Vector3(1.0f - u - v, u, v);
    best = hit;
  }
  return best;
}
}  // namespace

Bounds Shape3D::bounds() const {
  Bounds box;
  switch (kind) {
    case Kind::Sphere: return Bounds(center, Vector3::one() * (2.0f * radius));
    case Kind::Box: {
      // Each world extent adds the share of all three half sizes along that world axis. A box with
      // half sizes of 1 turned 45 degrees about z reaches 0.707 + 0.707 = 1.414 in x. Bounds takes
      // the full size, hence the doubling.
      const Vector3 extent(
          std::abs(axes[0].x) * halfSize.x + std::abs(axes[1].x) * halfSize.y + std::abs(axes[2].x) * halfSize.z,
          std::abs(axes[0].y) * halfSize.x + std::abs(axes[1].y) * halfSize.y + std::abs(axes[2].y) * halfSize.z,
          std::abs(axes[0].z) * halfSize.x + std::abs(axes[1].z) * halfSize.y + std::abs(axes[2].z) * halfSize.z);
      return Bounds(center, extent * 2.0f);
    }
    case Kind::Mesh: {
      if (triangles.empty()) return Bounds(center, Vector3::zero());
      // Starts at a real vertex, so the default box's own position cannot widen the result.
      box.SetMinMax(triangles.front()[0], triangles.front()[0]);
      for (const Triangle& t : triangles) {
        for (const Vector3& v : t) box.Encapsulate(v);
      }
      return box;
    }
  }
  return box;
}

std::optional<ShapeHit3D> RaycastShape(const Shape3D& shape, const Ray& ray, float maxDistance) {
  switch (shape.kind) {
    case Shape3D::Kind::Sphere: return RaySphere(shape, ray, maxDistance);
    case Shape3D::Kind::Box: return RayBox(shape, ray, maxDistance);
    case Shape3D::Kind::Mesh: return RayMesh(shape, ray, maxDistance);
  }
  return std::nullopt;
}

Vector3 ClosestPointOnShape(const Shape3D& shape, const Vector3& point) {
  switch (shape.kind) {
    case Shape3D::Kind::Sphere: {
      const Vector3 offset = point - shape.center;
      if (offset.sqrMagnitude() <= shape.radius * shape.radius) return point;
      return shape.center + offset.normalized() * shape.radius;
    }
    case Shape3D::Kind::Box: return ClosestOnBox(shape, point);
    case Shape3D::Kind::Mesh: {
      Vector3 best = point;
      float bestDistance = std::numeric_limits<float>::infinity();
      // A mesh is treated as a surface: a point enclosed by it still moves to the nearest
      // triangle, whereas spheres and boxes return an inside point unchanged.
      for (const Triangle& t : shape.triangles) {
        const Vector3 candidate = ClosestOnTriangle(point, t);
        const float distance = (candidate - point).sqrMagnitude();
        if (distance < bestDistance) {
          bestDistance = distance;
          best = candidate;
        }
      }
      return best;
    }
  }
  return point;
}

bool ShapesOverlap(const Shape3D& a, const Shape3D& b) {
  using Kind = Shape3D::Kind;
  // Cheap rejection before the exact tests, which for a mesh go through its triangles.
  if (!a.bounds().Intersects(b.bounds())) return false;
  if (a.kind == Kind::Sphere) return SphereTouches(a.center, a.radius, b);
  if (b.kind == Kind::Sphere) return SphereTouches(b.center, b.radius, a);
  if (a.kind == Kind::Box && b.kind == Kind::Box) return BoxesOverlap(a, b);
  // Two meshes never report an overlap. Past this line one shape is a box and the other a mesh,
  // which lets the next two lines sort them in either argument order.
  if (a.kind == Kind::Mesh && b.kind == Kind::Mesh) return false;
  const Shape3D& box = a.kind == Kind::Box ? a : b;
  const Shape3D& mesh = a.kind == Kind::Mesh ? a : b;
  for (const Triangle& t : mesh.triangles) {
    if (BoxTriangleOverlap(box, t)) return true;
  }
  return false;
}

}  // namespace engine

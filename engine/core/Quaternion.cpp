#include "engine/core/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Dot products this close to 1 count as the same rotation.
constexpr float kSameRotationDot = 1.0f - 1e-6f;

// The rotation with these orthonormal basis vectors as the images of right, up and forward.
Quaternion FromBasis(const Vector3& right, const Vector3& up, const Vector3& forward) {
  // Shepperd's method: divide by the largest of the four candidates for stability.
  const float trace = right.x + up.y + forward.z;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = 0.5f / std::sqrt(trace + 1.0f);
    q = {(up.z - forward.y) * s, (forward.x - right.z) * s, (right.y - up.x) * s, 0.25f / s};
  } else if (right.x > up.y && right.x > forward.z) {
    const float s = 2.0f * std::sqrt(1.0f + right.x - up.y - forward.z);
    q = {0.25f * s, (up.x + right.y) / s, (forward.x + right.z) / s, (up.z - forward.y) / s};
  } else if (up.y > forward.z) {
    const float s = 2.0f * std::sqrt(1.0f + up.y - right.x - forward.z);
    q = {(up.x + right.y) / s, 0.25f * s, (forward.y + up.z) / s, (forward.x - right.z) / s};
  } else {
    const float s = 2.0f * std::sqrt(1.0f + forward.z - right.x - up.y);
    q = {(forward.x + right.z) / s, (forward.y + up.z) / s, 0.25f * s, (right.y - up.x) / s};
  }
  return q.normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  return AngleAxis(y, Vector3::up()) * AngleAxis(x, Vector3::right()) * AngleAxis(z, Vector3::forward());
}

Quaternion Quaternion::AngleAxis(float degrees, const Vector3& axis) {
  const Vector3 unit = axis.normalized();
  if (unit.sqrMagnitude() == 0.0f) return identity();
  // The exact remainder keeps a turn a hair short of 360 as precise as the small negative
  // angle it is (359.995 becomes -0.005 before any rounding).
  const double half = std::remainder(degrees, 360.0f) * (3.14159265358979323846 / 360.0);
  const float s = static_cast<float>(std::sin(half));
  return {unit.x * s, unit.y * s, unit.z * s, static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::FromToRotation(const Vector3& from, const Vector3& to) {
  const Vector3 a = from.normalized();
  const Vector3 b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  const float cosine = Vector3::Dot(a, b);
  if (cosine < -1.0f + 1e-6f) {
    Vector3 axis = Vector3::forward() - a * a.z;
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::up() - a * a.y;
    return AngleAxis(180.0f, axis);
  }
  // Half-way between identity and the full turn, which halves the angle without trigonometry.
  const Vector3 axis = Vector3::Cross(a, b);
  return Quaternion(axis.x, axis.y, axis.z, 1.0f + cosine).normalized();
}

Quaternion Quaternion::LookRotation(const Vector3& forward, const Vector3& up) {
  const Vector3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vector3 right = Vector3::Cross(up, f);
  if (right.sqrMagnitude() < 1e-12f) return FromToRotation(Vector3::forward(), f);
  right.Normalize();
  return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::Inverse(const Quaternion& rotation) {
  const float sqrLength = Dot(rotation, rotation);
  if (sqrLength == 0.0f) return identity();
  const float s = 1.0f / sqrLength;
  return {-rotation.x * s, -rotation.y * s, -rotation.z * s, rotation.w * s};
}

Quaternion Quaternion::Slerp(const Quaternion& a, const Quaternion& b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(const Quaternion& a, const Quaternion& b, float t) {
  float cosine = Dot(a, b);
  const float sign = cosine < 0.0f ? -1.0f : 1.0f;
  cosine *= sign;
  float weightA = 1.0f - t;
  float weightB = t * sign;
  // Close rotations: the sine ratio loses precision and the straight line is as good.
  if (cosine < 0.9995f) {
    const float angle = std::acos(cosine);
    const float sine = std::sin(angle);
    weightA = std::sin((1.0f - t) * angle) / sine;
    weightB = std::sin(t * angle) / sine * sign;
  }
  return Quaternion(a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                    a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB)
      .normalized();
}

Quaternion Quaternion::Lerp(const Quaternion& a, const Quaternion& b, float t) {
  t = Mathf::Clamp01(t);
  const float weightB = Dot(a, b) < 0.0f ? -t : t;
  const float weightA = 1.0f - t;
  return Quaternion(a.x * weightA + b.x * weightB, a.y * weightA + b.y * weightB,
                    a.z * weightA + b.z * weightB, a.w * weightA + b.w * weightB)
      .normalized();
}

Quaternion Quaternion::RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  return SlerpUnclamped(from, to, Mathf::Min(1.0f, maxDegreesDelta / angle));
}

float Quaternion::Angle(const Quaternion& a, const Quaternion& b) {
  const float cosine = Mathf::Min(Mathf::Abs(Dot(a, b)), 1.0f);
  return cosine > kSameRotationDot ? 0.0f : std::acos(cosine) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::normalized() const {
  const float length = std::sqrt(Dot(*this, *this));
  if (length < 1e-20f) return identity();
  return {x / length, y / length, z / length, w / length};
}

Vector3 Quaternion::eulerAngles() const {
  // With R = Ry * Rx * Rz: R12 = -sin x, (R02, R22) = cos x * (sin y, cos y), and once the yaw is
  // taken out, Ry^-1 * R = Rx * Rz gives z from its first row. Taking z that way (and not from
  // R10, R11, which vanish near x = +-90) keeps the angles consistent with each other near the
  // poles. Double precision keeps small angles exact to float precision.
  const double length = std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y +
                                  static_cast<double>(z) * z + static_cast<double>(w) * w);
  if (length < 1e-20) return Vector3::zero();
  const double qx = x / length, qy = y / length, qz = z / length, qw = w / length;
  const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
  const double r01 = 2.0 * (qx * qy - qw * qz);
  const double r02 = 2.0 * (qx * qz + qw * qy);
  const double r12 = 2.0 * (qy * qz - qw * qx);
  const double r20 = 2.0 * (qx * qz - qw * qy);
  const double r21 = 2.0 * (qy * qz + qw * qx);
  const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  // At the poles only y - z (or y + z) is defined; choose z = 0 there.
  const bool atPole = std::hypot(r02, r22) < 1e-6;
  const double yaw = atPole ? std::atan2(-r20, r00) : std::atan2(r02, r22);
  const double cy = std::cos(yaw), sy = std::sin(yaw);
  const double m00 = cy * r00 - sy * r20;
  const double m01 = cy * r01 - sy * r21;
  const double m22 = sy * r02 + cy * r22;
  const double pitch = std::atan2(-r12, m22);
  const double roll = std::atan2(-m01, m00);
  constexpr double kToDegrees = 180.0 / 3.14159265358979323846;
  return {Mathf::EulerReadback(static_cast<float>(pitch * kToDegrees)),
          Mathf::EulerReadback(static_cast<float>(yaw * kToDegrees)),
          Mathf::EulerReadback(static_cast<float>(roll * kToDegrees))};
}

Quaternion operator*(const Quaternion& a, const Quaternion& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
          a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

Vector3 operator*(const Quaternion& rotation, const Vector3& point) {
  // v' = v + w t + q x t with t = 2 (q x v): the sandwich product q v q* without building q*.
  const Vector3 axis(rotation.x, rotation.y, rotation.z);
  const Vector3 t = 2.0f * Vector3::Cross(axis, point);
  return point + rotation.w * t + Vector3::Cross(axis, t);
}

}  // namespace engine

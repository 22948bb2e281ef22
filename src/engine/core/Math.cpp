#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::Euler(Vector3 d) {
  const float hx = d.x * DEG_TO_RAD * 0.5f, hy = d.y * DEG_TO_RAD * 0.5f, hz = d.z * DEG_TO_RAD * 0.5f;
  const Quaternion qx{std::sin(hx), 0.f, 0.f, std::cos(hx)};
  const Quaternion qy{0.f, std::sin(hy), 0.f, std::cos(hy)};
  const Quaternion qz{0.f, 0.f, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Quaternion Quaternion::operator*(const Quaternion& q) const {
  return {w * q.x + x * q.w + y * q.z - z * q.y, w * q.y + y * q.w + z * q.x - x * q.z,
          w * q.z + z * q.w + x * q.y - y * q.x, w * q.w - x * q.x - y * q.y - z * q.z};
}

Vector3 Quaternion::operator*(Vector3 v) const {
  // v' = v + 2w(q×v) + 2q×(q×v)
  const float tx = 2.f * (y * v.z - z * v.y), ty = 2.f * (z * v.x - x * v.z), tz = 2.f * (x * v.y - y * v.x);
  return {v.x + w * tx + (y * tz - z * ty), v.y + w * ty + (z * tx - x * tz),
          v.z + w * tz + (x * ty - y * tx)};
}

Vector3 Quaternion::EulerAngles() const {
  // Inverse of Euler(): rotation order z, x, y.
  const float sinX = Clamp(2.f * (w * x - y * z), -1.f, 1.f);
  Vector3 e;
  e.x = std::asin(sinX) * RAD_TO_DEG;
  if (std::fabs(sinX) < 0.9999f) {
    e.y = std::atan2(2.f * (w * y + x * z), 1.f - 2.f * (x * x + y * y)) * RAD_TO_DEG;
    e.z = std::atan2(2.f * (w * z + x * y), 1.f - 2.f * (x * x + z * z)) * RAD_TO_DEG;
  } else {
    e.y = std::atan2(-2.f * (x * z - w * y), 1.f - 2.f * (y * y + z * z)) * RAD_TO_DEG;
    e.z = 0.f;
  }
  auto wrap360 = [](float a) { return a < 0.f ? a + 360.f : a; };
  return {wrap360(e.x), wrap360(e.y), wrap360(e.z)};
}

float WrapAngle(float degrees) {
  float a = std::fmod(degrees, 360.f);
  if (a <= -180.f) a += 360.f;
  if (a > 180.f) a -= 360.f;
  return a;
}

}  // namespace engine

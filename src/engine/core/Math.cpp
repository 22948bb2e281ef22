#include "engine/core/Math.h"

namespace engine {

Quaternion Quaternion::Euler(Vector3 d) {
  // Most of a 2D game's turns are about z alone: one sine and cosine instead of three.
  if (d.x == 0.f && d.y == 0.f) {
    const float hz = d.z * DEG_TO_RAD * 0.5f;
    return {0.f, 0.f, std::sin(hz), std::cos(hz)};
  }
  const float hx = d.x * DEG_TO_RAD * 0.5f, hy = d.y * DEG_TO_RAD * 0.5f, hz = d.z * DEG_TO_RAD * 0.5f;
  const Quaternion qx{std::sin(hx), 0.f, 0.f, std::cos(hx)};
  const Quaternion qy{0.f, std::sin(hy), 0.f, std::cos(hy)};
  const Quaternion qz{0.f, 0.f, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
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
  if (degrees > -180.f && degrees <= 180.f) return degrees;  // most are in range already
  float a = std::fmod(degrees, 360.f);
  if (a <= -180.f) a += 360.f;
  if (a > 180.f) a -= 360.f;
  return a;
}

}  // namespace engine

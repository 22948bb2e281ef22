#include "player/GunAim.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"

bool GunAim::InDeadZone(engine::Vector2 stick) {
  return std::fabs(stick.x) < DEAD_ZONE && std::fabs(stick.y) < DEAD_ZONE;
}

float GunAim::AngleFromRight(engine::Vector2 stick) {
  // Worked in double so that a stick of no length (below 1e-15) is told apart from a short one.
  const double length =
      std::sqrt(static_cast<double>(stick.x) * stick.x + static_cast<double>(stick.y) * stick.y);
  if (length < 1e-15) return 0.f;
  const double cosine = std::clamp(stick.x / length, -1.0, 1.0);
  return static_cast<float>(std::acos(cosine) * 180.0 / 3.14159265358979323846);
}

GunAim::Pose GunAim::PoseFor(engine::Vector2 stick, float angle) {
  // The first matching row wins: the axes of a level or upright stick count as both signs.
  if (stick.x >= 0.f && stick.y >= 0.f) return {1.f, angle};
  if (stick.x >= 0.f && stick.y <= 0.f) return {1.f, -angle};
  if (stick.x <= 0.f && stick.y >= 0.f) return {-1.f, angle - 180.f};
  return {-1.f, 180.f - angle};
}

float GunAim::Heading(engine::Vector2 stick, float angle) {
  if (stick.y >= 0.f) return angle;
  if (stick.x >= 0.f) return -angle;
  return 360.f - angle;
}

float GunAim::SeenAngle(const engine::Transform& t) {
  const engine::Vector3 up = t.World().cy;
  return std::atan2(-up.x, up.y) * engine::RAD_TO_DEG;
}

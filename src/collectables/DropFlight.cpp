/*
 * Moves a transform step by step to a point; the exact comparison in IsAt relies on FlyTowards
 * assigning desPos itself at the end.
 */
#include "collectables/DropFlight.h"

#include "engine/core/Transform.h"

bool IsAt(const engine::Transform& transform, engine::Vector2 desPos) {
  const engine::Vector3 p = transform.Position();
  return p.x == desPos.x && p.y == desPos.y;
}

void FlyTowards(engine::Transform& transform, engine::Vector2 desPos, float maxStep) {
  const engine::Vector2 from = transform.Position().XY();
  const engine::Vector2 gap = desPos - from;
  const float distance = gap.Magnitude();
  // With a gap of 3 and a maxStep of 0.5, one sixth is covered.
  const engine::Vector2 to =
      (distance <= maxStep || distance == 0.f) ? desPos : from + gap * (maxStep / distance);
  transform.SetPosition({to.x, to.y, 0.f});
}

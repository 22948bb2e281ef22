#pragma once
// The straight flight of a collected drop (or a firework rocket) to a point: at most maxStep along
// the line, landing exactly on the point when closer, on the z = 0 plane.

#include "engine/core/Math.h"

namespace engine {
class Transform;
}

// Whether the transform stands exactly on desPos (x and y).
bool IsAt(const engine::Transform& transform, engine::Vector2 desPos);
// One step of the flight.
void FlyTowards(engine::Transform& transform, engine::Vector2 desPos, float maxStep);

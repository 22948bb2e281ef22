#pragma once
// What physics queries and callbacks report.

#include "engine/core/Math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// A collision as seen by one of its two colliders.
struct Collision2D {
  Collider2D* collider = nullptr;       // the other collider
  Collider2D* otherCollider = nullptr;  // our own collider
  Rigidbody2D* rigidbody = nullptr;     // the other collider's body, if any
  GameObject* gameObject = nullptr;     // the other collider's object
  Vector2 point{};
  Vector2 normal{};
  Vector2 relativeVelocity{};
};

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point{};
  Vector2 normal{};
  float distance = 0.f;
  explicit operator bool() const { return collider != nullptr; }
};

constexpr unsigned ALL_LAYERS = 0xFFFFFFFFu;

}  // namespace engine

#pragma once
// A 2D collider (box or circle), solid or a trigger, on its rigid body or, without one, static.

#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// An axis-aligned box in the world.
struct Bounds {
  Vector2 center{};
  Vector2 extents{};
  Vector2 Min() const { return center - extents; }
  Vector2 Max() const { return center + extents; }
  Vector2 ClosestPoint(Vector2 p) const;
  bool Contains(Vector2 p) const;
};

class Collider2D : public Component {
 public:
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  // The body this collider is on (its own object's or the nearest parent's), or nullptr if static.
  Rigidbody2D* AttachedRigidbody() const { return attached_; }
  // World bounds of the collider as it is now.
  Bounds GetBounds() const;
  // The closest point of the collider's bounds to a world point.
  Vector2 ClosestPoint(Vector2 point) const { return GetBounds().ClosestPoint(point); }

  // Physics internals.
  b2Fixture* Fixture() const { return fixture_; }
  // Follows its transform relative to the body (animated children, moved static colliders).
  void SyncShape();
  // Places the shape anew at the next step.
  void PlaceAgain() {
    syncedStamp_ = 0;
    rigidScale_.reset();
  }
  void RebuildFixture();
  // Its body is going away, and Box2D frees the fixture with it.
  void LoseFixture() { fixture_ = nullptr; }
  // Puts the shape on its body again once the body is back, if it is still taking part.
  void Reattach();
  // Rank among the world's colliders by when they became live.
  unsigned LiveOrder() const { return liveOrder_; }

 protected:
  struct Placement {
    Vector2 center;  // in the body's frame
    float angle;     // radians, in the body's frame
    Vector2 scale;   // absolute lossy scale
    bool operator==(const Placement&) const = default;
  };
  // Creates the fixture's shape on body for the placement.
  virtual b2Fixture* CreateFixture(b2Body* body, const Placement& placement) = 0;
  // Changes the existing fixture's shape in place.
  virtual void ReshapeFixture(const Placement& placement) = 0;

  void OnBecameLive() override;
  void OnBecameDead() override;
  void OnTransformMoved() override;
  Placement ComputePlacement() const;
  // Whether the collider sits on its body's own top-level object, which does not spin, mirror or turn
  // out of the plane: then its place on the body depends on the object's scale alone.
  bool RigidOnBody() const;
  void DestroyFixture();

  b2Fixture* fixture_ = nullptr;
  b2Body* staticBody_ = nullptr;
  Rigidbody2D* attached_ = nullptr;
  bool isTrigger_ = false;
  Vector2 offset_{};
  Placement placed_{};
  unsigned long long syncedStamp_ = 0;
  std::optional<Vector3> rigidScale_;  // the scale placed_ was made for while RigidOnBody()

 private:
  friend class PhysicsWorld;
  // Whether its transform counts it as a physics user.
  void CountAsUser(bool user);
  bool countedAsUser_ = false;
  bool listedToReshape_ = false;
  unsigned liveOrder_ = 0;
};

class BoxCollider2D final : public Collider2D {
 public:
  explicit BoxCollider2D(Vector2 size = {1.f, 1.f}) : size_(size) {}
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size);

 protected:
  b2Fixture* CreateFixture(b2Body* body, const Placement& placement) override;
  void ReshapeFixture(const Placement& placement) override;

 private:
  Vector2 size_;
};

class CircleCollider2D final : public Collider2D {
 public:
  explicit CircleCollider2D(float radius = 0.5f) : radius_(radius) {}
  float Radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  b2Fixture* CreateFixture(b2Body* body, const Placement& placement) override;
  void ReshapeFixture(const Placement& placement) override;

 private:
  float radius_;
};

}  // namespace engine

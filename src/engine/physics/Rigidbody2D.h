#pragma once
// A 2D rigid body: moves its object by the physics step; colliders on it and its children follow.

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

enum class BodyType { DYNAMIC, KINEMATIC, STATIC };
enum class ForceMode2D { FORCE, IMPULSE };

class Rigidbody2D final : public Component {
 public:
  Rigidbody2D() = default;
  ~Rigidbody2D() override;

  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  float Mass() const { return mass_; }
  void SetMass(float mass);
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  // Continuous collision for fast movers; the others collide step by step (discretely).
  void SetBullet(bool bullet);
  bool IsBullet() const { return bullet_; }
  void SetLinearDamping(float damping);
  void SetAngularDamping(float damping);

  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  // Degrees per second.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::FORCE);
  void AddTorque(float torque, ForceMode2D mode = ForceMode2D::FORCE);
  // Teleports the body (and its object) now.
  void SetPosition(Vector2 position);
  Vector2 Position() const;

  // Physics internals.
  b2Body* Body() const { return body_; }
  b2Body* EnsureBody();
  // Rank among the scene's bodies by when they were made.
  unsigned Order() const { return order_; }
  void RecomputeMass();
  void SyncToBody();
  void SyncFromBody();
  // Tells the world this body may move in the next step (woken or pushed).
  void MayMove();

 protected:
  void OnBecameLive() override;
  void OnBecameDead() override;
  void OnTransformMoved() override;

 private:
  friend class PhysicsWorld;
  void ApplySettings();
  // Puts back the colliders under the object that stayed on while the body was away.
  void ReattachColliders(const Transform& under);

  b2Body* body_ = nullptr;
  BodyType type_ = BodyType::DYNAMIC;
  float mass_ = 1.f;
  float gravityScale_ = 1.f;
  bool freezeRotation_ = false;
  bool bullet_ = false;
  float linearDamping_ = 0.f;
  float angularDamping_ = 0.05f;
  Vector2 pendingVelocity_{};
  float pendingAngularVelocity_ = 0.f;
  unsigned long long syncedStamp_ = 0;
  unsigned order_ = 0;
  // Colliders stayed on while the body went away (only the body was switched off).
  bool orphaned_ = false;
  // On the world's lists for the next step (see PhysicsWorld::NoteToPush, NoteMayMove).
  bool listedToPush_ = false;
  bool listedMayMove_ = false;
};

}  // namespace engine

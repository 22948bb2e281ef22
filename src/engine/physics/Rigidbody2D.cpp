#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
b2BodyType ToBox2D(BodyType t) {
  switch (t) {
    case BodyType::DYNAMIC:
      return b2_dynamicBody;
    case BodyType::KINEMATIC:
      return b2_kinematicBody;
    case BodyType::STATIC:
      return b2_staticBody;
  }
  return b2_dynamicBody;
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (body_ && gameObject->GetScene()->HasPhysics()) {
    PhysicsWorld& world = GetScene().Physics();
    world.World().DestroyBody(body_);
    body_ = nullptr;
    // After the body: its going ends contacts, whose callbacks list the bodies they touched.
    world.RemoveBody(this);
  }
}

void Rigidbody2D::MayMove() {
  if (body_ && gameObject && gameObject->GetScene()->HasPhysics()) GetScene().Physics().NoteMayMove(this);
}

void Rigidbody2D::OnTransformMoved() {
  if (!body_ || !IsActiveAndEnabled()) return;
  PhysicsWorld& world = GetScene().Physics();
  world.NoteToPush(this);
  // A body under another one's object is moved by it and follows in the step after.
  world.NoteMayMove(this);
}

b2Body* Rigidbody2D::EnsureBody() {
  if (body_) return body_;
  PhysicsWorld& world = GetScene().Physics();
  b2BodyDef def;
  def.type = ToBox2D(type_);
  const Vector3 p = transform->Position();
  def.position.Set(p.x, p.y);
  def.angle = transform->WorldAngleZ() * DEG_TO_RAD;
  def.gravityScale = gravityScale_;
  def.fixedRotation = freezeRotation_;
  def.bullet = bullet_;
  def.linearDamping = linearDamping_;
  def.angularDamping = angularDamping_;
  def.linearVelocity.Set(pendingVelocity_.x, pendingVelocity_.y);
  def.angularVelocity = pendingAngularVelocity_ * DEG_TO_RAD;
  def.enabled = false;  // enabled when it becomes live
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = world.World().CreateBody(&def);
  order_ = world.NextBodyOrder();
  syncedStamp_ = transform->ChangeStamp();
  return body_;
}

void Rigidbody2D::OnBecameLive() {
  EnsureBody();
  // A dead body is not stepped, so it has not followed its transform: colliders that became live
  // before it were placed against where it was.
  const bool moved = transform->ChangeStamp() != syncedStamp_;
  SyncToBody();
  if (moved) {
    for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
      // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the collider's address as an integer
      if (auto* c = reinterpret_cast<Collider2D*>(f->GetUserData().pointer)) c->PlaceAgain();
    }
  }
  if (orphaned_) ReattachColliders(*transform);
  orphaned_ = false;
  GetScene().Physics().AddBody(this);
  transform->AddPhysicsUser();
  body_->SetEnabled(true);
  body_->SetAwake(true);
  MayMove();
  RecomputeMass();
}

void Rigidbody2D::ReattachColliders(const Transform& under) {
  for (const auto& component : under.gameObject->Components()) {
    auto* collider = dynamic_cast<Collider2D*>(component.get());
    if (collider && collider->AttachedRigidbody() == this) collider->Reattach();
  }
  for (const Transform* child : under.Children()) ReattachColliders(*child);
}

void Rigidbody2D::OnBecameDead() {
  if (!body_) return;
  PhysicsWorld& world = GetScene().Physics();
  transform->RemovePhysicsUser();
  // Box2D walks every body it holds on every step, disabled ones too: a pooled copy's body goes
  // with it and is made anew, moving as it was, when the copy comes back.
  const b2Vec2 v = body_->GetLinearVelocity();
  pendingVelocity_ = {v.x, v.y};
  pendingAngularVelocity_ = body_->GetAngularVelocity() * RAD_TO_DEG;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) {
    // NOLINTNEXTLINE(performance-no-int-to-ptr): Box2D keeps the collider's address as an integer
    if (auto* collider = reinterpret_cast<Collider2D*>(f->GetUserData().pointer)) {
      orphaned_ = orphaned_ || collider->IsActiveAndEnabled();
      collider->LoseFixture();
    }
  }
  world.World().DestroyBody(body_);
  body_ = nullptr;
  // After the body: its going ends contacts, whose callbacks list the bodies they touched.
  world.RemoveBody(this);
}

void Rigidbody2D::RecomputeMass() {
  if (!body_ || type_ != BodyType::DYNAMIC) return;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) f->SetDensity(f->IsSensor() ? 0.f : 1.f);
  body_->ResetMassData();
  b2MassData md;
  body_->GetMassData(&md);
  b2MassData target;
  target.mass = mass_;
  target.center = md.center;
  bool solid = false;
  for (b2Fixture* f = body_->GetFixtureList(); f; f = f->GetNext()) solid = solid || !f->IsSensor();
  if (solid && md.mass > 0.f) {
    const float centerSq = b2Dot(md.center, md.center);
    target.I = (md.I - md.mass * centerSq) * (mass_ / md.mass) + mass_ * centerSq;
  } else {
    target.I = mass_ * 0.1f;  // a trigger-only body still spins when told to
  }
  body_->SetMassData(&target);
}

void Rigidbody2D::ApplySettings() {
  if (!body_) return;
  body_->SetType(ToBox2D(type_));
  body_->SetGravityScale(gravityScale_);
  body_->SetFixedRotation(freezeRotation_);
  body_->SetBullet(bullet_);
  body_->SetLinearDamping(linearDamping_);
  body_->SetAngularDamping(angularDamping_);
  RecomputeMass();
}

void Rigidbody2D::SetType(BodyType type) {
  type_ = type;
  ApplySettings();
  MayMove();  // Box2D wakes a body whose type changes
}
void Rigidbody2D::SetMass(float mass) {
  mass_ = mass > 0.f ? mass : 0.0001f;
  RecomputeMass();
}
void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->SetGravityScale(scale);
}
void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (body_) body_->SetFixedRotation(freeze);
}
void Rigidbody2D::SetBullet(bool bullet) {
  if (bullet == bullet_) return;
  // Counted by the world while the body is live (it finds out whether it is).
  if (body_ && gameObject && gameObject->GetScene()->HasPhysics())
    GetScene().Physics().BulletChanged(this, bullet);
  bullet_ = bullet;
  if (body_) body_->SetBullet(bullet);
}
void Rigidbody2D::SetLinearDamping(float damping) {
  linearDamping_ = damping;
  if (body_) body_->SetLinearDamping(damping);
}
void Rigidbody2D::SetAngularDamping(float damping) {
  angularDamping_ = damping;
  if (body_) body_->SetAngularDamping(damping);
}

Vector2 Rigidbody2D::Velocity() const {
  if (!body_) return pendingVelocity_;
  const b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vector2 v) {
  pendingVelocity_ = v;
  if (body_) {
    body_->SetLinearVelocity({v.x, v.y});
    if (v.x != 0.f || v.y != 0.f) body_->SetAwake(true);
    MayMove();
  }
}

float Rigidbody2D::AngularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * RAD_TO_DEG : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  pendingAngularVelocity_ = degreesPerSecond;
  if (body_) {
    body_->SetAngularVelocity(degreesPerSecond * DEG_TO_RAD);
    MayMove();
  }
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
  if (!body_) EnsureBody();
  if (mode == ForceMode2D::IMPULSE) {
    body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  } else {
    body_->ApplyForceToCenter({force.x, force.y}, true);
  }
  MayMove();
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
  if (!body_) EnsureBody();
  if (mode == ForceMode2D::IMPULSE) {
    body_->ApplyAngularImpulse(torque, true);
  } else {
    body_->ApplyTorque(torque, true);
  }
  MayMove();
}

void Rigidbody2D::SetPosition(Vector2 position) {
  const Vector3 p = transform->Position();
  transform->SetPosition({position.x, position.y, p.z});
  SyncToBody();
}

Vector2 Rigidbody2D::Position() const {
  if (!body_) return transform->Position().XY();
  const b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::SyncToBody() {
  if (!body_ || transform->ChangeStamp() == syncedStamp_) return;
  const Vector3 p = transform->Position();
  body_->SetTransform({p.x, p.y}, transform->WorldAngleZ() * DEG_TO_RAD);
  body_->SetAwake(true);
  MayMove();
  syncedStamp_ = transform->ChangeStamp();
}

void Rigidbody2D::SyncFromBody() {
  // A sleeping body that nobody moved has nothing to give: that is most bodies of a quiet scene.
  if (!body_ || (!body_->IsAwake() && transform->ChangeStamp() == syncedStamp_)) return;
  if (type_ == BodyType::STATIC || !body_->IsEnabled() || !IsActiveAndEnabled()) return;
  const b2Vec2 p = body_->GetPosition();
  const Vector3 old = transform->Position();
  if (old.x != p.x || old.y != p.y) transform->SetPosition({p.x, p.y, old.z});
  const float angle = body_->GetAngle() * RAD_TO_DEG;
  const float parentZ = transform->WorldAngleZ() - transform->LocalEulerAngles().z;
  const Vector3 e = transform->LocalEulerAngles();
  const float localZ = WrapAngle(angle - parentZ);
  if (std::fabs(WrapAngle(localZ - e.z)) > 1e-4f) transform->SetLocalEulerAngles({e.x, e.y, localZ});
  syncedStamp_ = transform->ChangeStamp();
}

}  // namespace engine

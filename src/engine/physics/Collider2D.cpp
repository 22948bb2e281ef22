/*
 * Keeps a Box2D fixture matched to an object while its collider is live. OnBecameLive takes the
 * nearest Rigidbody2D's body or makes a static one, creates the fixture where ComputePlacement
 * says and lists the collider with PhysicsWorld. Later transform changes are queued there, and
 * SyncShape reshapes the fixture in place when its placement differs from placed_. Bodies are
 * moved before shapes, since a placement is relative to its body.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

// std::clamp needs lo <= hi, so extents must not be negative; GetBounds floors them at zero.
Vector2 Bounds::ClosestPoint(Vector2 p) const {
  const Vector2 lo = Min(), hi = Max();
  return {std::clamp(p.x, lo.x, hi.x), std::clamp(p.y, lo.y, hi.y)};
}

bool Bounds::Contains(Vector2 p) const {
  const Vector2 lo = Min(), hi = Max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

Collider2D::~Collider2D() {
  if (gameObject && gameObject->GetScene()->HasPhysics()) {
    DestroyFixture();
    PhysicsWorld& world = GetScene().Physics();
    world.RemoveCollider(this);
    // Destroying the fixture can queue end-of-contact events naming this collider, so Forget has
    // to come after it, or Dispatch would follow a dangling pointer.
    world.Forget(this);
  }
}

void Collider2D::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  if (fixture_) fixture_->SetSensor(trigger);  // Box2D wakes the body
  if (attached_) {
    attached_->RecomputeMass();
    attached_->MayMove();
  }
}

void Collider2D::CountAsUser(bool user) {
  // Keeps adds and removes paired: Reattach runs OnBecameLive again while the collider is still
  // counted.
  if (user == countedAsUser_) return;
  countedAsUser_ = user;
  if (user) {
    transform->AddPhysicsUser();
  } else {
    transform->RemovePhysicsUser();
  }
}

void Collider2D::OnTransformMoved() {
  if (fixture_ && IsActiveAndEnabled()) GetScene().Physics().NoteToReshape(this);
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  PlaceAgain();
}

bool Collider2D::RigidOnBody() const {
  // Needs a fixture, which is read below. A parent could change the world scale while the local
  // scale SyncShape remembers stays the same, so a child does not qualify.
  if (!attached_ || attached_->transform != transform || transform->Parent()) return false;
  // A turning body's angle drifts from its object's by rounding, which would move the shape a little.
  if (!attached_->FreezeRotation() || fixture_->GetBody()->GetAngularVelocity() != 0.f) return false;
  const Vector3 e = transform->LocalEulerAngles();
  const Vector3 s = transform->LocalScale();
  return e.x == 0.f && e.y == 0.f && s.x > 0.f && s.y > 0.f;
}

Collider2D::Placement Collider2D::ComputePlacement() const {
  const Affine& world = transform->World();
  const Vector3 lossy = transform->LossyScale();
  Placement p;
  // Sizes take the absolute scale; on a static body the mirroring goes into the center instead:
  // offset 1 at scale -2 gives center -2 and scale 2.
  p.scale = {std::fabs(lossy.x), std::fabs(lossy.y)};
  // OnBecameLive calls this before the fixture exists, so the body then comes from attached_ or
  // staticBody_.
  const b2Body* body = fixture_ ? fixture_->GetBody() : (attached_ ? attached_->Body() : staticBody_);
  Vector3 center = world.Point({offset_.x, offset_.y, 0.f});
  Vector3 axis = world.cx;
  if (body && body != staticBody_) {
    const b2Transform& bt = body->GetTransform();
    // With no offset, an unturned child at (10, 2) on a body at (10, 0) turned 90 degrees gets
    // center (2, 0) and angle -90 degrees.
    const b2Vec2 local = b2MulT(bt, b2Vec2(center.x, center.y));
    const b2Vec2 localAxis = b2MulT(bt.q, b2Vec2(axis.x, axis.y));
    p.center = {local.x, local.y};
    p.angle = std::atan2(localAxis.y, localAxis.x);
  } else {
    // Own static body sits at the object; the shape carries the offset only.
    p.center = {offset_.x * lossy.x, offset_.y * lossy.y};
    p.angle = 0.f;
  }
  return p;
}

void Collider2D::OnBecameLive() {
  PhysicsWorld& world = GetScene().Physics();
  attached_ = gameObject->GetComponentInParent<Rigidbody2D>();
  b2Body* body = nullptr;
  if (attached_) {
    body = attached_->EnsureBody();
  } else {
    b2BodyDef def;
    def.type = b2_staticBody;
    const Vector3 pos = transform->Position();
    def.position.Set(pos.x, pos.y);
    def.angle = transform->WorldAngleZ() * DEG_TO_RAD;
    staticBody_ = world.World().CreateBody(&def);
    body = staticBody_;
  }
  placed_ = ComputePlacement();
  rigidScale_.reset();
  fixture_ = CreateFixture(body, placed_);
  fixture_->SetSensor(isTrigger_);
  fixture_->GetUserData().pointer = reinterpret_cast<uintptr_t>(this);
  // The pair filter reads the layer here, on the fixture Box2D hands it; Box2D's own group filter
  // is not used (the world's filter replaces it).
  b2Filter filter = fixture_->GetFilterData();
  filter.groupIndex = static_cast<int16>(gameObject->layer);
  fixture_->SetFilterData(filter);
  syncedStamp_ = transform->ChangeStamp();
  world.AddCollider(this);
  CountAsUser(true);
  if (attached_) {
    attached_->RecomputeMass();
    body->SetAwake(true);
    attached_->MayMove();
  }
}

void Collider2D::OnBecameDead() {
  DestroyFixture();
  GetScene().Physics().RemoveCollider(this);
  CountAsUser(false);
}

void Collider2D::DestroyFixture() {
  b2World& world = GetScene().Physics().World();
  if (fixture_) {
    b2Body* body = fixture_->GetBody();
    // A static body frees its fixture when it is destroyed below, so only a rigid body's fixture
    // is destroyed on its own.
    if (body != staticBody_) {
      body->DestroyFixture(fixture_);
      if (attached_) attached_->RecomputeMass();
    }
    fixture_ = nullptr;
  }
  if (staticBody_) {
    world.DestroyBody(staticBody_);
    staticBody_ = nullptr;
  }
}

void Collider2D::Reattach() {
  if (!IsActiveAndEnabled() || fixture_) return;
  // After LoseFixture the collider is still listed, and AddCollider appends without looking for
  // duplicates. It rejoins at the end with a new LiveOrder.
  GetScene().Physics().RemoveCollider(this);
  OnBecameLive();
}

void Collider2D::RebuildFixture() {
  if (!fixture_) return;
  OnBecameDead();
  OnBecameLive();
}

void Collider2D::SyncShape() {
  if (!fixture_ || transform->ChangeStamp() == syncedStamp_) return;
  syncedStamp_ = transform->ChangeStamp();
  if (staticBody_) {
    const Vector3 pos = transform->Position();
    const b2Vec2 target(pos.x, pos.y);
    const float angle = transform->WorldAngleZ() * DEG_TO_RAD;
    const Placement p = ComputePlacement();
    // A static placement depends on offset and scale alone, so a collider that merely moves keeps
    // its shape and has its body moved.
    if (!(p == placed_)) {
      placed_ = p;
      ReshapeFixture(p);
    }
    if (staticBody_->GetPosition() != target || staticBody_->GetAngle() != angle)
      staticBody_->SetTransform(target, angle);
    return;
  }
  // The body was just moved to its object, so a rigid collider's place changes only with the scale.
  const bool rigid = RigidOnBody();
  if (rigid && rigidScale_ == transform->LocalScale()) return;
  if (rigid) {
    rigidScale_ = transform->LocalScale();
  } else {
    rigidScale_.reset();
  }
  const Placement p = ComputePlacement();
  // Going through the body's frame leaves rounding noise, which without a tolerance would reshape
  // the fixture and wake a sleeping body. A shift of 0.000004 is ignored, one of 0.00002 applied.
  // placed_ stays as it was on return, so small shifts add up until they count.
  if (std::fabs(p.center.x - placed_.center.x) < 1e-5f && std::fabs(p.center.y - placed_.center.y) < 1e-5f &&
      std::fabs(p.angle - placed_.angle) < 1e-5f && p.scale == placed_.scale) {
    return;
  }
  placed_ = p;
  ReshapeFixture(p);
  fixture_->GetBody()->SetAwake(true);
  if (attached_) attached_->MayMove();
}

Bounds Collider2D::GetBounds() const {
  if (!fixture_) {
    // Without a fixture the bounds are a box of no size at the object's position, offset left out.
    const Vector3 p = transform->Position();
    return {{p.x, p.y}, {}};
  }
  b2AABB box;
  fixture_->GetShape()->ComputeAABB(&box, fixture_->GetBody()->GetTransform(), 0);
  const b2Vec2 c = box.GetCenter(), e = box.GetExtents();
  // Box2D pads polygons by its skin radius; bounds are the shape itself.
  const float skin = fixture_->GetType() == b2Shape::e_polygon ? b2_polygonRadius : 0.f;
  return {{c.x, c.y}, {std::max(0.f, e.x - skin), std::max(0.f, e.y - skin)}};
}

// Boxes.

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  if (fixture_) ReshapeFixture(ComputePlacement());
}

b2Fixture* BoxCollider2D::CreateFixture(b2Body* body, const Placement& p) {
  b2PolygonShape shape;
  // SetAsBox takes half sizes: size 2 at scale 3 gives 3. The floor keeps a zero size or scale
  // from making a degenerate polygon. ReshapeFixture must use the same formula.
  shape.SetAsBox(std::max(0.001f, size_.x * p.scale.x * 0.5f), std::max(0.001f, size_.y * p.scale.y * 0.5f),
                 {p.center.x, p.center.y}, p.angle);
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 1.f;
  def.friction = 0.4f;
  // Box2D clones the shape, so the local one may go out of scope.
  return body->CreateFixture(&def);
}

void BoxCollider2D::ReshapeFixture(const Placement& p) {
  auto* shape = static_cast<b2PolygonShape*>(fixture_->GetShape());
  shape->SetAsBox(std::max(0.001f, size_.x * p.scale.x * 0.5f), std::max(0.001f, size_.y * p.scale.y * 0.5f),
                  {p.center.x, p.center.y}, p.angle);
  // SyncShape compares against this, so a reshape from SetSize has to record it too.
  placed_ = p;
}

// Circles.

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  if (fixture_) ReshapeFixture(ComputePlacement());
}

b2Fixture* CircleCollider2D::CreateFixture(b2Body* body, const Placement& p) {
  b2CircleShape shape;
  shape.m_p.Set(p.center.x, p.center.y);
  // A Box2D circle cannot be an ellipse, so the larger scale wins: radius 0.5 at scale (2, 3)
  // gives 1.5.
  shape.m_radius = std::max(0.001f, radius_ * std::max(p.scale.x, p.scale.y));
  b2FixtureDef def;
  def.shape = &shape;
  def.density = 1.f;
  def.friction = 0.4f;
  return body->CreateFixture(&def);
}

void CircleCollider2D::ReshapeFixture(const Placement& p) {
  auto* shape = static_cast<b2CircleShape*>(fixture_->GetShape());
  shape->m_p.Set(p.center.x, p.center.y);
  shape->m_radius = std::max(0.001f, radius_ * std::max(p.scale.x, p.scale.y));
  placed_ = p;
}

}  // namespace engine

/*
 * Keeps each object's local pose and works out its world pose only when asked. Setters store local
 * values and call MarkDirty, which gives a new stamp, may list the transform for physics and
 * passes the dirtiness down to the children. World() then recomputes through the parents, and
 * WorldInverse() caches the inverse on top of it. A clean transform has clean ancestors, which is
 * what lets MarkDirty stop at a dirty one.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {
// Starts above the initial changeStamp_ of 1, so a first change already shows as a different
// stamp.
std::uint64_t g_nextStamp = 2;

float Det(const Affine& a) {
  return a.cx.x * (a.cy.y * a.cz.z - a.cz.y * a.cy.z) - a.cy.x * (a.cx.y * a.cz.z - a.cz.y * a.cx.z) +
         a.cz.x * (a.cx.y * a.cy.z - a.cy.y * a.cx.z);
}
}  // namespace

// Expects a unit quaternion. A quarter turn about z (w = z = 0.7071) with scale.x = 2 gives ty =
// 2.828 and cx = (0, 2, 0).
Affine Affine::Compose(Vector3 position, const Quaternion& q, Vector3 scale) {
  // The rotated scaled axes: the quaternion's rotation of each axis with its zero terms left out.
  const float w = q.w, x = q.x, y = q.y, z = q.z;
  Affine a;
  {
    const float s = scale.x, ty = 2.f * (z * s), tz = 2.f * -(y * s);
    a.cx = {s + (y * tz - z * ty), w * ty - x * tz, w * tz + x * ty};
  }
  {
    const float s = scale.y, tx = 2.f * -(z * s), tz = 2.f * (x * s);
    a.cy = {w * tx + y * tz, s + (z * tx - x * tz), w * tz - y * tx};
  }
  {
    const float s = scale.z, tx = 2.f * (y * s), ty = 2.f * -(x * s);
    a.cz = {w * tx - z * ty, w * ty + z * tx, s + (x * ty - y * tx)};
  }
  a.t = position;
  return a;
}

Affine Affine::Inverse() const {
  const float d = Det(*this);
  // A flattened map, such as one with a zero scale, has no inverse: inv becomes 0 and the result
  // sends every point to the origin instead of dividing by zero.
  const float inv = std::fabs(d) > 1e-12f ? 1.f / d : 0.f;
  Affine r;
  // Rows of the inverse linear part are the cross products of the columns.
  auto cross = [](Vector3 a, Vector3 b) {
    return Vector3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  };
  const Vector3 r0 = cross(cy, cz) * inv, r1 = cross(cz, cx) * inv, r2 = cross(cx, cy) * inv;
  r.cx = {r0.x, r1.x, r2.x};
  r.cy = {r0.y, r1.y, r2.y};
  r.cz = {r0.z, r1.z, r2.z};
  r.t = -(r.cx * t.x + r.cy * t.y + r.cz * t.z);
  return r;
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  localEuler_ = degrees;
  rotationFromEuler_ = true;
  MarkDirty();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::ComputeWorld() const {
  const Affine local = Affine::Compose(localPosition_, LocalRotation(), localScale_);
  world_ = parent_ ? parent_->World() * local : local;
  dirty_ = false;
}

const Affine& Transform::WorldInverse() const {
  // World() comes first: it refreshes world_ and clears dirty_, so the next MarkDirty gets past
  // its early return and invalidates this inverse too.
  const Affine& world = World();
  if (inverseDirty_) {
    worldInverse_ = world.Inverse();
    inverseDirty_ = false;
  }
  return worldInverse_;
}

void Transform::SetPosition(Vector3 p) { SetLocalPosition(parent_ ? parent_->WorldInverse().Point(p) : p); }

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * LocalRotation() : LocalRotation();
}

void Transform::SetRotation(const Quaternion& q) {
  const Quaternion local = parent_ ? parent_->Rotation().Inverse() * q : q;
  localRotation_ = local;
  // Without this, LocalRotation() would overwrite the new quaternion from the Euler angles. Those
  // are still updated, because WorldAngleZ sums them.
  rotationFromEuler_ = false;
  localEuler_ = local.EulerAngles();
  MarkDirty();
}

// Adding the z angles matches the real world rotation when the whole chain turns about z only; 170
// under a parent at 30 gives 200, wrapped to -160.
float Transform::WorldAngleZ() const {
  float z = localEuler_.z;
  for (const Transform* p = parent_; p; p = p->parent_) z += p->localEuler_.z;
  return WrapAngle(z);
}

Vector3 Transform::LossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* p = parent_; p; p = p->parent_) s = Vector3::Scale(s, p->localScale_);
  return s;
}

Transform::~Transform() {
  if (physicsListed_ && gameObject && gameObject->GetScene()->HasPhysics())
    gameObject->GetScene()->Physics().ForgetMoved(this);
}

void Transform::ListForPhysics() {
  physicsListed_ = true;
  gameObject->GetScene()->Physics().NoteMoved(this);
}

void Transform::MarkDirty() {
  changeStamp_ = g_nextStamp++;
  // Stands before the dirty check, since a transform taken off the list may still be dirty when it
  // changes again.
  if (physicsUsers_ && !physicsListed_) ListForPhysics();
  // Children of a dirty transform are dirty already, and their stamps moved when it became dirty:
  // nobody can have read their world pose since.
  if (dirty_) return;
  dirty_ = true;
  inverseDirty_ = true;
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  // Relies on the parent's list holding this transform; erasing end() would be undefined.
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

void Transform::SetParent(Transform* parent, bool keepWorldPose) {
  if (parent == parent_) return;
  // A cycle would make the walks up parent_ endless.
  assert(!parent || !parent->IsChildOf(this));
  // The world values are read before detaching, while parent_ still leads up the old hierarchy.
  const Affine world = World();
  const Quaternion rotation = Rotation();
  const Vector3 lossy = LossyScale();
  DetachFromParent();
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPose) {
    localPosition_ = parent_ ? parent_->WorldInverse().Point(world.t) : world.t;
    localRotation_ = parent_ ? parent_->Rotation().Inverse() * rotation : rotation;
    rotationFromEuler_ = false;
    localEuler_ = localRotation_.EulerAngles();
    const Vector3 ps = parent_ ? parent_->LossyScale() : Vector3::One();
    // Lossy scale 6 under a parent of 2 becomes local 3; under a parent scale near zero the lossy
    // value is kept as it is.
    auto div = [](float a, float b) { return std::fabs(b) > 1e-12f ? a / b : a; };
    localScale_ = {div(lossy.x, ps.x), div(lossy.y, ps.y), div(lossy.z, ps.z)};
  }
  MarkDirty();
  if (gameObject) gameObject->OnParentChanged();
}

int Transform::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& s = parent_->children_;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& s = parent_->children_;
  s.erase(std::find(s.begin(), s.end(), this));
  // Clamped after the removal, so size() is a valid end position: moving A in A, B, C to 5 gives
  // 2, hence B, C, A.
  index = std::clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
  const auto slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject->name == head) {
      // Only the first child with the matching name is followed; a later namesake is not tried if
      // the rest of the path fails.
      return slash == std::string_view::npos ? c : c->Find(path.substr(slash + 1));
    }
  }
  return nullptr;
}

Transform* Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

// Counts a transform as its own child, so SetParent's assert also covers parenting to itself.
bool Transform::IsChildOf(const Transform* other) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == other) return true;
  }
  return false;
}

}  // namespace engine

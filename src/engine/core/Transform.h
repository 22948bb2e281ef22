#pragma once
// Position, rotation and scale of a scene object, relative to its parent, with the children in order.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A 3×4 affine map: columns of the linear part, then the translation.
struct Affine {
  Vector3 cx{1.f, 0.f, 0.f};
  Vector3 cy{0.f, 1.f, 0.f};
  Vector3 cz{0.f, 0.f, 1.f};
  Vector3 t{};

  Vector3 Point(Vector3 p) const { return cx * p.x + cy * p.y + cz * p.z + t; }
  Vector3 Direction(Vector3 d) const { return cx * d.x + cy * d.y + cz * d.z; }
  Affine operator*(const Affine& o) const {
    return {Direction(o.cx), Direction(o.cy), Direction(o.cz), Point(o.t)};
  }
  Affine Inverse() const;
  static Affine Compose(Vector3 position, const Quaternion& rotation, Vector3 scale);
};

class Transform final : public Component {
 public:
  Transform() = default;

  // Local pose, relative to the parent.
  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Vector3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 degrees);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  // World pose.
  Vector3 Position() const { return World().t; }
  void SetPosition(Vector3 p);
  Quaternion Rotation() const;
  void SetRotation(const Quaternion& q);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  // The world rotation about z in degrees, (-180, 180]: what 2D physics and drawing use.
  float WorldAngleZ() const;
  // Product of the scales up the hierarchy (ignores rotation).
  Vector3 LossyScale() const;
  // The object's x axis in the world (its "right").
  Vector3 Right() const { return World().cx.Normalized(); }
  Vector3 Up() const { return World().cy.Normalized(); }
  // Moves by a world offset (the parent's frame takes it as a direction: no round trip through the world).
  void Translate(Vector3 delta) {
    SetLocalPosition(localPosition_ + (parent_ ? parent_->WorldInverse().Direction(delta) : delta));
  }
  void Rotate(Vector3 degrees) { SetLocalEulerAngles(localEuler_ + degrees); }
  Vector3 TransformPoint(Vector3 local) const { return World().Point(local); }
  Vector3 InverseTransformPoint(Vector3 world) const { return WorldInverse().Point(world); }

  const Affine& World() const {
    if (dirty_) ComputeWorld();
    return world_;
  }
  // World() inverted, kept until the pose changes: children placed in world terms ask for it often.
  const Affine& WorldInverse() const;

  // Hierarchy. With keepWorldPose the object stays where it is on screen.
  Transform* Parent() const { return parent_; }
  void SetParent(Transform* parent, bool keepWorldPose = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int index) const { return children_[static_cast<std::size_t>(index)]; }
  const std::vector<Transform*>& Children() const { return children_; }
  // Room for children: taking them in up to the capacity does not allocate.
  int ChildCapacity() const { return static_cast<int>(children_.capacity()); }
  void ReserveChildren(int count) { children_.reserve(static_cast<std::size_t>(count)); }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() {
    if (parent_) SetSiblingIndex(parent_->ChildCount() - 1);
  }
  // A direct child by name, or a path of names separated by '/'; nullptr when absent.
  Transform* Find(std::string_view path) const;
  Transform* Root();
  bool IsChildOf(const Transform* other) const;

  // Changes whenever the world pose of this transform changed (also through a parent).
  std::uint64_t ChangeStamp() const { return changeStamp_; }

  // Physics: the live bodies and colliders on this object. While there are any, a change of the
  // stamp puts the transform on its scene's list for the next physics step, so the step visits only
  // what moved.
  void AddPhysicsUser() { ++physicsUsers_; }
  void RemovePhysicsUser() { --physicsUsers_; }
  // Taken off the list by the physics step; put on its scene's list again (its object changed scenes).
  void PhysicsNoted() { physicsListed_ = false; }
  void ListForPhysics();
  bool PhysicsListed() const { return physicsListed_; }

  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform() override;

 private:
  void MarkDirty();
  void ComputeWorld() const;
  void DetachFromParent();
  // The local rotation, made from the Euler angles the first time it is needed after they were set:
  // a limb an animator turns every frame costs no sine and cosine while nobody asks where it is.
  const Quaternion& LocalRotation() const {
    if (rotationFromEuler_) {
      localRotation_ = Quaternion::Euler(localEuler_);
      rotationFromEuler_ = false;
    }
    return localRotation_;
  }

  Vector3 localPosition_{};
  Vector3 localEuler_{};
  mutable Quaternion localRotation_{};
  Vector3 localScale_{1.f, 1.f, 1.f};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Affine world_{};
  mutable Affine worldInverse_{};
  mutable bool dirty_ = true;
  mutable bool inverseDirty_ = true;
  mutable bool rotationFromEuler_ = false;  // localRotation_ is still to be made from localEuler_
  std::uint64_t changeStamp_ = 1;
  std::uint32_t physicsUsers_ = 0;
  bool physicsListed_ = false;
};

}  // namespace engine

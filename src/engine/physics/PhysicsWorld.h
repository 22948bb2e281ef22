#pragma once
// The physics of one scene over Box2D: steps the bodies, keeps them and the transforms in step,
// collects contacts during the step and delivers them to behaviours after it.

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/PhysicsTypes.h"

class b2World;

namespace engine {

class Collider2D;
class Rigidbody2D;
class Scene;
class Transform;

class PhysicsWorld {
 public:
  static constexpr int MAX_LAYERS = 32;

  explicit PhysicsWorld(Scene& scene);
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  void SetGravity(Vector2 gravity);
  Vector2 Gravity() const;
  // Whether colliders of two layers meet (both ways). All layers meet by default. A collider takes
  // its object's layer when it becomes live (a later change of the object's layer applies when it
  // comes back).
  void SetLayerCollision(int layerA, int layerB, bool collide);
  bool LayersCollide(int layerA, int layerB) const;

  // One fixed step: transforms to bodies, Box2D step, bodies to transforms, callbacks.
  void Step(float dt);

  // The first collider along a ray (triggers too unless told otherwise). A ray without a direction
  // finds a collider whose shape holds the origin.
  RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask = ALL_LAYERS,
                       bool hitTriggers = true);
  // Colliders whose shape overlaps a circle.
  void OverlapCircle(Vector2 center, float radius, std::vector<Collider2D*>& out,
                     unsigned layerMask = ALL_LAYERS);

  // Physics internals.
  b2World& World() { return *world_; }
  Scene& GetScene() { return scene_; }
  // Bodies are stepped while live, in the order they were made (Box2D's results depend on it).
  void AddBody(Rigidbody2D* body);
  void RemoveBody(Rigidbody2D* body);
  // A body asks to be swept (SetBullet) or no longer; counted while it is live.
  void BulletChanged(Rigidbody2D* body, bool bullet);
  unsigned NextBodyOrder() { return nextBodyOrder_++; }
  void AddCollider(Collider2D* collider);
  void RemoveCollider(Collider2D* collider);

  // What the next step must visit. A transform of a live body or collider moved (Transform lists
  // itself); a body must follow its transform; a collider's place on its body may have changed; a
  // body may move in the step (it was woken, or it touches something that moves).
  void NoteMoved(Transform* transform) { moved_.push_back(transform); }
  void ForgetMoved(Transform* transform);
  void NoteToPush(Rigidbody2D* body);
  void NoteToReshape(Collider2D* collider);
  void NoteMayMove(Rigidbody2D* body);
  // Drops queued events of a collider that is going away.
  void Forget(Collider2D* collider);

  struct ContactEvent {
    Collider2D* a;
    Collider2D* b;
    bool begin;
    bool trigger;
    Vector2 point;
    Vector2 normal;
    Vector2 relativeVelocity;
  };
  void Queue(const ContactEvent& e) { events_.push_back(e); }

 private:
  class Listener;
  void Dispatch();
  // Before Box2D's step: bodies to their moved transforms, then colliders to their moved places.
  void PushMoved();
  // After it: the moving bodies' transforms to them; those that fell asleep leave the list.
  void PullMoving();
  void Deliver(Collider2D* self, Collider2D* other, const ContactEvent& e, bool selfIsA);

  Scene& scene_;
  std::unique_ptr<b2World> world_;
  std::unique_ptr<Listener> listener_;
  std::vector<Rigidbody2D*> bodies_;  // live ones, by order of making
  int liveBullets_ = 0;               // of bodies_, those that ask to be swept
  unsigned nextBodyOrder_ = 0;
  std::vector<Collider2D*> colliders_;  // live ones, by order of becoming live
  unsigned nextColliderOrder_ = 0;
  std::vector<Transform*> moved_;
  std::vector<Transform*> movedTaken_;
  std::vector<Rigidbody2D*> toPush_;
  std::vector<Collider2D*> toReshape_;
  std::vector<Rigidbody2D*> mayMove_;  // awake after the last step, or woken since
  std::vector<ContactEvent> events_;
  std::vector<ContactEvent> dispatching_;
  unsigned layerMatrix_[MAX_LAYERS];
};

}  // namespace engine

#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/Box2DChunkArena.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerPrunedPairs.h"
#include "engine/physics/QuietBox2DTimers.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

namespace {
// Box2D keeps a fixture's user data as an integer; ours is always the collider's address.
Collider2D* ColliderOf(b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(f->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}
// A body's user data is its Rigidbody2D; a static collider's own body has none.
Rigidbody2D* RigidbodyOf(b2Body* b) {
  return reinterpret_cast<Rigidbody2D*>(b->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}
Vector2 WalkOf(b2Body* b) {
  const Rigidbody2D* rigidBody = RigidbodyOf(b);
  return rigidBody ? rigidBody->WalkVelocity() : Vector2{};
}
}  // namespace

// Collects contacts during the step and filters pairs by layer. Must not touch the scene: Box2D is
// mid-step when it calls these.
class PhysicsWorld::Listener final : public b2ContactListener, public b2ContactFilter {
 public:
  explicit Listener(PhysicsWorld& world) : world_(world) {}

  void BeginContact(b2Contact* contact) override {
    Touched(contact);
    Record(contact, true);
  }
  void EndContact(b2Contact* contact) override {
    Touched(contact);
    Record(contact, false);
  }
  // Box2D wakes the bodies of a contact that begins or ends, and every body of an island it solves,
  // sleeping ones too; the contacts of solved islands come here.
  void PostSolve(b2Contact* contact, const b2ContactImpulse*) override { Touched(contact); }

  // Before each solve of a touching pair: friction holds the bodies' walks, so it works on the
  // rest of their motion only. Box2D's tangent is the normal turned a quarter clockwise, and its
  // friction holds (vB - vA) along it at the contact's tangent speed.
  void PreSolve(b2Contact* contact, const b2Manifold* /*oldManifold*/) override {
    const Vector2 a = WalkOf(contact->GetFixtureA()->GetBody());
    const Vector2 b = WalkOf(contact->GetFixtureB()->GetBody());
    float speed = 0.f;
    if (a.x != b.x || a.y != b.y) {
      b2WorldManifold m;
      contact->GetWorldManifold(&m);
      speed = (b.x - a.x) * m.normal.y - (b.y - a.y) * m.normal.x;
    }
    if (contact->GetTangentSpeed() != speed) contact->SetTangentSpeed(speed);
  }

  // Called for every pair of fixtures whose boxes overlap after a move: the layers are read from the
  // fixtures themselves (see Collider2D::LayerOf), not from their objects.
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return world_.LayersCollide(a->GetFilterData().groupIndex, b->GetFilterData().groupIndex);
  }

 private:
  void Touched(b2Contact* contact) {
    if (Rigidbody2D* a = RigidbodyOf(contact->GetFixtureA()->GetBody())) world_.NoteMayMove(a);
    if (Rigidbody2D* b = RigidbodyOf(contact->GetFixtureB()->GetBody())) world_.NoteMayMove(b);
  }
  void Record(b2Contact* contact, bool begin) {
    b2Fixture* fa = contact->GetFixtureA();
    b2Fixture* fb = contact->GetFixtureB();
    ContactEvent e{ColliderOf(fa), ColliderOf(fb), begin, fa->IsSensor() || fb->IsSensor(), {}, {}, {}};
    if (!e.a || !e.b) return;
    if (begin && !e.trigger) {
      b2WorldManifold m;
      contact->GetWorldManifold(&m);
      e.point = {m.points[0].x, m.points[0].y};
      e.normal = {m.normal.x, m.normal.y};
      const b2Vec2 va = fa->GetBody()->GetLinearVelocityFromWorldPoint(m.points[0]);
      const b2Vec2 vb = fb->GetBody()->GetLinearVelocityFromWorldPoint(m.points[0]);
      e.relativeVelocity = {vb.x - va.x, vb.y - va.y};
    }
    world_.Queue(e);
  }
  PhysicsWorld& world_;
};

PhysicsWorld::PhysicsWorld(Scene& scene)
    : scene_(scene),
      world_(std::make_unique<b2World>(b2Vec2(0.f, -9.81f))),
      listener_(std::make_unique<Listener>(*this)) {
  world_->SetContactListener(listener_.get());
  world_->SetContactFilter(listener_.get());
  // Keeps the quiet timers in every program that steps a world (a static library's unused file
  // would be left out of the link, and Box2D's clock reads with it).
  static const bool QUIET_TIMERS = QuietBox2DTimers::Active();
  (void)QUIET_TIMERS;
  static const bool CHUNK_ARENA = Box2DChunkArena::Active();
  (void)CHUNK_ARENA;
  std::fill(std::begin(layerMatrix_), std::end(layerMatrix_), ALL_LAYERS);
  // The filter passes a pair exactly when the matrix has its layers meet: the search for new
  // contacts may leave out what the matrix keeps apart.
  LayerPrunedPairs::Register(&world_->GetContactManager(), listener_.get(), layerMatrix_, MAX_LAYERS);
  events_.reserve(256);
  dispatching_.reserve(256);
  bodies_.reserve(256);
  colliders_.reserve(256);
  // The lists of what moved hold at most every live body and collider: room for a busy scene's.
  constexpr std::size_t MOVING_ROOM = 1024;
  moved_.reserve(MOVING_ROOM);
  movedTaken_.reserve(MOVING_ROOM);
  toPush_.reserve(MOVING_ROOM);
  toReshape_.reserve(MOVING_ROOM);
  mayMove_.reserve(MOVING_ROOM);
}

PhysicsWorld::~PhysicsWorld() {
  LayerPrunedPairs::Unregister(&world_->GetContactManager());
  // Box2D may report ends of contacts while the world goes; nobody listens any more.
  world_->SetContactListener(nullptr);
}

void PhysicsWorld::SetGravity(Vector2 g) { world_->SetGravity({g.x, g.y}); }
Vector2 PhysicsWorld::Gravity() const {
  const b2Vec2 g = world_->GetGravity();
  return {g.x, g.y};
}

void PhysicsWorld::SetLayerCollision(int a, int b, bool collide) {
  if (a < 0 || b < 0 || a >= MAX_LAYERS || b >= MAX_LAYERS) return;
  if (collide) {
    layerMatrix_[a] |= 1u << b;
    layerMatrix_[b] |= 1u << a;
  } else {
    layerMatrix_[a] &= ~(1u << b);
    layerMatrix_[b] &= ~(1u << a);
  }
}

bool PhysicsWorld::LayersCollide(int a, int b) const {
  if (a < 0 || b < 0 || a >= MAX_LAYERS || b >= MAX_LAYERS) return true;
  return (layerMatrix_[a] >> b) & 1u;
}

namespace {
bool EarlierMade(const Rigidbody2D* a, const Rigidbody2D* b) { return a->Order() < b->Order(); }
bool EarlierLive(const Collider2D* a, const Collider2D* b) { return a->LiveOrder() < b->LiveOrder(); }
}  // namespace

void PhysicsWorld::AddBody(Rigidbody2D* body) {
  const auto at = std::lower_bound(bodies_.begin(), bodies_.end(), body, EarlierMade);
  if (at != bodies_.end() && *at == body) return;
  bodies_.insert(at, body);
  if (body->IsBullet()) ++liveBullets_;
}

namespace {
// Takes one entry out of a list whose order does not count (it is sorted or walked in order where used).
template <typename T>
void TakeOut(std::vector<T*>& list, T* entry) {
  const auto at = std::find(list.begin(), list.end(), entry);
  if (at == list.end()) return;
  *at = list.back();
  list.pop_back();
}

// Takes an entry out of a list kept in the order of `earlier`, found by halving rather than by a
// walk over the whole list (in a crowd every death would walk thousands).
template <typename T, typename Earlier>
bool TakeOutOfOrdered(std::vector<T*>& list, T* entry, Earlier earlier) {
  const auto at = std::lower_bound(list.begin(), list.end(), entry, earlier);
  if (at != list.end() && *at == entry) {
    list.erase(at);
    return true;
  }
  return std::erase(list, entry) > 0;
}
}  // namespace

void PhysicsWorld::RemoveBody(Rigidbody2D* body) {
  if (TakeOutOfOrdered(bodies_, body, EarlierMade) && body->IsBullet()) --liveBullets_;
  if (body->listedToPush_) TakeOut(toPush_, body);
  if (body->listedMayMove_) TakeOut(mayMove_, body);
  body->listedToPush_ = body->listedMayMove_ = false;
}

void PhysicsWorld::BulletChanged(Rigidbody2D* body, bool bullet) {
  const auto at = std::lower_bound(bodies_.begin(), bodies_.end(), body, EarlierMade);
  if (at == bodies_.end() || *at != body) return;
  liveBullets_ += bullet ? 1 : -1;
}
void PhysicsWorld::AddCollider(Collider2D* collider) {
  collider->liveOrder_ = nextColliderOrder_++;
  colliders_.push_back(collider);
}

void PhysicsWorld::RemoveCollider(Collider2D* collider) {
  TakeOutOfOrdered(colliders_, collider, EarlierLive);
  if (collider->listedToReshape_) TakeOut(toReshape_, collider);
  collider->listedToReshape_ = false;
}

void PhysicsWorld::ForgetMoved(Transform* transform) {
  std::erase(moved_, transform);
  std::erase(movedTaken_, transform);
}

void PhysicsWorld::NoteToPush(Rigidbody2D* body) {
  if (body->listedToPush_) return;
  body->listedToPush_ = true;
  toPush_.push_back(body);
}

void PhysicsWorld::NoteToReshape(Collider2D* collider) {
  if (collider->listedToReshape_) return;
  collider->listedToReshape_ = true;
  toReshape_.push_back(collider);
}

void PhysicsWorld::NoteMayMove(Rigidbody2D* body) {
  if (body->listedMayMove_ || !body->Body()) return;
  body->listedMayMove_ = true;
  mayMove_.push_back(body);
}

void PhysicsWorld::Forget(Collider2D* collider) {
  auto mentions = [collider](const ContactEvent& e) { return e.a == collider || e.b == collider; };
  std::erase_if(events_, mentions);
  // The list being delivered keeps its indices; its dead entries are skipped.
  for (auto& e : dispatching_) {
    if (mentions(e)) e.a = e.b = nullptr;
  }
}

void PhysicsWorld::Step(float dt) {
  if (!moved_.empty() || !toPush_.empty() || !toReshape_.empty()) PushMoved();
  // Box2D sweeps every moving body against the static ones while continuous physics is on; bodies
  // collide discretely unless one that is live asks to be swept.
  world_->SetContinuousPhysics(liveBullets_ > 0);
  world_->Step(dt, 8, 3);
  // A world at rest (nothing awake, nothing swept) has nothing to read back.
  if (liveBullets_ > 0 || !mayMove_.empty()) PullMoving();
  if (!events_.empty()) Dispatch();
}

namespace {
// Listed ones are sorted into the order of the whole list while they are fewer than one in this
// many; past that, the whole list is walked (what was not listed has nothing to do).
constexpr std::size_t SORT_BELOW_ONE_IN = 4;

// A walk over every body or collider of a crowd waits on memory for each one and its transform, in
// an order the processor cannot guess: both are asked for a few places ahead of the one worked on.
constexpr std::size_t FETCH_AHEAD = 4;

template <typename T, typename Work>
void WalkFetchingAhead(const std::vector<T*>& list, Work work) {
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i + 2 * FETCH_AHEAD < n) __builtin_prefetch(list[i + 2 * FETCH_AHEAD]);
    if (i + FETCH_AHEAD < n) __builtin_prefetch(list[i + FETCH_AHEAD]->transform);
    work(list[i]);
  }
}
}  // namespace

void PhysicsWorld::PushMoved() {
  if (moved_.size() * SORT_BELOW_ONE_IN > bodies_.size() + colliders_.size()) {
    // Most things moved (a crowd on the march): walking every body and collider in order is cheaper
    // than sorting out which; what did not move has nothing to do.
    movedTaken_.swap(moved_);
    for (Transform* t : movedTaken_) {
      t->PhysicsNoted();
      if (Scene* scene = t->gameObject->GetScene(); scene != &scene_ && scene->HasPhysics())
        t->ListForPhysics();
    }
    movedTaken_.clear();
    for (Rigidbody2D* b : toPush_) b->listedToPush_ = false;
    toPush_.clear();
    for (Collider2D* c : toReshape_) c->listedToReshape_ = false;
    toReshape_.clear();
    WalkFetchingAhead(bodies_, [](Rigidbody2D* b) { b->SyncToBody(); });
    WalkFetchingAhead(colliders_, [](Collider2D* c) { c->SyncShape(); });
    return;
  }
  movedTaken_.swap(moved_);
  for (std::size_t i = 0; i < movedTaken_.size(); ++i) {
    Transform* t = movedTaken_[i];
    t->PhysicsNoted();
    Scene* scene = t->gameObject->GetScene();
    if (scene != &scene_) {
      // Its object went to another scene since; that scene's world takes it.
      if (scene->HasPhysics()) t->ListForPhysics();
      continue;
    }
    for (const auto& component : t->gameObject->Components()) component->OnTransformMoved();
  }
  movedTaken_.clear();
  // In the order of making, as Box2D's results depend on the order of moves.
  if (toPush_.size() * SORT_BELOW_ONE_IN > bodies_.size()) {
    WalkFetchingAhead(bodies_, [](Rigidbody2D* b) { b->SyncToBody(); });
  } else {
    std::sort(toPush_.begin(), toPush_.end(), EarlierMade);
    WalkFetchingAhead(toPush_, [](Rigidbody2D* b) { b->SyncToBody(); });
  }
  for (Rigidbody2D* b : toPush_) b->listedToPush_ = false;
  toPush_.clear();
  if (toReshape_.size() * SORT_BELOW_ONE_IN > colliders_.size()) {
    WalkFetchingAhead(colliders_, [](Collider2D* c) { c->SyncShape(); });
  } else {
    std::sort(toReshape_.begin(), toReshape_.end(), EarlierLive);
    WalkFetchingAhead(toReshape_, [](Collider2D* c) { c->SyncShape(); });
  }
  for (Collider2D* c : toReshape_) c->listedToReshape_ = false;
  toReshape_.clear();
}

void PhysicsWorld::PullMoving() {
  // Box2D moves only awake bodies; a body asleep now that nobody moved has nothing to give. Swept
  // bodies may wake others in ways no callback tells, so then every body is asked.
  if (liveBullets_ > 0 || mayMove_.size() * SORT_BELOW_ONE_IN > bodies_.size()) {
    for (Rigidbody2D* b : mayMove_) b->listedMayMove_ = false;
    mayMove_.clear();
    WalkFetchingAhead(bodies_, [this](Rigidbody2D* b) {
      b->SyncFromBody();
      if (b->Body()->IsAwake()) NoteMayMove(b);
    });
    return;
  }
  if (mayMove_.empty()) return;
  std::sort(mayMove_.begin(), mayMove_.end(), EarlierMade);
  WalkFetchingAhead(mayMove_, [](Rigidbody2D* b) { b->SyncFromBody(); });
  std::erase_if(mayMove_, [](Rigidbody2D* b) {
    if (b->Body() && b->Body()->IsAwake()) return false;
    b->listedMayMove_ = false;
    return true;
  });
}

void PhysicsWorld::Dispatch() {
  dispatching_.swap(events_);
  events_.clear();
  for (std::size_t i = 0; i < dispatching_.size(); ++i) {
    const ContactEvent e = dispatching_[i];
    if (!e.a) continue;
    Deliver(e.a, e.b, e, true);
    if (dispatching_[i].a) Deliver(e.b, e.a, e, false);
  }
  dispatching_.clear();
}

void PhysicsWorld::Deliver(Collider2D* self, Collider2D* other, const ContactEvent& e, bool selfIsA) {
  GameObject* targets[2] = {self->gameObject, nullptr};
  if (Rigidbody2D* rb = self->AttachedRigidbody(); rb && rb->gameObject != self->gameObject)
    targets[1] = rb->gameObject;
  Collision2D collision;
  if (!e.trigger) {
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other->AttachedRigidbody();
    collision.gameObject = other->gameObject;
    collision.point = e.point;
    collision.normal = selfIsA ? e.normal : -e.normal;
    collision.relativeVelocity = selfIsA ? e.relativeVelocity : -e.relativeVelocity;
  }
  for (GameObject* target : targets) {
    if (!target || !target->ActiveInHierarchy()) continue;
    const auto& components = target->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
      auto* b = components[i]->AsBehaviour();
      if (!b || !b->IsActiveAndEnabled()) continue;
      if (e.trigger) {
        if (e.begin) {
          b->OnTriggerEnter2D(other);
        } else {
          b->OnTriggerExit2D(other);
        }
      } else if (e.begin) {
        b->OnCollisionEnter2D(collision);
      } else {
        b->OnCollisionExit2D(collision);
      }
    }
  }
}

namespace {
class RayCallback final : public b2RayCastCallback {
 public:
  RayCallback(unsigned mask, bool triggers) : mask_(mask), triggers_(triggers) {}
  float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                      float fraction) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c || (!triggers_ && fixture->IsSensor()) || !((mask_ >> c->gameObject->layer) & 1u)) return -1.f;
    hit.collider = c;
    hit.point = {point.x, point.y};
    hit.normal = {normal.x, normal.y};
    fractionHit = fraction;
    return fraction;
  }
  RaycastHit2D hit;
  float fractionHit = 0.f;

 private:
  unsigned mask_;
  bool triggers_;
};

class OverlapCallback final : public b2QueryCallback {
 public:
  OverlapCallback(const b2CircleShape& circle, unsigned mask, std::vector<Collider2D*>& out)
      : circle_(circle), mask_(mask), out_(out) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c || !((mask_ >> c->gameObject->layer) & 1u)) return true;
    b2Transform identity;
    identity.SetIdentity();
    if (b2TestOverlap(&circle_, 0, fixture->GetShape(), 0, identity, fixture->GetBody()->GetTransform())) {
      if (std::find(out_.begin(), out_.end(), c) == out_.end()) out_.push_back(c);
    }
    return true;
  }

 private:
  const b2CircleShape& circle_;
  unsigned mask_;
  std::vector<Collider2D*>& out_;
};

// The colliders whose shape holds a point: what a ray of no length finds.
constexpr float POINT_QUERY_MARGIN = 0.001f;

class PointCallback final : public b2QueryCallback {
 public:
  PointCallback(b2Vec2 point, unsigned mask, bool triggers)
      : point_(point), mask_(mask), triggers_(triggers) {}
  bool ReportFixture(b2Fixture* fixture) override {
    Collider2D* c = ColliderOf(fixture);
    if (!c || (!triggers_ && fixture->IsSensor()) || !((mask_ >> c->gameObject->layer) & 1u)) return true;
    if (!fixture->TestPoint(point_)) return true;
    hit.collider = c;
    hit.point = {point_.x, point_.y};
    return false;
  }
  RaycastHit2D hit;

 private:
  b2Vec2 point_;
  unsigned mask_;
  bool triggers_;
};
}  // namespace

RaycastHit2D PhysicsWorld::Raycast(Vector2 origin, Vector2 direction, float distance, unsigned layerMask,
                                   bool hitTriggers) {
  const Vector2 d = direction.Normalized();
  if (d.SqrMagnitude() == 0.f) {
    // No direction: the collider under the origin, as a tap on the world asks.
    PointCallback callback({origin.x, origin.y}, layerMask, hitTriggers);
    b2AABB box;
    box.lowerBound.Set(origin.x - POINT_QUERY_MARGIN, origin.y - POINT_QUERY_MARGIN);
    box.upperBound.Set(origin.x + POINT_QUERY_MARGIN, origin.y + POINT_QUERY_MARGIN);
    world_->QueryAABB(&callback, box);
    return callback.hit;
  }
  if (distance <= 0.f) return {};
  RayCallback callback(layerMask, hitTriggers);
  const Vector2 end = origin + d * distance;
  world_->RayCast(&callback, {origin.x, origin.y}, {end.x, end.y});
  if (callback.hit) callback.hit.distance = callback.fractionHit * distance;
  return callback.hit;
}

void PhysicsWorld::OverlapCircle(Vector2 center, float radius, std::vector<Collider2D*>& out,
                                 unsigned layerMask) {
  b2CircleShape circle;
  circle.m_p.Set(center.x, center.y);
  circle.m_radius = radius;
  b2AABB box;
  box.lowerBound.Set(center.x - radius, center.y - radius);
  box.upperBound.Set(center.x + radius, center.y + radius);
  OverlapCallback callback(circle, layerMask, out);
  world_->QueryAABB(&callback, box);
}

}  // namespace engine
